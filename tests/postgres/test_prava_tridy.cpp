// Who may do what on the class server: a pupil reads and inserts only
// their own results and changes none; a teacher reads all; nobody but the
// administrator touches the schema or the roles' passwords.
#include "core/trida/PrehledTridy.h"
#include "core/trida/ZaznamyNaServeru.h"
#include "tests/postgres/TridaTest.h"

namespace {

class PravaTridy : public TridaTest {
 protected:
  void SetUp() override {
    TridaTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Zaci({"a", "b"});
    Ucitel("u");
    SpojeniTridy& a = Prihlas("a");
    ASSERT_TRUE(VlozNaServer(a.Databaze(), {{QStringLiteral("0000000000000000000000000000000a"), Zaznam(1)}}));
  }
};

TEST_F(PravaTridy, PupilSeesOnlyOwnRowsAndTeacherSeesAll) {
  SpojeniTridy& b = Prihlas("b");
  ASSERT_TRUE(VlozNaServer(b.Databaze(), {{QStringLiteral("0000000000000000000000000000000b"), Zaznam(2)}}));
  EXPECT_TRUE(ZaznamyZaka(b.Databaze(), QRole("a")).empty());
  QSqlQuery q(b.Databaze());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT zak FROM texty")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QRole("b"));
  EXPECT_FALSE(q.next());

  SpojeniTridy& u = Prihlas("u");
  EXPECT_TRUE(u.JeUcitel());
  EXPECT_FALSE(b.JeUcitel());
  EXPECT_EQ(ZaznamyZaka(u.Databaze(), QRole("a")).size(), 1u);
  EXPECT_EQ(ZaznamyZaka(u.Databaze(), QRole("b")).size(), 1u);
}

// Every statement must fail for the pupil and leave the data as it was.
TEST_F(PravaTridy, PupilCannotChangeAnythingAfterTheFact) {
  SpojeniTridy& b = Prihlas("b");
  SpojeniTridy& a = Prihlas("a");
  const QString cizi = QStringLiteral("'%1'").arg(QRole("a"));
  struct Pripad {
    SpojeniTridy* kdo;
    QString sql;
  };
  const std::vector<Pripad> pripady = {
      {&b, QStringLiteral("UPDATE texty SET uhozy = 0 WHERE zak = %1").arg(cizi)},
      {&b, QStringLiteral("DELETE FROM texty WHERE zak = %1").arg(cizi)},
      {&a, QStringLiteral("UPDATE texty SET uhozy = 0")},
      {&a, QStringLiteral("DELETE FROM texty")},
      {&a, QStringLiteral("TRUNCATE texty")},
      // Inserting in another pupil's name.
      {&b, QStringLiteral("INSERT INTO texty(id, zak, kdy, druh, lekce, qwertz, soubor, uhozy, spravne, chyby, "
                          "doba_ms, uhozu_v_textu, rychlost_zdanliva, rychlost_absolutni, rychlost_min, "
                          "rychlost_prumer, rychlost_max, rychlost_abs_prumer, frekvence_chyb, stupen_chyb, "
                          "stupen_rychlosti, pokracovat) VALUES (gen_random_uuid(), %1, now(), 'lekce', 1, true, '', "
                          "0,0,0,0,0,0,0,0,0,0,0,0,0,0, false)")
               .arg(cizi)},
      {&a, QStringLiteral("SELECT rolpassword FROM pg_authid")},
      {&a, QStringLiteral("SELECT passwd FROM pg_shadow")},
      {&a, QStringLiteral("ALTER TABLE texty ADD COLUMN x integer")},
      {&a, QStringLiteral("ALTER TABLE texty DISABLE ROW LEVEL SECURITY")},
      {&a, QStringLiteral("DROP POLICY ucitel_cte_texty ON texty")},
      {&a, QStringLiteral("DROP TABLE texty")},
      {&a, QStringLiteral("CREATE TABLE vlastni(x integer)")},
      {&a, QStringLiteral("UPDATE verze_schematu SET verze = 2")},
      {&a, QStringLiteral("GRANT tastovka_teacher TO CURRENT_USER")},
      {&a, QStringLiteral("SET ROLE tastovka_teacher")},
  };
  for (const Pripad& p : pripady) {
    QSqlQuery q(p.kdo->Databaze());
    EXPECT_FALSE(q.exec(p.sql)) << p.sql.toStdString();
  }
  // A pupil updating or deleting only finds no rows of their own to touch
  // when the grant is missing; the administrator confirms nothing moved.
  EXPECT_EQ(Spravce("SELECT count(*) || '/' || sum(uhozy) FROM texty"), "1/301");
  EXPECT_EQ(Spravce("SELECT count(*) FROM information_schema.columns WHERE table_name = 'texty' AND column_name = 'x'"),
            "0");
  SpojeniTridy& u = Prihlas("u");
  for (const QString& sql : {QStringLiteral("UPDATE texty SET uhozy = 0"), QStringLiteral("DELETE FROM texty")}) {
    QSqlQuery q(u.Databaze());
    EXPECT_FALSE(q.exec(sql)) << "teacher: " << sql.toStdString();
  }
  EXPECT_EQ(Spravce("SELECT count(*) || '/' || sum(uhozy) FROM texty"), "1/301");
}

// Quotes, semicolons and comments in a pupil's name and in an own file's
// name are kept as the text they are.
TEST_F(PravaTridy, InjectionAttemptsAreStoredAsText) {
  const std::string zly = "x'); DROP TABLE texty; --";
  ASSERT_TRUE(cluster().PridejZaky(db_, {{zly, "heslo-zly"}})) << cluster().Vystup();
  SpojeniTridy s(Nastaveni());
  const auto p = s.Prihlas(QString::fromStdString(zly), QStringLiteral("heslo-zly"));
  ASSERT_TRUE(p.ok) << p.chyba.toStdString();
  const QString soubor = QStringLiteral("C:\\texty\\'; DELETE FROM texty WHERE ''='; --\".txt");
  ASSERT_TRUE(VlozNaServer(s.Databaze(), {{QStringLiteral("00000000000000000000000000000bad"), Zaznam(3, soubor)}}));

  const auto zpet = ZaznamyZaka(s.Databaze(), QString::fromStdString(zly));
  ASSERT_EQ(zpet.size(), 1u);
  EXPECT_EQ(zpet[0].soubor, soubor);
  EXPECT_EQ(Spravce("SELECT count(*) FROM texty"), "2");
  SpojeniTridy& u = Prihlas("u");
  const auto radky = PrehledTridy(u.Databaze(), QDateTime::currentDateTimeUtc());
  EXPECT_TRUE(std::any_of(radky.begin(), radky.end(),
                          [&](const RadekTridy& r) { return r.zak == QString::fromStdString(zly); }));
}

}  // namespace
