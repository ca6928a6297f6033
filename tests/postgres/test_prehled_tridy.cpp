// The teacher's overview and the position that follows a pupil, read back
// from a real server.
#include "core/trida/PoziceTridy.h"
#include "core/trida/PrehledTridy.h"
#include "core/trida/ZaznamyNaServeru.h"
#include "tests/postgres/TridaTest.h"

namespace {

class PrehledTridyTest : public TridaTest {
 protected:
  // Sends records as `kdo`, ids made from the pupil and the number.
  void Posli(const std::string& kdo, const std::vector<ZaznamTextu>& zaznamy) {
    SpojeniTridy& s = Prihlas(kdo);
    std::vector<OdesilanyZaznam> o;
    for (const ZaznamTextu& z : zaznamy)
      o.push_back({QStringLiteral("%1%2")
                       .arg(QString::fromStdString(kdo == "a" ? "a" : "b"))
                       .arg(o.size(), 31, 10, QLatin1Char('0')),
                   z});
    QString chyba;
    ASSERT_TRUE(VlozNaServer(s.Databaze(), o, &chyba)) << chyba.toStdString();
  }
};

ZaznamTextu Text(const QDateTime& kdy, int lekce, int rychlost, std::vector<ChybneZnaky::Polozka> chyby = {}) {
  ZaznamTextu z;
  z.kdy = kdy;
  z.cisloLekce = lekce;
  z.rychlostAbsolutni = rychlost;
  z.frekvenceChyb = rychlost / 10;
  z.chybyZnaku = std::move(chyby);
  return z;
}

TEST_F(PrehledTridyTest, RowsSumUpEachPupil) {
  Zaci({"a", "b", "c"});
  Ucitel("u");
  // Wednesday; the week began on Monday 2 March.
  const QDateTime ted(QDate(2026, 3, 4), QTime(12, 0), Qt::LocalTime);
  const QDateTime minulyTyden = QDateTime(QDate(2026, 2, 27), QTime(10, 0), Qt::LocalTime).toUTC();
  const QDateTime tentoTyden = QDateTime(QDate(2026, 3, 2), QTime(0, 30), Qt::LocalTime).toUTC();
  // a: ten texts getting faster, the last three this week; errors mostly
  // on č, then a, then five others once; two copy tests.
  std::vector<ZaznamTextu> a;
  for (int i = 0; i < 10; ++i) {
    const QDateTime kdy = i < 7 ? minulyTyden.addSecs(60 * i) : tentoTyden.addSecs(60 * i);
    a.push_back(Text(kdy, 3 + i % 4, 100 + 20 * i,
                     {{static_cast<unsigned char>('a'), 2}, {0xE8, 5}, {static_cast<unsigned char>('0' + i), 1}}));
  }
  a[4].druh = ZaznamTextu::Druh::Soubor;
  a[4].cisloLekce = 44;  // not a lesson: does not count as reached
  a[5].druh = ZaznamTextu::Druh::Opis;
  a[5].zkouska = ZaznamTextu::Zkouska{1000, 950, 190, 2, QStringLiteral("dobrá")};
  a[8].druh = ZaznamTextu::Druh::Opis;
  a[8].zkouska = ZaznamTextu::Zkouska{900, 890, 178, 1, QStringLiteral("výborná")};
  Posli("a", a);
  // b: slower lately, nothing this week.
  std::vector<ZaznamTextu> b;
  for (int i = 0; i < 10; ++i) b.push_back(Text(minulyTyden.addSecs(60 * i), 2, 300 - 20 * i));
  Posli("b", b);

  SpojeniTridy& u = Prihlas("u");
  QString chyba;
  const std::vector<RadekTridy> radky = PrehledTridy(u.Databaze(), ted, &chyba);
  ASSERT_EQ(radky.size(), 3u) << chyba.toStdString();
  EXPECT_EQ(radky[0].zak, QRole("a"));
  EXPECT_EQ(radky[0].lekce, 6);
  EXPECT_EQ(radky[0].textuTentoTyden, 3);
  EXPECT_EQ(radky[0].rychlost, 280);
  EXPECT_EQ(radky[0].chybovost, 28);
  EXPECT_EQ(radky[0].trend, 1);
  EXPECT_EQ(radky[0].nejslabsiZnaky, QStringLiteral("ča012"));
  ASSERT_TRUE(radky[0].zkouska);
  EXPECT_EQ(radky[0].zkouska->znamka, 1);
  EXPECT_EQ(radky[0].zkouska->uroven, QStringLiteral("výborná"));
  EXPECT_EQ(radky[0].posledni, a[9].kdy);

  EXPECT_EQ(radky[1].zak, QRole("b"));
  EXPECT_EQ(radky[1].lekce, 2);
  EXPECT_EQ(radky[1].textuTentoTyden, 0);
  EXPECT_EQ(radky[1].trend, -1);
  EXPECT_TRUE(radky[1].nejslabsiZnaky.isEmpty());
  EXPECT_FALSE(radky[1].zkouska);

  // A pupil without a text is in the class too.
  EXPECT_EQ(radky[2], (RadekTridy{QRole("c"), 0, 0, {}, {}, 0, {}, {}, {}}));

  const QByteArray bajty = TridaDoCsv(radky);
  EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBFzak;lekce;")) << bajty.toStdString();
  const QString csv = QString::fromUtf8(bajty);
  EXPECT_TRUE(csv.contains(QStringLiteral("\r\n%1;6;3;280;28;1;ča012;1;178;výborná;").arg(QRole("a"))))
      << csv.toStdString();
  EXPECT_EQ(csv.count(QStringLiteral("\r\n")), 4);
}

// A pupil's overview would show only themselves: the query is a teacher's.
TEST_F(PrehledTridyTest, APupilSeesNoOtherPupilsFigures) {
  Zaci({"a", "b"});
  Posli("b", {Text(QDateTime::currentDateTimeUtc(), 5, 200)});
  SpojeniTridy& a = Prihlas("a");
  for (const RadekTridy& r : PrehledTridy(a.Databaze(), QDateTime::currentDateTime()))
    EXPECT_FALSE(r.rychlost.has_value()) << r.zak.toStdString();
  EXPECT_TRUE(ZaznamyZaka(a.Databaze(), QRole("b")).empty());
}

// The newer position wins: a later save on another computer is not undone
// by an older one, and each pupil reads only their own.
TEST_F(PrehledTridyTest, PositionFollowsThePupilAndTheNewerWins) {
  Zaci({"a", "b"});
  SpojeniTridy& a = Prihlas("a");
  SpojeniTridy& b = Prihlas("b");
  EXPECT_FALSE(NactiPoziciZeServeru(a.Databaze()));
  const QDateTime t0(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
  TPozice p;
  p.CisloAkt = 12;
  p.CisloRadku = 7;
  p.NapsanaLekce = 11;
  p.UzivSoubor = QStringLiteral("/home/žák/'; DROP TABLE pozice; --.txt");
  ASSERT_TRUE(UlozPoziciNaServer(a.Databaze(), p, t0.addSecs(60)));
  TPozice starsi = p;
  starsi.CisloAkt = 3;
  ASSERT_TRUE(UlozPoziciNaServer(a.Databaze(), starsi, t0));
  auto zpet = NactiPoziciZeServeru(a.Databaze());
  ASSERT_TRUE(zpet);
  EXPECT_EQ(zpet->pozice.CisloAkt, 12);
  EXPECT_EQ(zpet->pozice.CisloRadku, 7);
  EXPECT_EQ(zpet->pozice.NapsanaLekce, 11);
  EXPECT_EQ(zpet->pozice.UzivSoubor, p.UzivSoubor);
  EXPECT_EQ(zpet->kdy, t0.addSecs(60));
  EXPECT_FALSE(NactiPoziciZeServeru(b.Databaze()));

  EXPECT_TRUE(ServerovaPoziceJeNovejsi(zpet, t0));
  EXPECT_TRUE(ServerovaPoziceJeNovejsi(zpet, QDateTime()));
  EXPECT_FALSE(ServerovaPoziceJeNovejsi(zpet, t0.addSecs(120)));
  EXPECT_FALSE(ServerovaPoziceJeNovejsi(std::nullopt, t0));

  QSqlQuery q(b.Databaze());
  EXPECT_FALSE(q.exec(QStringLiteral("UPDATE pozice SET cislo_akt = 1 WHERE zak = '%1'").arg(QRole("a"))) &&
               q.numRowsAffected() > 0);
  EXPECT_EQ(NactiPoziciZeServeru(a.Databaze())->pozice.CisloAkt, 12);
}

}  // namespace
