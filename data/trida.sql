-- Tastovka's class journal on PostgreSQL: schema version 1.
--
-- Applied once to a new database by its owner through tools/tastovka-trida.
-- Every pupil signs in under a role of their own, a member of
-- tastovka_pupil; a teacher's role is a member of tastovka_teacher. Each
-- row belongs to the role that inserted it: row-level security lets a pupil
-- read and insert only their own results and change none of them later; a
-- teacher reads everyone's. Only the owner of the tables alters them.
\set ON_ERROR_STOP on
BEGIN;

DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tastovka_pupil') THEN
    CREATE ROLE tastovka_pupil NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tastovka_teacher') THEN
    CREATE ROLE tastovka_teacher NOLOGIN;
  END IF;
  -- Only the class may connect, and nobody but the owner creates anything.
  EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO tastovka_pupil, tastovka_teacher', current_database());
  -- The class's queries are short: compiling them costs more than it saves.
  EXECUTE format('ALTER DATABASE %I SET jit = off', current_database());
END
$$;
REVOKE ALL ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO tastovka_pupil, tastovka_teacher;

CREATE TABLE verze_schematu (verze integer NOT NULL);
INSERT INTO verze_schematu VALUES (1);
GRANT SELECT ON verze_schematu TO tastovka_pupil, tastovka_teacher;

-- The pupils of this class, as the admin command enrols them: the roles
-- are the whole server's, the class is this database's.
CREATE TABLE zaci (
  zak text PRIMARY KEY,
  zapsan timestamptz NOT NULL DEFAULT now()
);
GRANT SELECT ON zaci TO tastovka_teacher;

-- One finished text. The id is made on the pupil's computer when the text
-- is recorded, so a text sent twice is kept once.
CREATE TABLE texty (
  id uuid PRIMARY KEY,
  zak text NOT NULL DEFAULT current_user,
  kdy timestamptz NOT NULL,
  druh text NOT NULL CHECK (druh IN ('lekce', 'soubor', 'procviceni', 'opis')),
  lekce integer NOT NULL,
  qwertz boolean NOT NULL,
  soubor text NOT NULL,
  uhozy integer NOT NULL,
  spravne integer NOT NULL,
  chyby integer NOT NULL,
  doba_ms integer NOT NULL,
  uhozu_v_textu integer NOT NULL,
  rychlost_zdanliva integer NOT NULL,
  rychlost_absolutni integer NOT NULL,
  rychlost_min integer NOT NULL,
  rychlost_prumer integer NOT NULL,
  rychlost_max integer NOT NULL,
  rychlost_abs_prumer integer NOT NULL,
  frekvence_chyb integer NOT NULL,
  stupen_chyb integer NOT NULL,
  stupen_rychlosti integer NOT NULL,
  pokracovat boolean NOT NULL,
  zkouska_hrube integer,
  zkouska_ciste integer,
  zkouska_cistych_za_minutu integer,
  zkouska_znamka integer,
  zkouska_uroven text,
  -- Errors per expected Windows-1250 character: the codes and their counts.
  chyby_znaky smallint[] NOT NULL DEFAULT '{}',
  chyby_pocty integer[] NOT NULL DEFAULT '{}',
  prijato timestamptz NOT NULL DEFAULT now(),
  CHECK (cardinality(chyby_znaky) = cardinality(chyby_pocty))
);
CREATE INDEX texty_zaka ON texty (zak, kdy);
-- The teacher's overview reads each pupil's highest lesson and best copy
-- test straight from these, not from every text.
CREATE INDEX texty_lekce_zaka ON texty (zak, lekce) WHERE druh = 'lekce';
CREATE INDEX texty_opisy_zaka ON texty (zak, zkouska_znamka, zkouska_cistych_za_minutu DESC, kdy DESC)
  WHERE druh = 'opis' AND zkouska_znamka IS NOT NULL;

-- The pupil's last place in the course, to follow them to another computer.
CREATE TABLE pozice (
  zak text PRIMARY KEY DEFAULT current_user,
  cislo integer NOT NULL,
  cislo_akt integer NOT NULL,
  uziv_soubor text NOT NULL,
  cislo_radku integer NOT NULL,
  qwertz boolean NOT NULL,
  napsana_lekce integer NOT NULL,
  kdy timestamptz NOT NULL
);

ALTER TABLE texty ENABLE ROW LEVEL SECURITY;
CREATE POLICY sve_texty_cte ON texty FOR SELECT TO tastovka_pupil, tastovka_teacher USING (zak = current_user);
CREATE POLICY sve_texty_vklada ON texty FOR INSERT TO tastovka_pupil, tastovka_teacher
  WITH CHECK (zak = current_user);
CREATE POLICY ucitel_cte_texty ON texty FOR SELECT TO tastovka_teacher USING (true);
GRANT SELECT, INSERT ON texty TO tastovka_pupil, tastovka_teacher;

ALTER TABLE pozice ENABLE ROW LEVEL SECURITY;
CREATE POLICY svou_pozici ON pozice TO tastovka_pupil, tastovka_teacher
  USING (zak = current_user) WITH CHECK (zak = current_user);
CREATE POLICY ucitel_cte_pozice ON pozice FOR SELECT TO tastovka_teacher USING (true);
GRANT SELECT, INSERT, UPDATE ON pozice TO tastovka_pupil, tastovka_teacher;

COMMIT;
