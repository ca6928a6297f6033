/*
 * Checks the typing-exam scoring: SpoctiVysledek turns a level, gross keystrokes, errors and
 * milliseconds into net keystrokes, a grade or a pass, and formatted time, speed, error rate,
 * accuracy and reason texts. Each Pripad row holds the inputs and every expected output, and Over
 * compares them field by field. Most rows sit on the edge of a rule, a millisecond or one error
 * either side, and every shown number is cut, not rounded. The last tests cover the fixed rules of
 * each level and the parsing of level keywords.
 */
#include "core/exam/Opis.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

namespace {

// Gives std::string so EXPECT_EQ can compare with the UTF-8 literals in the rows.
std::string S(const QString& s) { return s.toStdString(); }

// Ten minutes in milliseconds, the length of the base level.
constexpr int32_t kDesetMinut = 600000;

struct Pripad {
  const char* nazev;
  UrovenOpisu uroven;
  int32_t hrube, chyby, ms;
  // Net keystrokes are gross minus ten per error, never below 0: 2000 − 3 × 10 = 1970, while 500 −
  // 60 × 10 gives 0.
  int64_t ciste;
  int znamka;  // 0 on a pass/fail level
  bool splneno;
  const char* doba;
  const char* zaMinutu;
  const char* chybovost;
  const char* presnost;
  const char* rozhodnuti;
};

void Over(const Pripad& p) {
  // All cases run in one loop, so each failure needs the case name to be traced.
  SCOPED_TRACE(p.nazev);
  const VysledekOpisu v = SpoctiVysledek(p.uroven, p.hrube, p.chyby, p.ms);
  EXPECT_EQ(v.cisteUhozy, p.ciste);
  EXPECT_EQ(v.znamka, p.znamka);
  EXPECT_EQ(v.splneno, p.splneno);
  EXPECT_EQ(S(v.doba), p.doba);
  EXPECT_EQ(S(v.cistychZaMinutu), p.zaMinutu);
  EXPECT_EQ(S(v.chybovost), p.chybovost);
  EXPECT_EQ(S(v.presnost), p.presnost);
  EXPECT_EQ(S(v.rozhodnuti), p.rozhodnuti);
}

// Shared by every graded case that reaches grade 1.
const char* const kJednicka = "Splněny obě podmínky známky 1: aspoň 240 čistých úhozů za minutu a nejvýš 0,15 % chyb.";

// 2000 gross with 3 errors is 0.15 % and 1970 net; 1970 net make exactly
// 240 a minute in 492 500 ms.
TEST(OpisZnamka, BoundariesOfTheScale) {
  // Grades 1, 2 and 3 need 240, 220 and 200 net a minute and at most 0.15, 0.30 and 0.50 % errors;
  // the grade is the worse of the two, anything worse than 3 is 4 and fails, and the reason names
  // whichever condition or conditions keep it from the next better grade, with that grade's limit.
  const UrovenOpisu Z = UrovenOpisu::Zakladni;
  // Speed is net × 60000 / ms cut to one decimal: 1970 × 60000 / 492501 is 239.9995, shown 239,9.
  // Rates are cut to two decimals: 7 / 2300 is 0.304 %, accuracy 99.695 % shows 99,69. Allowed
  // errors are the percentage of gross rounded down: 0.15 % of 2440 is 3.66, so 3; of 600 it is
  // 0.9, so none. Time shows as m:ss with seconds cut, 492500 ms as 8:12; accuracy stops at 0 once
  // errors pass gross.
  const Pripad pripady[] = {
      {"exactly 240 and 0.15 %", Z, 2000, 3, 492500, 1970, 1, true, "8:12", "240,0", "0,15 %", "99,85 %", kJednicka},
      {"a millisecond slower", Z, 2000, 3, 492501, 1970, 2, true, "8:12", "239,9", "0,15 %", "99,85 %",
       "Rozhodla rychlost: čistých úhozů za minutu je 239,9, pro známku 1 je třeba aspoň 240."},
      {"239 a minute, within 0.15 %", Z, 2420, 3, kDesetMinut, 2390, 2, true, "10:00", "239,0", "0,12 %", "99,87 %",
       "Rozhodla rychlost: čistých úhozů za minutu je 239,0, pro známku 1 je třeba aspoň 240."},
      {"240 with 0.16 %", Z, 2440, 4, kDesetMinut, 2400, 2, true, "10:00", "240,0", "0,16 %", "99,83 %",
       "Rozhodla přesnost: počet chyb je 4, pro známku 1 smí být nejvýš 3 (0,15 % hrubých úhozů)."},
      // 4 errors in 2516 are 0.159 %: shown truncated as 0,15 %, yet over
      // the limit of grade 1.
      {"0.159 % shown as 0,15 %", Z, 2516, 4, kDesetMinut, 2476, 2, true, "10:00", "247,6", "0,15 %", "99,84 %",
       "Rozhodla přesnost: počet chyb je 4, pro známku 1 smí být nejvýš 3 (0,15 % hrubých úhozů)."},
      {"exactly 220", Z, 2200, 0, kDesetMinut, 2200, 2, true, "10:00", "220,0", "0,00 %", "100,00 %",
       "Rozhodla rychlost: čistých úhozů za minutu je 220,0, pro známku 1 je třeba aspoň 240."},
      {"0.30 % exactly", Z, 2000, 6, 480000, 1940, 2, true, "8:00", "242,5", "0,30 %", "99,70 %",
       "Rozhodla přesnost: počet chyb je 6, pro známku 1 smí být nejvýš 3 (0,15 % hrubých úhozů)."},
      {"0.304 % shown as 0,30 %", Z, 2300, 7, kDesetMinut, 2230, 3, true, "10:00", "223,0", "0,30 %", "99,69 %",
       "Rozhodla přesnost: počet chyb je 7, pro známku 2 smí být nejvýš 6 (0,30 % hrubých úhozů)."},
      {"the 200 floor", Z, 2000, 0, kDesetMinut, 2000, 3, true, "10:00", "200,0", "0,00 %", "100,00 %",
       "Rozhodla rychlost: čistých úhozů za minutu je 200,0, pro známku 2 je třeba aspoň 220."},
      {"just below 200", Z, 1999, 0, kDesetMinut, 1999, 4, false, "10:00", "199,9", "0,00 %", "100,00 %",
       "Rozhodla rychlost: čistých úhozů za minutu je 199,9, pro známku 3 je třeba aspoň 200."},
      {"0.50 % exactly", Z, 2200, 11, kDesetMinut, 2090, 3, true, "10:00", "209,0", "0,50 %", "99,50 %",
       "Rozhodly rychlost i přesnost: čistých úhozů za minutu je 209,0, pro známku 2 je třeba aspoň 220; "
       "počet chyb je 11, pro známku 2 smí být nejvýš 6 (0,30 % hrubých úhozů)."},
      {"one error over 0.50 %", Z, 2200, 12, kDesetMinut, 2080, 4, false, "10:00", "208,0", "0,54 %", "99,45 %",
       "Rozhodla přesnost: počet chyb je 12, pro známku 3 smí být nejvýš 11 (0,50 % hrubých úhozů)."},
      {"zero gross", Z, 0, 0, kDesetMinut, 0, 4, false, "10:00", "0,0", "0,00 %", "100,00 %",
       "Nebyl napsán žádný úhoz."},
      {"more errors than a tenth of gross", Z, 500, 60, kDesetMinut, 0, 4, false, "10:00", "0,0", "12,00 %", "88,00 %",
       "Rozhodly rychlost i přesnost: čistých úhozů za minutu je 0,0, pro známku 3 je třeba aspoň 200; "
       "počet chyb je 60, pro známku 3 smí být nejvýš 2 (0,50 % hrubých úhozů)."},
      {"more errors than gross", Z, 5, 9, kDesetMinut, 0, 4, false, "10:00", "0,0", "180,00 %", "0,00 %",
       "Rozhodly rychlost i přesnost: čistých úhozů za minutu je 0,0, pro známku 3 je třeba aspoň 200; "
       "počet chyb je 9, pro známku 3 nesmí být žádná (0,50 % hrubých úhozů je méně než jedna chyba)."},
      // Over the full ten minutes the same would be 184 a minute, grade 4.
      {"text ran out at 7:30", Z, 1850, 1, 450000, 1840, 1, true, "7:30", "245,3", "0,05 %", "99,94 %", kJednicka},
      {"too short for an error at grade 1", Z, 600, 1, 150000, 590, 2, true, "2:30", "236,0", "0,16 %", "99,83 %",
       "Rozhodly rychlost i přesnost: čistých úhozů za minutu je 236,0, pro známku 1 je třeba aspoň 240; "
       "počet chyb je 1, pro známku 1 nesmí být žádná (0,15 % hrubých úhozů je méně než jedna chyba)."},
      {"zero time", Z, 100, 0, 0, 100, 4, false, "0:00", "0,0", "0,00 %", "100,00 %",
       "Doba psaní je nulová, rychlost nelze spočítat."},
      {"negative time", Z, 100, 0, -5, 100, 4, false, "0:00", "0,0", "0,00 %", "100,00 %",
       "Doba psaní je nulová, rychlost nelze spočítat."},
      {"negative counts", Z, -3, -1, kDesetMinut, 0, 4, false, "10:00", "0,0", "0,00 %", "100,00 %",
       "Nebyl napsán žádný úhoz."},
      {"practice test of 3 minutes", UrovenOpisu::Cvicny3, 720, 0, 180000, 720, 1, true, "3:00", "240,0", "0,00 %",
       "100,00 %", kJednicka},
      {"practice test of 5 minutes", UrovenOpisu::Cvicny5, 1199, 1, 300000, 1189, 2, true, "5:00", "237,8", "0,08 %",
       "99,91 %", "Rozhodla rychlost: čistých úhozů za minutu je 237,8, pro známku 1 je třeba aspoň 240."},
  };
  // Over uses EXPECT only, so every row is checked even after one fails.
  for (const Pripad& p : pripady) Over(p);
}

TEST(OpisZnamka, NamesOfTheGrades) {
  // With no errors over ten minutes these give 240, 220, 200 and 199.9 a minute: the lowest speed
  // of each grade and one just below.
  const std::pair<int32_t, const char*> pripady[] = {
      {2400, "1 (výborný)"}, {2200, "2 (velmi dobrý)"}, {2000, "3 (dobrý)"}, {1999, "4 (neprospěl)"}};
  for (const auto& [hrube, nazev] : pripady)
    EXPECT_EQ(S(SpoctiVysledek(UrovenOpisu::Zakladni, hrube, 0, kDesetMinut).hodnoceni), nazev) << hrube;
}

// 1900 net in 380 000 ms are exactly 300 a minute; 10 errors in 2000 gross
// exactly 0.50 %, an accuracy of 99.50 %.
TEST(OpisSplneni, FloorsOfThePassFailLevels) {
  // These levels give no grade: znamka is 0 and splneno alone decides, with at most 0.50 % of
  // gross allowed as errors.
  const UrovenOpisu V = UrovenOpisu::Zvysena, M = UrovenOpisu::Mistrovska;
  // 10 errors in 1980 are 0.505 %, so the rate shows 0,50 but accuracy 99.4949 % shows 99,49, and
  // 0.50 % of 1980 allows only 9. Mistrovska runs twenty minutes, so 8000 net are exactly 400 a
  // minute.
  const Pripad pripady[] = {
      {"300 and 99.50 % exactly", V, 2000, 10, 380000, 1900, 0, true, "6:20", "300,0", "0,50 %", "99,50 %",
       "Splněny obě podmínky: aspoň 300 čistých úhozů za minutu a přesnost aspoň 99,50 %."},
      {"a millisecond slower", V, 2000, 10, 380001, 1900, 0, false, "6:20", "299,9", "0,50 %", "99,50 %",
       "Rozhodla rychlost: čistých úhozů za minutu je 299,9, je třeba aspoň 300."},
      // 99.495 % must not show as 99,50 %, a pass it is not.
      {"accuracy 99.495 %", V, 1980, 10, 376000, 1880, 0, false, "6:16", "300,0", "0,50 %", "99,49 %",
       "Rozhodla přesnost: počet chyb je 10, smí být nejvýš 9 (0,50 % hrubých úhozů)."},
      {"grade 1 speed is not enough", V, 2900, 0, kDesetMinut, 2900, 0, false, "10:00", "290,0", "0,00 %", "100,00 %",
       "Rozhodla rychlost: čistých úhozů za minutu je 290,0, je třeba aspoň 300."},
      {"zero gross", V, 0, 0, kDesetMinut, 0, 0, false, "10:00", "0,0", "0,00 %", "100,00 %",
       "Nebyl napsán žádný úhoz."},
      {"exactly 400", M, 8000, 0, 2 * kDesetMinut, 8000, 0, true, "20:00", "400,0", "0,00 %", "100,00 %",
       "Splněny obě podmínky: aspoň 400 čistých úhozů za minutu a přesnost aspoň 99,50 %."},
      {"just below 400", M, 7999, 0, 2 * kDesetMinut, 7999, 0, false, "20:00", "399,9", "0,00 %", "100,00 %",
       "Rozhodla rychlost: čistých úhozů za minutu je 399,9, je třeba aspoň 400."},
      {"speed and accuracy short", M, 8000, 41, 2 * kDesetMinut, 7590, 0, false, "20:00", "379,5", "0,51 %", "99,48 %",
       "Rozhodly rychlost i přesnost: čistých úhozů za minutu je 379,5, je třeba aspoň 400; "
       "počet chyb je 41, smí být nejvýš 40 (0,50 % hrubých úhozů)."},
  };
  for (const Pripad& p : pripady) {
    Over(p);
    // On these levels hodnoceni holds only a pass or fail word, not a grade name.
    EXPECT_EQ(S(SpoctiVysledek(p.uroven, p.hrube, p.chyby, p.ms).hodnoceni), p.splneno ? "splněno" : "nesplněno");
  }
}

TEST(OpisUroven, RulesOfEachLevel) {
  struct Radek {
    UrovenOpisu uroven;
    int minuty;
    const char* nazev;
    const char* slovo;
    bool znamkuje;
    int rychlost;
  };
  // Every graded level needs 200 a minute, the grade 3 floor; the two pass/fail levels need 300
  // and 400.
  const Radek radky[] = {
      {UrovenOpisu::Zakladni, 10, "základní", "zakladni", true, 200},
      {UrovenOpisu::Zvysena, 10, "zvýšená rychlost", "zvysena", false, 300},
      {UrovenOpisu::Mistrovska, 20, "mistrovská", "mistrovska", false, 400},
      {UrovenOpisu::Cvicny3, 3, "cvičný (3 minuty)", "cvicny3", true, 200},
      {UrovenOpisu::Cvicny5, 5, "cvičný (5 minut)", "cvicny5", true, 200},
  };
  // Ties the table to VsechnyUrovne, so a level added without a row here fails before the loop.
  ASSERT_EQ(std::size(radky), std::size(VsechnyUrovne));
  for (const Radek& r : radky) {
    SCOPED_TRACE(r.slovo);
    EXPECT_EQ(MinutyUrovne(r.uroven), r.minuty);
    EXPECT_EQ(S(NazevUrovne(r.uroven)), r.nazev);
    EXPECT_EQ(S(SlovoUrovne(r.uroven)), r.slovo);
    // UrovenZeSlova must read back each keyword SlovoUrovne writes.
    EXPECT_EQ(UrovenZeSlova(QString::fromUtf8(r.slovo)), r.uroven);
    EXPECT_EQ(ZnamkujeSe(r.uroven), r.znamkuje);
    EXPECT_EQ(RychlostKeSplneni(r.uroven), r.rychlost);
  }
}

TEST(OpisUroven, OnlyTheExactWordNamesALevel) {
  // Case, accents, surrounding spaces, a prefix, an unknown number and the empty string all give
  // no level.
  for (const char* slovo : {"", "Zakladni", "základní", "zakladni ", " zvysena", "cvicny", "cvicny4", "mistrovsk"})
    EXPECT_EQ(UrovenZeSlova(QString::fromUtf8(slovo)), std::nullopt) << slovo;
}

}  // namespace
