/*
 * Checks the journal's CSV export and import. ZaznamyDoCsv turns a vector of ZaznamTextu into
 * bytes, and ZaznamyZCsv parses them back; on bad input it returns a false result and fills the
 * error text. One test round-trips four varied records, one checks the bytes and layout of the
 * file, and one feeds damaged or foreign input.
 */
#include <gtest/gtest.h>

#include "core/journal/ZaznamTextu.h"

namespace {

// Builds four records, one for each Druh value from 0 to 3, so every kind passes through the
// export. Each numbered field gets 1000 * n + k + 1, so record 2's third number is 2003, and
// swapped columns would break the equality check.
std::vector<ZaznamTextu> Zaznamy() {
  std::vector<ZaznamTextu> r;
  for (int n = 0; n < 4; ++n) {
    ZaznamTextu z;
    z.id = 10 + n;
    // The milliseconds are set, so the round trip must keep time below whole seconds.
    z.kdy = QDateTime(QDate(2026, 12, 14), QTime(7, 30 + n, 1, 999), QTimeZone::utc());
    z.druh = static_cast<ZaznamTextu::Druh>(n);
    z.cisloLekce = n == 0 ? 44 : 0;
    z.qwertz = n % 2 == 1;
    const auto cisla = z.Cisla();
    // Cisla() hands out pointers to the numbered fields, so this loop writes straight into the
    // record.
    for (int k = 0; k < ZaznamTextu::kPocetCisel; ++k) *cisla[k] = 1000 * n + k + 1;
    z.pokracovat = n == 0;
    r.push_back(z);
  }
  // Fields that need quoting, Czech letters and the separators as
  // mistyped characters.
  r[1].soubor = QStringLiteral("/home/žák/Příliš; \"žluťoučký\"\nkůň.txt");
  r[1].chybyZnaku = {{' ', 3}, {',', 1}, {';', 2}, {0xD7 /* × */, 4}, {0x8A /* Š */, 12}, {0xF8 /* ř */, 7}};
  r[2].soubor = QStringLiteral("Procvičení chybných kláves");
  r[3].zkouska = ZaznamTextu::Zkouska{2400, 2310, 231, 1, QStringLiteral("Výborná; \"rychlá\"")};
  r[3].chybyZnaku = {{'"', 1}};
  return r;
}

TEST(DenikCsv, RoundTripsEveryFieldOfEveryRecord) {
  const std::vector<ZaznamTextu> puvodni = Zaznamy();
  const QByteArray csv = ZaznamyDoCsv(puvodni);
  QString chyba;
  const auto zpet = ZaznamyZCsv(csv, &chyba);
  ASSERT_TRUE(zpet) << chyba.toStdString();
  ASSERT_EQ(zpet->size(), puvodni.size());
  for (size_t i = 0; i < puvodni.size(); ++i) EXPECT_EQ((*zpet)[i], puvodni[i]) << "row " << i;
}

TEST(DenikCsv, IsUtf8WithAMarkAHeaderAndOneRowPerText) {
  const QByteArray csv = ZaznamyDoCsv(Zaznamy());
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(csv.contains(QStringLiteral("Příliš").toUtf8()));
  EXPECT_TRUE(csv.contains(QStringLiteral("ř×7").toUtf8()));
  const QString text = QString::fromUtf8(csv.mid(3));
  EXPECT_TRUE(text.startsWith(QStringLiteral("id;kdy_utc;druh;lekce;")));
  // Four texts and the header; the line break inside the quoted name is
  // no row of its own.
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 5);
  // An empty list still gets its header line, so exactly one CRLF.
  EXPECT_EQ(ZaznamyDoCsv({}).count("\r\n"), 1);
}

TEST(DenikCsv, RejectsAFileThatIsNotAnExport) {
  const QByteArray dobry = ZaznamyDoCsv(Zaznamy());
  struct Pripad {
    const char* proc;
    QByteArray csv;
  };
  const Pripad pripady[] = {
      {"empty", QByteArray()},
      {"another header", QByteArray("a;b;c\r\n")},
      {"row cut short", dobry.left(dobry.size() - 40)},
      {"unknown kind", QByteArray(dobry).replace(";lekce;44;", ";hra;44;")},
      {"quote left open", dobry + "\"1;2"},
  };
  for (const Pripad& p : pripady) {
    QString chyba;
    EXPECT_FALSE(ZaznamyZCsv(p.csv, &chyba)) << p.proc;
    EXPECT_FALSE(chyba.isEmpty()) << p.proc;
  }
}

}  // namespace
