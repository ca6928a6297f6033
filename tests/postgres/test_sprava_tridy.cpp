// The admin command against the test cluster: a class from a CSV list.
#include <QStringList>

#include "tests/postgres/TridaTest.h"

namespace {

using SpravaTridy = TridaTest;

TEST_F(SpravaTridy, ThreePupilsFromACsvListSignIn) {
  const std::string csv = cluster().Slozka() + "/" + db_ + ".csv";
  {
    std::ofstream f(csv);
    f << "\xEF\xBB\xBFjmeno;heslo\r\n"
      << Role("novak") << ";tajne-1\r\n"
      << "# a comment\r\n\r\n"
      << "  " << Role("svobodova") << "  \r\n"
      << '"' << Role("o'brien; --") << "\",tajne-3\r\n"
      << "postgres;prevzato\r\n";
  }
  std::string out;
  // The line naming the administrator is refused, the rest goes in.
  EXPECT_EQ(cluster().Trida({"zaci", csv, db_}, {}, &out), 1) << out;
  EXPECT_NE(out.find("„postgres“"), std::string::npos) << out;
  const QStringList radky = QString::fromStdString(out).split(QLatin1Char('\n'));
  QString hesloSvobodove;
  for (const QString& r : radky)
    if (r.startsWith(QRole("svobodova") + QLatin1Char(';'))) hesloSvobodove = r.section(QLatin1Char(';'), 1);
  EXPECT_EQ(hesloSvobodove.size(), 10) << out;
  EXPECT_TRUE(radky.contains(QRole("novak") + QStringLiteral(";tajne-1"))) << out;

  const std::vector<std::pair<QString, QString>> zaci = {{QRole("novak"), QStringLiteral("tajne-1")},
                                                         {QRole("svobodova"), hesloSvobodove},
                                                         {QRole("o'brien; --"), QStringLiteral("tajne-3")}};
  for (const auto& [jmeno, heslo] : zaci) {
    SpojeniTridy s(Nastaveni());
    const auto p = s.Prihlas(jmeno, heslo);
    EXPECT_TRUE(p.ok) << jmeno.toStdString() << ": " << p.chyba.toStdString();
    EXPECT_FALSE(s.JeUcitel());
  }
  // The administrator's password is what it was.
  EXPECT_EQ(Spravce("SELECT count(*) FROM zaci"), "3");

  // Again: nothing doubles, the passwords given are set anew.
  EXPECT_EQ(cluster().Trida({"zaci", csv, db_}, {}, &out), 1) << out;
  EXPECT_EQ(Spravce("SELECT count(*) FROM zaci"), "3");
  EXPECT_EQ(Spravce("SELECT count(*) FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid "
                    "WHERE g.rolname = 'tastovka_pupil' AND m.member IN (SELECT oid FROM pg_roles WHERE rolname "
                    "LIKE '" +
                    db_ + "%')"),
            "3");
}

TEST_F(SpravaTridy, TeacherAndARepeatedSetUp) {
  std::string out;
  EXPECT_EQ(cluster().Trida({"zaloz", db_}, {}, &out), 0) << out;
  EXPECT_NE(out.find("už je připravena"), std::string::npos) << out;
  EXPECT_EQ(cluster().Trida({"ucitel", Role("ucitelka"), db_}, "heslo-ucitelky\n", &out), 0) << out;
  SpojeniTridy s(Nastaveni());
  ASSERT_TRUE(s.Prihlas(QRole("ucitelka"), QStringLiteral("heslo-ucitelky")).ok);
  EXPECT_TRUE(s.JeUcitel());
  EXPECT_EQ(Spravce("SELECT count(*) FROM zaci"), "0");
  // A name the server would cut short is refused rather than changed.
  EXPECT_NE(cluster().Trida({"ucitel", std::string(64, 'x'), db_}, "h\n", &out), 0) << out;
}

}  // namespace
