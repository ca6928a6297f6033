/*
 * Tests statistics built from a journal of ZaznamTextu records. These are chart points with
 * running averages for a chosen group of texts, the per-lesson overview, typing time with its
 * streak of days, and error counts per key and per character. The file also checks the record made
 * from a finished text. Text builds records and Den dates them in kPraha, so day boundaries are
 * those of that zone while the records hold UTC.
 */
#include <gtest/gtest.h>

#include "core/drill/VysledekTextu.h"
#include "core/journal/Pokrok.h"

namespace {

const QTimeZone kPraha("Europe/Prague");

// Records keep their time in UTC, as the ZaznamZVysledku test also expects, so the local time is
// converted. Each text lasts 60000 ms unless a test changes it.
ZaznamTextu Text(ZaznamTextu::Druh druh, int lekce, const QDateTime& kdy, int rychlost, int frekvence) {
  ZaznamTextu z;
  z.druh = druh;
  z.cisloLekce = lekce;
  z.kdy = kdy.toUTC();
  z.rychlostAbsolutni = rychlost;
  z.frekvenceChyb = frekvence;
  z.ms = 60000;
  return z;
}

// In December, Prague is one hour ahead of UTC, so Den(14, 0) falls on the 13th in UTC.
QDateTime Den(int den, int hodina = 10) { return QDateTime(QDate(2026, 12, den), QTime(hodina, 0), kPraha); }

struct VyberCase {
  const char* nazev;
  VyberTextu vyber;
  std::vector<int> rychlosti;
};

class BodyPokrokuTest : public ::testing::TestWithParam<VyberCase> {};

TEST_P(BodyPokrokuTest, TakesTheChosenTextsInOrder) {
  using D = ZaznamTextu::Druh;
  // There is one record per day, with speeds 100 to 150, so the speeds returned show both which
  // records were chosen and in what order. OneLesson with 1 takes days 1 and 6, giving 100 and
  // 150; the Procviceni record appears only under All.
  const std::vector<ZaznamTextu> z = {Text(D::Lekce, 1, Den(1), 100, 10),      Text(D::Soubor, 0, Den(2), 110, 20),
                                      Text(D::Lekce, 2, Den(3), 120, 30),      Text(D::Opis, 0, Den(4), 130, 40),
                                      Text(D::Procviceni, 0, Den(5), 140, 50), Text(D::Lekce, 1, Den(6), 150, 60)};
  std::vector<int> r;
  for (const BodPokroku& b : BodyPokroku(z, GetParam().vyber)) r.push_back(b.rychlost);
  EXPECT_EQ(r, GetParam().rychlosti);
}

INSTANTIATE_TEST_SUITE_P(Vybery, BodyPokrokuTest,
                         ::testing::Values(VyberCase{"All", {VyberTextu::Co::Vse, 0}, {100, 110, 120, 130, 140, 150}},
                                           VyberCase{"Lessons", {VyberTextu::Co::Lekce, 0}, {100, 120, 150}},
                                           VyberCase{"OwnTexts", {VyberTextu::Co::VlastniTexty, 0}, {110}},
                                           VyberCase{"OneLesson", {VyberTextu::Co::JednaLekce, 1}, {100, 150}},
                                           VyberCase{"Exams", {VyberTextu::Co::Opisy, 0}, {130}}),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST(BodyPokroku, RunningAverageCoversTheLastTenTexts) {
  std::vector<ZaznamTextu> z;
  for (int i = 1; i <= 12; ++i) z.push_back(Text(ZaznamTextu::Druh::Lekce, 1, Den(i), i * 10, i));
  // A default VyberTextu takes all twelve records. The averages cover up to the last ten points:
  // b[1] averages 10 and 20 into 15, and b[11] averages frequencies 3 to 12 into 7.5.
  const auto b = BodyPokroku(z, {});
  ASSERT_EQ(b.size(), 12u);
  EXPECT_DOUBLE_EQ(b[0].prumerRychlosti, 10);
  EXPECT_DOUBLE_EQ(b[1].prumerRychlosti, 15);
  EXPECT_DOUBLE_EQ(b[9].prumerRychlosti, 55);   // 10..100
  EXPECT_DOUBLE_EQ(b[11].prumerRychlosti, 75);  // 30..120
  EXPECT_DOUBLE_EQ(b[11].prumerFrekvence, 7.5);
}

TEST(PrehledLekci, CountsBestFiguresLastDayAndColour) {
  using D = ZaznamTextu::Druh;
  auto lekce = [](int n, int den, int rychlost, int frekvence, int stChyb, int stRychl, bool dal) {
    ZaznamTextu z = Text(D::Lekce, n, Den(den), rychlost, frekvence);
    z.stupenChyb = stChyb;
    z.stupenRychlosti = stRychl;
    z.pokracovat = dal;
    return z;
  };
  // Lesson 1 has two records, and each best is taken on its own: speed 120 and speed grade 2 come
  // from the first, frequency 20 and error grade 2 from the second. One record with pokracovat
  // makes it Splnena, while lesson 2, typed but not passed, is Probrana. p is indexed from lesson
  // 1, so p[2] is lesson 3, never typed, with -1 meaning no frequency.
  const std::vector<ZaznamTextu> z = {lekce(1, 3, 120, 40, 3, 2, false), lekce(1, 5, 100, 20, 2, 4, true),
                                      lekce(2, 4, 90, 50, 4, 4, false),
                                      Text(D::Soubor, 0, Den(6), 300, 0),  // own text: no lesson
                                      lekce(45, 6, 300, 0, 1, 1, true)};   // beyond the course
  const auto p = PrehledLekci(z, kPraha);
  EXPECT_EQ(p[0].pocet, 2);
  EXPECT_EQ(p[0].nejRychlost, 120);
  EXPECT_EQ(p[0].nejFrekvence, 20);
  EXPECT_EQ(p[0].nejStupenChyb, 2);
  EXPECT_EQ(p[0].nejStupenRychlosti, 2);
  EXPECT_EQ(p[0].naposledy, QDate(2026, 12, 5));
  EXPECT_EQ(p[0].barva, StavLekce::Barva::Splnena);
  EXPECT_EQ(p[1].pocet, 1);
  EXPECT_EQ(p[1].barva, StavLekce::Barva::Probrana);
  EXPECT_EQ(p[2].pocet, 0);
  EXPECT_EQ(p[2].nejFrekvence, -1);
  EXPECT_EQ(p[2].barva, StavLekce::Barva::Neprobrana);
  EXPECT_EQ(p[43].pocet, 0);
}

TEST(SpocitejCas, TodayWeekTotalAndDaysInARow) {
  using D = ZaznamTextu::Druh;
  // 14 December 2026 is a Monday.
  std::vector<ZaznamTextu> z;
  // ms is 1000 times the day of the month, so each sum shows which days it took: the two texts of
  // the 14th give 14000 + 14000 = 28000.
  for (const QDateTime& kdy : {Den(10), Den(11), Den(12), Den(13), Den(14, 0), Den(14, 23)}) {
    z.push_back(Text(D::Lekce, 1, kdy, 100, 0));
    z.back().ms = 1000 * kdy.date().day();
  }
  const CasPsani dnes = SpocitejCas(z, QDate(2026, 12, 14), kPraha);
  EXPECT_EQ(dnes.dnesMs, 28000);  // both texts of the local day, the one
                                  // after midnight (still 13th in UTC) too
  EXPECT_EQ(dnes.tydenMs, 28000);
  EXPECT_EQ(dnes.celkemMs, 10000 + 11000 + 12000 + 13000 + 28000);
  EXPECT_EQ(dnes.textu, 6);
  // The 10th to the 14th are five local days in a row.
  EXPECT_EQ(dnes.dnuVRade, 5);

  // Not yet typed today: the series up to yesterday still counts; a day
  // missed ends it.
  EXPECT_EQ(SpocitejCas(z, QDate(2026, 12, 15), kPraha).dnuVRade, 5);
  // Nothing was typed on the 15th, so on the 16th the streak is 0. The week that began on Monday
  // the 14th still holds 28000.
  EXPECT_EQ(SpocitejCas(z, QDate(2026, 12, 16), kPraha).dnuVRade, 0);
  EXPECT_EQ(SpocitejCas(z, QDate(2026, 12, 16), kPraha).tydenMs, 28000);
  EXPECT_EQ(SpocitejCas({}, QDate(2026, 12, 16), kPraha).dnuVRade, 0);
}

TEST(ChybyNaKlavesach, LetterWithADeadKeyCountsOnBothKeysOfTheLastTexts) {
  const KeyboardMap& mapa = KeyboardMap::Of(true);
  const unsigned char dMakcenem = 0xEF;  // ď
  ASSERT_EQ(mapa.StrokesFor(dMakcenem).count, 2);
  const KeyId mrtva = mapa.StrokesFor(dMakcenem).step[0].key;
  ASSERT_EQ(mapa.StrokesFor(dMakcenem).step[1].key, KeyId::D);

  // Records 5 to 24 are the ones counted. Each has one error on k, except the last, whose list
  // replaces it. So K gets 19 from records 5 to 23 plus the 4 capitals, with no shift key counted.
  // The letter typed with a dead key adds 3 to both its keys, giving D 3 + 2 = 5.
  std::vector<ZaznamTextu> z(25);
  for (ZaznamTextu& t : z) t.chybyZnaku = {{'k', 1}};
  z[0].chybyZnaku = {{'x', 100}};  // too old: only the last 20 count
  z[24].chybyZnaku = {{dMakcenem, 3}, {'d', 2}, {'K', 4}};
  const auto c = ChybyNaKlavesach(z);
  EXPECT_EQ(c[static_cast<int>(KeyId::X)], 0);
  EXPECT_EQ(c[static_cast<int>(mrtva)], 3);
  EXPECT_EQ(c[static_cast<int>(KeyId::D)], 5);
  EXPECT_EQ(c[static_cast<int>(KeyId::K)], 19 + 4);
  EXPECT_EQ(c[static_cast<int>(KeyId::LeftShift)] + c[static_cast<int>(KeyId::RightShift)], 0);

  // The weakest keys come in falling order, K with 23 before D with 5. Only three keys have
  // errors, so the call without a count returns three.
  EXPECT_EQ(NejslabsiKlavesy(c, 2), (std::vector<KeyId>{KeyId::K, KeyId::D}));
  EXPECT_EQ(NejslabsiKlavesy(c).size(), 3u);
}

TEST(ChybyPoslednichTextu, SumsTheLastTextsForPractice) {
  // The last 20 of 22 records are indexes 2 to 21. So e counts 19 from indexes 2 to 20 plus 2 from
  // the last, and q, found only in the first record, counts 0.
  std::vector<ZaznamTextu> z(22);
  for (ZaznamTextu& t : z) t.chybyZnaku = {{'e', 1}};
  z[0].chybyZnaku = {{'q', 9}};
  z[21].chybyZnaku = {{'e', 2}, {0xF8, 3}};
  const ChybneZnaky c = ChybyPoslednichTextu(z);
  EXPECT_EQ(c.Pocet('q'), 0);
  EXPECT_EQ(c.Pocet('e'), 19 + 2);
  EXPECT_EQ(c.Pocet(0xF8), 3);
  EXPECT_EQ(c.Nejcastejsi(1)[0].znak, 'e');
}

}  // namespace

namespace {

// A lesson counts as passed when its report advised going on: the same
// grades the report asks for, not merely typed.
TEST(ZaznamZVysledku, PassedFollowsTheReportsAdviceToGoOn) {
  struct Pripad {
    int stupenChyb, stupenRychlosti;
    bool pokracovat;
  };
  // Only the grade pairs 1/1 and 2/2 expect pokracovat. A grade of 3 or more on either side, or a
  // pair of zeros, does not.
  const Pripad pripady[] = {{1, 1, true}, {2, 2, true}, {2, 3, false}, {3, 1, false}, {5, 5, false}, {0, 0, false}};
  for (const Pripad& p : pripady) {
    VysledekTextu v;
    v.druh = VysledekTextu::Druh::Lekce;
    v.cisloLekce = 7;
    v.hodnoceni.StupenChyb = p.stupenChyb;
    v.hodnoceni.StupenRychlosti = p.stupenRychlosti;
    v.chybneZnaky.Zapocti(0xF8);
    v.chybneZnaky.Zapocti(0xF8);
    // The same character counted twice before NovyRadek gives one entry with count 2.
    v.chybneZnaky.NovyRadek();
    const ZaznamTextu z = ZaznamZVysledku(v, QDateTime(QDate(2026, 12, 14), QTime(9, 0), kPraha));
    EXPECT_EQ(z.pokracovat, p.pokracovat) << p.stupenChyb << "/" << p.stupenRychlosti;
    EXPECT_EQ(z.kdy.timeSpec(), Qt::UTC);
    // 9:00 in Prague in December is 8:00 UTC.
    EXPECT_EQ(z.kdy, QDateTime(QDate(2026, 12, 14), QTime(8, 0), QTimeZone::utc()));
    EXPECT_EQ(z.cisloLekce, 7);
    ASSERT_EQ(z.chybyZnaku.size(), 1u);
    EXPECT_EQ(z.chybyZnaku[0].pocet, 2);
  }
}

}  // namespace
