#include "core/journal/Denik.h"

#include "core/journal/DenikSql.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <utility>

using namespace denik;

namespace {

// Each step brings the schema from the version before it to its own
// number; a journal is brought up to date one step at a time.
const std::vector<std::vector<const char*>>& Migrace() {
  static const std::vector<std::vector<const char*>> kroky = {
      // 1: the texts and their errors per character; the copy test's own
      // figures stay empty for every other kind of text.
      {"CREATE TABLE texty("
       " id INTEGER PRIMARY KEY,"
       " kdy TEXT NOT NULL,"
       " druh TEXT NOT NULL,"
       " lekce INTEGER NOT NULL,"
       " qwertz INTEGER NOT NULL,"
       " soubor TEXT NOT NULL,"
       " uhozy INTEGER NOT NULL,"
       " spravne INTEGER NOT NULL,"
       " chyby INTEGER NOT NULL,"
       " doba_ms INTEGER NOT NULL,"
       " uhozu_v_textu INTEGER NOT NULL,"
       " rychlost_zdanliva INTEGER NOT NULL,"
       " rychlost_absolutni INTEGER NOT NULL,"
       " rychlost_min INTEGER NOT NULL,"
       " rychlost_prumer INTEGER NOT NULL,"
       " rychlost_max INTEGER NOT NULL,"
       " rychlost_abs_prumer INTEGER NOT NULL,"
       " frekvence_chyb INTEGER NOT NULL,"
       " stupen_chyb INTEGER NOT NULL,"
       " stupen_rychlosti INTEGER NOT NULL,"
       " pokracovat INTEGER NOT NULL,"
       " zkouska_hrube INTEGER,"
       " zkouska_ciste INTEGER,"
       " zkouska_cistych_za_minutu INTEGER,"
       " zkouska_znamka INTEGER,"
       " zkouska_uroven TEXT)",
       "CREATE TABLE chyby_znaku("
       " text_id INTEGER NOT NULL REFERENCES texty(id) ON DELETE CASCADE,"
       " znak INTEGER NOT NULL,"
       " pocet INTEGER NOT NULL,"
       " PRIMARY KEY (text_id, znak)) WITHOUT ROWID",
       "CREATE INDEX texty_podle_casu ON texty(kdy)", "CREATE INDEX texty_podle_lekce ON texty(druh, lekce)"},
      // 2: an id of its own for each text, made when it is recorded, and a
      // mark once the class server has it (the id is the server's key, so a
      // text sent twice is kept once). A trigger makes the id, so every
      // writer of the table gives one.
      {"ALTER TABLE texty ADD COLUMN uid TEXT", "ALTER TABLE texty ADD COLUMN odeslano INTEGER NOT NULL DEFAULT 0",
       "UPDATE texty SET uid = lower(hex(randomblob(16)))", "CREATE UNIQUE INDEX texty_podle_uid ON texty(uid)",
       "CREATE INDEX texty_neodeslane ON texty(id) WHERE odeslano = 0",
       // One statement in two lines.
       "CREATE TRIGGER texty_novy_uid AFTER INSERT ON texty WHEN NEW.uid IS NULL BEGIN"  // NOLINT(bugprone-suspicious-missing-comma)
       " UPDATE texty SET uid = lower(hex(randomblob(16))) WHERE id = NEW.id; END"},
      // 3: who typed each text: the pupil signed in to the class at the
      // time, NULL for one typed alone. Only a pupil's own texts go to the
      // server under their name; those typed alone stay here.
      {"ALTER TABLE texty ADD COLUMN zak TEXT", "DROP INDEX texty_neodeslane",
       "CREATE INDEX texty_neodeslane ON texty(zak, id) WHERE odeslano = 0"},
  };
  return kroky;
}

QString NoveSpojeni() {
  static QAtomicInt citac;
  return QStringLiteral("denik-%1").arg(citac.fetchAndAddRelaxed(1));
}

}  // namespace

Denik::Denik(QString soubor) : soubor_(std::move(soubor)), spojeni_(NoveSpojeni()) {}

Denik::~Denik() { Odpoj(); }

int Denik::VerzeSchematu() { return static_cast<int>(Migrace().size()); }

void Denik::Selhani(const QString& proc, const QString& duvod) {
  problem_ = QStringLiteral(
                 "Deník pokroku %1 %2: %3. Záznamy psaní zůstávají v paměti a program je zapíše "
                 "s dalším textem nebo při ukončení.")
                 .arg(QDir::toNativeSeparators(soubor_), proc, duvod);
  if (!hlaseno_) {
    hlaseni_ = problem_;
    hlaseno_ = true;
  }
}

QString Denik::NoveHlaseni() { return std::exchange(hlaseni_, QString()); }

bool Denik::Pripoj() {
  const QFileInfo info(soubor_);
  if (info.isDir()) {
    Selhani(QStringLiteral("nelze otevřít"), QStringLiteral("na jeho místě je složka"));
    return false;
  }
  QDir().mkpath(info.absolutePath());
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), spojeni_);
  db.setDatabaseName(soubor_);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(cekaniMs_));
  if (!db.open()) {
    Selhani(QStringLiteral("nelze otevřít"), Duvod(db.lastError()));
    Odpoj();
    return false;
  }
  return true;
}

void Denik::Odpoj() {
  otevreny_ = false;
  if (!QSqlDatabase::contains(spojeni_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(spojeni_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(spojeni_);
}

bool Denik::Otevri() {
  if (otevreny_) return true;
  if (!Pripoj()) return false;
  const Stav stav = Pripravit();
  if (stav != Stav::Pripraven) {
    Odpoj();
    if (stav != Stav::Poskozen || !OdlozPoskozeny()) return false;
  }
  PrevezmiOdlozene();
  return otevreny_;
}

// Checks the file, switches it to write-ahead logging and brings its
// schema up to date.
Denik::Stav Denik::Pripravit() {
  // A log left beside the file means the last program to write it did not
  // close it (or another copy has it open): only then is every page read
  // through at opening. Damage found later by any statement is handled
  // the same way.
  const bool poNehode = QFileInfo::exists(soubor_ + QStringLiteral("-wal"));
  QSqlDatabase db = QSqlDatabase::database(spojeni_, false);
  QSqlQuery q(db);
  if (poNehode) {
    const bool prectena = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next();
    const bool poskozena = prectena ? q.value(0).toString() != QStringLiteral("ok") : JePoskozeni(q.lastError());
    if (!prectena && !poskozena) {
      Selhani(QStringLiteral("nelze přečíst"), Duvod(q.lastError()));
      return Stav::Chyba;
    }
    q.finish();
    if (poskozena) return Stav::Poskozen;
  }

  auto chyba = [this, &q](const QString& proc) {
    if (JePoskozeni(q.lastError())) return Stav::Poskozen;
    Selhani(proc, Duvod(q.lastError()));
    return Stav::Chyba;
  };
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON"})
    if (!q.exec(QLatin1String(pragma))) return chyba(QStringLiteral("nelze připravit"));
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return chyba(QStringLiteral("nelze přečíst"));
  const int verze = q.value(0).toInt();
  q.finish();
  if (verze > VerzeSchematu()) {
    Selhani(QStringLiteral("nelze použít"),
            QStringLiteral("je z novější verze programu (verze deníku %1, tento program zná %2)")
                .arg(verze)
                .arg(VerzeSchematu()));
    return Stav::Chyba;
  }
  for (int krok = verze; krok < VerzeSchematu(); ++krok) {
    bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    for (const char* prikaz : Migrace()[krok]) ok = ok && q.exec(QLatin1String(prikaz));
    ok = ok && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(krok + 1)) && q.exec(QStringLiteral("COMMIT"));
    if (!ok) {
      const QSqlError e = q.lastError();
      q.exec(QStringLiteral("ROLLBACK"));
      if (JePoskozeni(e)) return Stav::Poskozen;
      Selhani(QStringLiteral("nelze připravit"), Duvod(e));
      return Stav::Chyba;
    }
  }
  otevreny_ = true;
  return Stav::Pripraven;
}

// Moves a damaged file aside, with its logs, and starts a new journal.
bool Denik::OdlozPoskozeny() {
  const QFileInfo info(soubor_);
  const QString zaklad = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                         QStringLiteral("-poskozeny-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  QString cil = zaklad + QStringLiteral(".sqlite");
  for (int n = 2; QFileInfo::exists(cil); ++n) cil = zaklad + QStringLiteral("-%1.sqlite").arg(n);
  if (!QFile::rename(soubor_, cil)) {
    Selhani(QStringLiteral("je poškozený a nelze ho odložit"), QStringLiteral("přejmenování se nezdařilo"));
    return false;
  }
  // The log files belong to the damaged file, never to the new one.
  for (const char* pripona : {"-wal", "-shm"}) {
    const QString log = soubor_ + QLatin1String(pripona);
    if (QFileInfo::exists(log)) QFile::rename(log, cil + QLatin1String(pripona));
  }
  odlozeny_ = cil;
  if (!Pripoj()) return false;
  if (Pripravit() != Stav::Pripraven) {
    Odpoj();
    return false;
  }
  hlaseni_ = QStringLiteral("Deník pokroku %1 byl poškozený. Byl odložen jako %2 a začíná nový deník.")
                 .arg(QDir::toNativeSeparators(soubor_), QDir::toNativeSeparators(cil));
  return true;
}

bool Denik::Zapis(const ZaznamTextu& z) {
  cekajici_.push_back({z, pisatel_});
  return DopisCekajici();
}

bool Denik::DopisCekajici() {
  if (cekajici_.empty()) return true;
  if (!Otevri()) return false;
  while (!cekajici_.empty()) {
    if (!ZapisJeden(cekajici_.front().zaznam, cekajici_.front().zak)) return false;
    cekajici_.erase(cekajici_.begin());
  }
  problem_.clear();
  hlaseno_ = false;
  return true;
}

QSqlError Denik::VlozZaznam(const ZaznamTextu& z, const QString& zak, bool transakce) {
  QSqlDatabase db = QSqlDatabase::database(spojeni_, false);
  QSqlQuery q(db);
  if (transakce && !q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return q.lastError();
  q.prepare(QStringLiteral("INSERT INTO texty(%1, zak) VALUES (NULL%2)")
                .arg(QLatin1String(kSloupce), QStringLiteral(", ?").repeated(26)));
  const QVariant nic;
  QVariantList hodnoty = {KdyDoDeniku(z.kdy), JmenoDruhu(z.druh), z.cisloLekce, z.qwertz ? 1 : 0,
                          z.soubor.isNull() ? QString(QLatin1String("")) : z.soubor};
  for (const int32_t cislo : z.Cisla()) hodnoty << cislo;
  hodnoty << QVariantList{z.pokracovat ? 1 : 0,
                          z.zkouska ? QVariant(z.zkouska->hrube) : nic,
                          z.zkouska ? QVariant(z.zkouska->ciste) : nic,
                          z.zkouska ? QVariant(z.zkouska->cistychZaMinutu) : nic,
                          z.zkouska ? QVariant(z.zkouska->znamka) : nic,
                          z.zkouska ? QVariant(z.zkouska->uroven) : nic,
                          zak.isEmpty() ? nic : QVariant(zak)};
  for (const QVariant& v : hodnoty) q.addBindValue(v);
  if (!q.exec()) return q.lastError();
  const qint64 id = q.lastInsertId().toLongLong();
  QSqlQuery znaky(db);
  znaky.prepare(QStringLiteral("INSERT INTO chyby_znaku(text_id, znak, pocet) VALUES (?, ?, ?)"));
  for (const auto& p : z.chybyZnaku) {
    znaky.addBindValue(id);
    znaky.addBindValue(int(p.znak));
    znaky.addBindValue(p.pocet);
    if (!znaky.exec()) return znaky.lastError();
  }
  if (transakce && !q.exec(QStringLiteral("COMMIT"))) return q.lastError();
  return {};
}

bool Denik::ZapisJeden(const ZaznamTextu& z, const QString& zak) {
  QSqlError e = VlozZaznam(z, zak, true);
  if (!e.isValid()) return true;
  // A damaged file found only now goes aside as at opening; the record
  // goes into the new journal.
  if (PoPoskozeni(e)) {
    e = VlozZaznam(z, zak, true);
    if (!e.isValid()) return true;
  }
  Selhani(QStringLiteral("nelze zapsat"), Duvod(e));
  // A connection that failed a write may keep failing after the cause is
  // gone (a full disk freed): closing it rolls back what was begun, and
  // the next attempt opens afresh and finds a damaged file anew.
  Odpoj();
  return false;
}

bool Denik::PoPoskozeni(const QSqlError& e) {
  if (!JePoskozeni(e)) return false;
  Odpoj();
  return OdlozPoskozeny();
}

QSqlError Denik::ZapisDavku(const std::vector<ZaznamTextu>& zaznamy, const QString& zak, bool jenNezapsane) {
  QSqlQuery q(QSqlDatabase::database(spojeni_, false));
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return q.lastError();
  for (const ZaznamTextu& z : zaznamy) {
    QSqlError e;
    if (jenNezapsane && JeZapsany(z, &e)) continue;
    if (!e.isValid()) e = VlozZaznam(z, zak, false);
    if (e.isValid()) {
      q.exec(QStringLiteral("ROLLBACK"));
      return e;
    }
  }
  if (q.exec(QStringLiteral("COMMIT"))) return {};
  QSqlError e = q.lastError();
  q.exec(QStringLiteral("ROLLBACK"));
  return e;
}

bool Denik::ZapisVse(const std::vector<ZaznamTextu>& zaznamy) {
  if (!Otevri()) return false;
  const QSqlError e = ZapisDavku(zaznamy, pisatel_, false);
  if (!e.isValid()) return true;
  Selhani(QStringLiteral("nelze zapsat"), Duvod(e));
  Odpoj();
  return false;
}

bool Denik::Smaz() {
  cekajici_.clear();
  if (!Otevri()) return false;
  QSqlDatabase db = QSqlDatabase::database(spojeni_, false);
  QSqlQuery q(db);
  const bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.exec(QStringLiteral("DELETE FROM chyby_znaku")) &&
                  q.exec(QStringLiteral("DELETE FROM texty")) && q.exec(QStringLiteral("COMMIT"));
  if (!ok) {
    const QSqlError e = q.lastError();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    Selhani(QStringLiteral("nelze smazat"), Duvod(e));
  }
  return ok;
}
