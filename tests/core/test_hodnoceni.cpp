/*
 * Tests Ohodnot, which turns typing statistics, the current lesson number, the file name and the
 * lesson's keystroke count into a THodnoceni. The result holds formatted fields, error and speed
 * grades from 1 to 5, the target speed, the report's lines, the caption and button texts, and
 * whether going on is allowed. The helpers it uses (FrekvenceChybPromile, FormatDoby, MinutyZMs,
 * RychlostZaMinutu, CilovaRychlostLekce, JenCastLekce) are checked alone and then through Ohodnot.
 * Stats is called with errors, keystrokes, correct keystrokes and milliseconds. The report lines
 * come in this order: an optional partial-text warning, the error line, the speed line, an
 * optional last-lesson note, and the bold recommendation.
 */
#include "core/report/Hodnoceni.h"

#include "core/drill/TypingState.h"
#include "tests/support/TypingStatsOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects the text of every report line, in order.
std::vector<std::string> Texty(const THodnoceni& h) {
  std::vector<std::string> out;
  for (const auto& r : h.Radky) out.push_back(S(r.Text));
  return out;
}

// The speed line is the one just before the recommendation, or before the
// last-lesson note.
std::string RadekRychlosti(const THodnoceni& h) {
  const size_t n = h.Radky.size();
  // The last line is always the recommendation. When the one before it starts with "Skončili
  // jste", the last-lesson note sits in between, so the speed line is third from the end instead
  // of second.
  const bool posledniLekce = n >= 2 && S(h.Radky[n - 2].Text).rfind("Skončili jste", 0) == 0;
  return S(h.Radky[n - (posledniLekce ? 3 : 2)].Text);
}

// Expected error lines, one for each grade. Grade 5 has three wordings, chosen by what is loaded.
const char* const kChyby1 = "Píšete s malým počtem chyb, což je skvělý základ k dosažení dokonalosti.";
const char* const kChyby2 = "Neděláte sice příliš mnoho chyb, ale přesto by se vyplatilo zvýšit přesnost Vašeho psaní.";
const char* const kChyby3 = "Jste nad hranicí rozumné chybovosti. Zkuste zvýšit přesnost Vašeho psaní.";
const char* const kChyby4 = "Příliš mnoho chyb - zaměřte se hlavně na přesné psaní.";
const char* const kChyby5Pokrocily =
    "Váš počet chyb je zcela neúnosný. Pokud se *opravdu* chcete naučit psát, musíte se zlepšit.";
const char* const kChyby5Zacatek = "Každý začátek je těžký :-) Soustřeďte se na přesnost psaní.";
const char* const kChyby5Soubor = "Děláte mnoho chyb. Místo vlastních souborů cvičte lekce psaní.";

// Expected recommendations, from the best outcome to the worst; the last one denies going on.
const char* const kDopPrejit = "Můžete s klidem přejít k následujícímu cvičení.";
const char* const kDopMohli = "Mohli byste sice přejít k další lekci, ale doporučuji Vám zopakovat si tohle cvičení.";
const char* const kDopPredcasny =
    "Přechod k další lekci by byl asi předčasný. Uděláte lépe, když si zopakujete tohle cvičení.";
const char* const kDopZopakujte = "Určitě si zopakujte poslední cvičení.";
const char* const kPosledniLekce = "Skončili jste poslední lekci. Můžete se však dál cvičit na vlastních souborech.";

// ---------------------------------------------------------------------------

struct FrekvenceCase {
  int32_t ch, uhozy;
  int32_t frekvence;
  const char* text;
  int32_t stupen;
  const char* radek;
};

TEST(HodnoceniFrekvence, PerMilleTextGradeAndLine) {
  // The per mille value is errors * 1000 / keystrokes, truncated, so 3 in 200 gives 15. It is
  // shown with one decimal and a comma, as 1,5. Grade borders are inclusive at 10, 20, 30 and 40,
  // so 10 is grade 1 and 11 is grade 2; with zero keystrokes the value is 0.
  const FrekvenceCase cases[] = {
      {3, 200, 15, "1,5", 2, kChyby2},
      {1, 3, 333, "33,3", 5, kChyby5Pokrocily},
      {0, 0, 0, "0,0", 1, kChyby1},
      {7, 0, 0, "0,0", 1, kChyby1},     // no keystrokes: no division
      {2, 1999, 1, "0,1", 1, kChyby1},  // 2000/1999 truncates to 1
      {10, 1000, 10, "1,0", 1, kChyby1},
      {11, 1000, 11, "1,1", 2, kChyby2},
      {20, 1000, 20, "2,0", 2, kChyby2},
      {21, 1000, 21, "2,1", 3, kChyby3},
      {30, 1000, 30, "3,0", 3, kChyby3},
      {31, 1000, 31, "3,1", 4, kChyby4},
      {40, 1000, 40, "4,0", 4, kChyby4},
      {41, 1000, 41, "4,1", 5, kChyby5Pokrocily},
      {1500, 1000, 1500, "150,0", 5, kChyby5Pokrocily},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ch << " errors in " << c.uhozy);
    EXPECT_EQ(FrekvenceChybPromile(c.ch, c.uhozy), c.frekvence);
    // Lesson 15 keeps grade 5 on the advanced wording. Keystrokes equal the lesson count, so no
    // warning line is added.
    const THodnoceni h = Ohodnot(Stats(c.ch, c.uhozy, c.uhozy, 60000), 15, QString(), c.uhozy);
    EXPECT_EQ(h.FrekvenceChyb, c.frekvence);
    EXPECT_EQ(S(h.EditKFrekvence), c.text);
    EXPECT_EQ(S(h.EditKChyby), std::to_string(c.ch));
    EXPECT_EQ(S(h.EditKPocetUhozu), std::to_string(c.uhozy));
    EXPECT_EQ(h.StupenChyb, c.stupen);
    EXPECT_EQ(h.ZvyraznitFrekvenci, c.stupen >= 3);
    const auto t = Texty(h);
    ASSERT_GE(t.size(), 3u);
    // The error line follows the warning when there is one.
    EXPECT_EQ(t[t.size() - 3], c.radek);
  }
}

TEST(HodnoceniFrekvence, GradeFiveWordingDependsOnWhatIsLoaded) {
  // Lessons 10 and above get the advanced wording, 1 to 9 the beginner's, and 0 or -1 the one
  // about own files. 50 errors in 1000 is 50 per mille, which is grade 5.
  const struct {
    int32_t cisloAkt;
    const char* radek;
  } cases[] = {
      {44, kChyby5Pokrocily}, {10, kChyby5Pokrocily}, {9, kChyby5Zacatek},
      {1, kChyby5Zacatek},    {0, kChyby5Soubor},     {-1, kChyby5Soubor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cisloAkt);
    const THodnoceni h = Ohodnot(Stats(50, 1000, 950, 60000), c.cisloAkt, QString(), 1000);
    EXPECT_EQ(h.StupenChyb, 5);
    ASSERT_EQ(h.Radky.size(), 3u);
    EXPECT_EQ(S(h.Radky[0].Text), c.radek);
    // Grade 5 never lets the learner go on.
    EXPECT_FALSE(h.KDalsiPovoleno);
    EXPECT_EQ(S(h.Radky.back().Text), kDopZopakujte);
  }
}

TEST(HodnoceniDoba, HoursMinutesSeconds) {
  // Leftover milliseconds are dropped. Hours are not wrapped at 24 and can run past two digits:
  // 360062999 ms is 100 h, 62 s and 999 ms, shown as 100:01:02.
  const struct {
    int32_t ms;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},       {999, "00:00:00"},      {59999, "00:00:59"},      {3723000, "01:02:03"},
      {3723999, "01:02:03"}, {86399000, "23:59:59"}, {360000000, "100:00:00"}, {360062999, "100:01:02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(S(FormatDoby(c.ms)), c.text);
    EXPECT_EQ(S(Ohodnot(Stats(0, 10, 10, c.ms), 1, QString(), 10).EditKDoba), c.text);
  }
}

TEST(HodnoceniRychlost, KeystrokesPerMinuteTruncated) {
  const struct {
    // Speed is keystrokes divided by minutes, truncated. 100 in 61 ms is 100 / 0.0010166…, which
    // is 98360.6, giving 98360; 60 ms gives 0 instead.
    int32_t uhozy, ms, rychlost;
  } cases[] = {
      {500, 300000, 100}, {120, 72000, 100},  // 1.2 minutes is a double just below 1.2
      {52, 45000, 69},    {1, 600, 99},       // a hundredth of a minute rounds up, so 100 falls to 99
      {100, 60, 0},                           // 60 ms is too short to measure
      {100, 61, 98360},   {0, 300000, 0},    {6000, 3600000, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uhozy << " in " << c.ms << " ms");
    EXPECT_EQ(RychlostZaMinutu(c.uhozy, MinutyZMs(c.ms)), c.rychlost);
  }
}

TEST(HodnoceniRychlost, MinutesHeldAsDouble) {
  // Minutes are compared to these double literals exactly, so the conversion must give the very
  // same doubles.
  EXPECT_EQ(MinutyZMs(300000), 5.0);
  EXPECT_EQ(MinutyZMs(72000), 1.2);
  EXPECT_EQ(MinutyZMs(600), 0.01);
  EXPECT_EQ(MinutyZMs(0), 0.0);
}

TEST(HodnoceniRychlost, ApparentCountsAllAbsoluteOnlyCorrect) {
  // Apparent speed counts all keystrokes and absolute speed only correct ones: 500 and 450 in five
  // minutes give 100 and 90. With 61 ms, 50 correct give half of 98360, which is 49180.
  const THodnoceni h = Ohodnot(Stats(5, 500, 450, 300000), 3, QString(), 500);
  EXPECT_EQ(h.RychlostZdanliva, 100);
  EXPECT_EQ(h.RychlostAbsolutni, 90);
  EXPECT_EQ(S(h.EditKRychlost), "100");
  EXPECT_EQ(S(h.EditKAbsRychlost), "90");

  const THodnoceni kratce = Ohodnot(Stats(0, 100, 100, 60), 3, QString(), 100);
  EXPECT_EQ(kratce.RychlostZdanliva, 0);
  EXPECT_EQ(kratce.RychlostAbsolutni, 0);
  const THodnoceni dost = Ohodnot(Stats(0, 100, 50, 61), 3, QString(), 100);
  EXPECT_EQ(dost.RychlostZdanliva, 98360);
  EXPECT_EQ(dost.RychlostAbsolutni, 49180);
}

TEST(HodnoceniCil, TargetByLesson) {
  const struct {
    // Lessons up to 9, and 0, aim at 50; 10 to 21 at 70; 22 to 32 at 100; 33 and up, and own files
    // (-1), at 130.
    int32_t cisloAkt, cil;
  } cases[] = {
      {0, 50}, {1, 50}, {9, 50}, {10, 70}, {21, 70}, {22, 100}, {32, 100}, {33, 130}, {44, 130}, {-1, 130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cisloAkt);
    EXPECT_EQ(CilovaRychlostLekce(c.cisloAkt), c.cil);
    EXPECT_EQ(Ohodnot(Stats(0, 10, 10, 60000), c.cisloAkt, QString(), 10).CilovaRychlost, c.cil);
  }
}

// Lesson 15 has target 70; one minute of writing makes the absolute speed
// equal to the correct keystrokes.
TEST(HodnoceniStupenRychlosti, BordersForTarget70) {
  // The cases show grade 1 from 105 upward, grade 2 from 70, grade 3 from 53, grade 4 from 35, and
  // grade 5 below that.
  const struct {
    int32_t a, stupen;
  } cases[] = {
      {140, 1}, {105, 1}, {104, 2}, {70, 2}, {69, 3}, {53, 3}, {52, 4}, {35, 4}, {34, 5}, {0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    const THodnoceni h = Ohodnot(Stats(0, c.a, c.a, 60000), 15, QString(), c.a);
    EXPECT_EQ(h.RychlostAbsolutni, c.a);
    EXPECT_EQ(h.StupenRychlosti, c.stupen);
    EXPECT_EQ(h.ZvyraznitAbsRychlost, c.stupen >= 3);
  }
}

struct RychlostRadekCase {
  int32_t cisloAkt;
  int32_t ch;  // errors in 1000 keystrokes
  int32_t a;   // correct keystrokes in one minute
  const char* radek;
};

TEST(HodnoceniStupenRychlosti, SpeedLineByBothGrades) {
  // The speed line depends on the speed grade and on the error grade. At speed grades 1 and 2,
  // more than 20 per mille swaps praise for a warning about quality; at grade 3 any error grade
  // above 1 changes the wording. At grade 4, an error grade above 1 gives a line that sends lesson
  // 10 and up back to earlier lessons, and lessons below 10, own files and nothing loaded to daily
  // practice. The target number is written into the text.
  const RychlostRadekCase cases[] = {
      {15, 0, 105, "Vaše rychlost psaní je špičková vzhledem k lekci. Jen tak dál!"},
      {15, 20, 105, "Vaše rychlost psaní je špičková vzhledem k lekci. Jen tak dál!"},
      {15, 21, 105, "Honíte se za rychlostí a zapomínáte na kvalitu. Pište raději pomalu, ale bez chyb!"},
      {15, 20, 70, "Vaše rychlost psaní je vyhovující. Jste na dobré cestě k dokonalosti."},
      {15, 21, 70, "Dosahujete slušné rychlosti, ale raději pište pomaleji a bez chyb."},
      {15, 0, 69,
       "Píšete mírně nižší rychlostí, než by odpovídalo probírané lekci. Snažte se dosáhnout "
       "alespoň 70 úhozů za minutu."},
      {5, 10, 40,
       "Píšete mírně nižší rychlostí, než by odpovídalo probírané lekci. Snažte se dosáhnout "
       "alespoň 50 úhozů za minutu."},
      {15, 11, 69,
       "Píšete navíc i trochu nižší rychlostí, než by odpovídalo probírané lekci. Čeká Vás ještě "
       "hodně práce."},
      {15, 0, 52, "Píšete hodně pomalu. Měli byste dosáhnout alespoň 70 úhozů za minutu."},
      {15, 0, 34, "Píšete hodně pomalu. Měli byste dosáhnout alespoň 70 úhozů za minutu."},
      {10, 11, 52,
       "Nemohu Vás pochválit. Vaše psaní je navíc i pomalé. Návrat k předchozím lekcím by Vám "
       "pomohl."},
      {9, 11, 30,
       "Nemohu Vás pochválit. Vaše psaní je navíc i pomalé. Nezoufejte však, každodenním "
       "cvičením se určitě zlepšíte."},
      {44, 50, 10,
       "Nemohu Vás pochválit. Vaše psaní je navíc i pomalé. Návrat k předchozím lekcím by Vám "
       "pomohl."},
      // An own file: the piece for own files goes first, in the same paragraph.
      {-1, 0, 64,
       "Cvičení vlastních lekcí se hodí pouze pro zkušené písaře. Píšete hodně pomalu. Měli byste "
       "dosáhnout alespoň 130 úhozů za minutu."},
      {-1, 15, 64,
       "Cvičení vlastních lekcí se hodí pouze pro zkušené písaře. Nemohu Vás pochválit. Vaše psaní "
       "je navíc i pomalé. Nezoufejte však, každodenním cvičením se určitě zlepšíte."},
      // Nothing loaded is not an own file.
      {0, 15, 10,
       "Nemohu Vás pochválit. Vaše psaní je navíc i pomalé. Nezoufejte však, každodenním "
       "cvičením se určitě zlepšíte."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "lesson " << c.cisloAkt << ", " << c.ch << " errors, A " << c.a);
    // 1000 keystrokes make ch the per mille value, and a correct keystrokes in one minute make a
    // the absolute speed.
    const THodnoceni h = Ohodnot(Stats(c.ch, 1000, c.a, 60000), c.cisloAkt, QString(), 1000);
    EXPECT_EQ(RadekRychlosti(h), c.radek);
  }
}

TEST(HodnoceniUpozorneni, PartialTextBorders) {
  // The borders fit 95 per cent of the lesson's keystrokes. 190 of 200 is enough, but 190 of 201
  // is not, since 201 * 0.95 is 190.95; a lesson of 0 never warns. The warning adds a fourth line
  // at the front.
  const struct {
    int32_t uhozy, vLekci;
    bool upozorneni;
  } cases[] = {
      {189, 200, true},  {190, 200, false}, {191, 200, false}, {190, 201, true}, {191, 201, false},
      {250, 200, false}, {0, 200, true},    {0, 0, false},     {18, 20, true},   {19, 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uhozy << " of " << c.vLekci);
    EXPECT_EQ(JenCastLekce(c.uhozy, c.vLekci), c.upozorneni);
    const THodnoceni h = Ohodnot(Stats(0, c.uhozy, c.uhozy, 60000), 15, QString(), c.vLekci);
    const std::string prvni = S(h.Radky.front().Text);
    EXPECT_EQ(prvni.rfind("Napsali jste", 0) == 0, c.upozorneni) << prvni;
    EXPECT_EQ(h.Radky.size(), c.upozorneni ? 4u : 3u);
  }
}

TEST(HodnoceniUpozorneni, WordingWithBothCounts) {
  for (int32_t cisloAkt : {15, -1}) {
    SCOPED_TRACE(cisloAkt);
    // The wording does not change between a lesson and an own file, and the warning line is not
    // bold.
    const THodnoceni h = Ohodnot(Stats(0, 189, 189, 60000), cisloAkt, QStringLiteral("/tmp/a.txt"), 200);
    EXPECT_EQ(S(h.Radky.front().Text),
              "Napsali jste asi jen část lekce, pouze 189 úhozů z 200 v lekci. Vaše hodnocení bude "
              "zkreslené!");
    EXPECT_FALSE(h.Radky.front().Tucne);
  }
}

TEST(HodnoceniTexty, NothingTyped) {
  // With nothing typed, 0 per mille is error grade 1, but speed 0 is grade 5. So going on is
  // denied, the absolute speed is highlighted, and 0 of 200 keystrokes still brings the warning.
  const THodnoceni h = Ohodnot(Stats(0, 0, 0, 0), 5, QString(), 200);
  EXPECT_EQ(S(h.EditKDoba), "00:00:00");
  EXPECT_EQ(S(h.EditKChyby), "0");
  EXPECT_EQ(S(h.EditKFrekvence), "0,0");
  EXPECT_EQ(S(h.EditKPocetUhozu), "0");
  EXPECT_EQ(S(h.EditKRychlost), "0");
  EXPECT_EQ(S(h.EditKAbsRychlost), "0");
  EXPECT_EQ(h.StupenChyb, 1);
  EXPECT_EQ(h.StupenRychlosti, 5);
  EXPECT_FALSE(h.KDalsiPovoleno);
  EXPECT_FALSE(h.ZvyraznitFrekvenci);
  EXPECT_TRUE(h.ZvyraznitAbsRychlost);
  const std::vector<std::string> ocekavane = {
      "Napsali jste asi jen část lekce, pouze 0 úhozů z 200 v lekci. Vaše hodnocení bude zkreslené!",
      kChyby1,
      "Píšete hodně pomalu. Měli byste dosáhnout alespoň 50 úhozů za minutu.",
      kDopZopakujte,
  };
  EXPECT_EQ(Texty(h), ocekavane);
}

TEST(HodnoceniTexty, CaptionAndButtons) {
  const struct {
    int32_t cisloAkt;
    const char* soubor;
    const char* titulek;
    const char* kDalsi;
    const char* kOpakovat;
  } cases[] = {
      {1, "", "Konec lekce 1", "&Přejít k další lekci", "&Opakovat lekci"},
      {43, "", "Konec lekce 43", "&Přejít k další lekci", "&Opakovat lekci"},
      {44, "", "Konec lekce 44", "&Otevřít soubor", "&Opakovat lekci"},
      {-1, "/home/jana/texty/básně.txt", "Konec souboru /home/jana/texty/básně.txt", "&Otevřít soubor",
       "&Opakovat soubor"},
      {0, "", "Konec souboru ", "&Otevřít soubor", "&Opakovat soubor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cisloAkt);
    const THodnoceni h = Ohodnot(Stats(0, 100, 100, 60000), c.cisloAkt, QString::fromUtf8(c.soubor), 100);
    EXPECT_EQ(S(h.Titulek), c.titulek);
    EXPECT_EQ(S(h.TextKDalsi), c.kDalsi);
    EXPECT_EQ(S(h.TextKOpakovat), c.kOpakovat);
  }
}

TEST(HodnoceniTexty, LastLessonNoteOnlyWithGoodGrades) {
  // 195 correct keystrokes a minute beat 1.5 x 130.
  const THodnoceni dobre = Ohodnot(Stats(2, 200, 198, 60000), 44, QString(), 200);
  const std::vector<std::string> ocekavane = {
      kChyby1,
      "Vaše rychlost psaní je špičková vzhledem k lekci. Jen tak dál!",
      kPosledniLekce,
      kDopPrejit,
  };
  EXPECT_EQ(Texty(dobre), ocekavane);
  EXPECT_TRUE(dobre.KDalsiPovoleno);

  const THodnoceni pomale = Ohodnot(Stats(2, 200, 110, 60000), 44, QString(), 200);
  EXPECT_EQ(pomale.StupenRychlosti, 3);
  EXPECT_EQ(S(pomale.TextKDalsi), "&Otevřít soubor");
  for (const auto& t : Texty(pomale)) EXPECT_NE(t, kPosledniLekce);

  const THodnoceni predposledni = Ohodnot(Stats(2, 200, 198, 60000), 43, QString(), 200);
  for (const auto& t : Texty(predposledni)) EXPECT_NE(t, kPosledniLekce);
}

TEST(HodnoceniTexty, RecommendationBoldLastAndButtonState) {
  // Lesson 15, target 70, one minute, 1000 keystrokes with ch errors.
  const struct {
    int32_t ch, a;
    int32_t stupenChyb, stupenRychlosti;
    const char* doporuceni;
    bool povoleno;
  } cases[] = {
      {0, 70, 1, 2, kDopPrejit, true},     {15, 105, 2, 1, kDopPrejit, true},     {0, 69, 1, 3, kDopMohli, true},
      {15, 53, 2, 3, kDopMohli, true},     {0, 52, 1, 4, kDopPredcasny, true},    {25, 105, 3, 1, kDopPredcasny, true},
      {25, 35, 3, 4, kDopPredcasny, true}, {35, 105, 4, 1, kDopZopakujte, false}, {41, 105, 5, 1, kDopZopakujte, false},
      {0, 34, 1, 5, kDopZopakujte, false}, {25, 34, 3, 5, kDopZopakujte, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ch << " errors, A " << c.a);
    const THodnoceni h = Ohodnot(Stats(c.ch, 1000, c.a, 60000), 15, QString(), 1000);
    EXPECT_EQ(h.StupenChyb, c.stupenChyb);
    EXPECT_EQ(h.StupenRychlosti, c.stupenRychlosti);
    EXPECT_EQ(h.KDalsiPovoleno, c.povoleno);
    ASSERT_EQ(h.Radky.size(), 3u);
    EXPECT_EQ(S(h.Radky.back().Text), c.doporuceni);
    // Only the recommendation, the last line, is bold; the loop below checks that every other line
    // is not.
    EXPECT_TRUE(h.Radky.back().Tucne);
    for (size_t i = 0; i + 1 < h.Radky.size(); ++i) EXPECT_FALSE(h.Radky[i].Tucne) << i;
  }
}

}  // namespace
