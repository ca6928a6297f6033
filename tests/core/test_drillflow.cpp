/*
 * Tests the drill's decision functions without any window. PoKlavese decides what Enter, Down or
 * Up does on the current line and moves the lesson's line number. OdpovedZVysledku maps the
 * end-of-text dialog's result to an answer, and PoOdpovedi turns that answer into the next step,
 * possibly loading the next lesson from the program folder. Zastavit and Pokracovat give the stop
 * or continue state with its status and menu texts. The key tests run under a manual clock; the
 * answer tests point the program folder at a temporary directory that holds a lesson file only
 * when a case asks for one.
 */
#include "core/drill/DrillFlow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "core/drill/TypingState.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"

namespace {

// A text of three lines, on line `radek`, with `vozik` characters typed and
// `chyby` errors on the line.
struct Text {
  LEKCE lekce;
  RadekPsani line;
  TTypingStats stats{};
  ChybneZnaky chyby;

  // Steps the three-line lesson `radek` times with DalsiRadek, so CisloRadku ends at `radek` and r
  // holds that line: radek 2 gives "cd". The line and total error counters both start at `chyby`.
  Text(int radek, int vozik, int chyby) {
    lekce.Radky = {"ab", "cd", "ef"};
    lekce.UhozuVLekci = 9;
    lekce.CisloAkt = 5;
    std::string r;
    for (int i = 0; i < radek; ++i) lekce.DalsiRadek(r);
    line.NastavPredlohu(r);
    line.Vozik = vozik;
    stats.ChRadek = chyby;
    stats.ChCelkem = chyby;
  }
};

struct KrokPripad {
  const char* nazev;
  KlavesaRadku klavesa;
  int radek, vozik, chyby;
  bool stop;
  int32_t errIsRep;
  KrokRadku::Co co;
  std::string novyRadek;  // shown, when a line is
  int32_t cisloPotom;
};

void PrintTo(const KrokPripad& p, std::ostream* os) { *os << p.nazev; }

class LineFlow : public ::testing::TestWithParam<KrokPripad> {
 protected:
  tick::ManualClockScope clock_{0};
};

TEST_P(LineFlow, KeyLeadsWhereTheDrillSays) {
  const KrokPripad& p = GetParam();
  Text t(p.radek, p.vozik, p.chyby);
  t.line.Stop = p.stop;
  TOptionsRec o;
  o.ErrRep = 1;
  o.ErrIsRep = p.errIsRep;

  // With ErrRep 1 and ErrIsRep on, one error on a finished line still goes on but two repeat it.
  // The cases show this; ErrIsRep 0 goes on even with two errors.
  const KrokRadku k = PoKlavese(p.klavesa, t.line, {t.stats, t.chyby, 0}, t.lekce, o);
  EXPECT_EQ(k.co, p.co);
  EXPECT_EQ(k.radek, p.novyRadek);
  EXPECT_EQ(t.lekce.CisloRadku, p.cisloPotom);
  // An early Enter counts an error; a new line starts with clean line
  // counters while the totals stay.
  const int32_t chyba = k.co == KrokRadku::Co::Chyba ? 1 : 0;
  // For example, TooManyErrorsRepeatTheLine starts with 2 errors and ends as Radek, so ChRadek
  // drops to 0 while ChCelkem stays 2. EnterInsideTheLineIsAnError starts at 0 and leaves both at
  // 1.
  EXPECT_EQ(t.stats.ChRadek, k.co == KrokRadku::Co::Radek ? 0 : p.chyby + chyba);
  EXPECT_EQ(t.stats.ChCelkem, p.chyby + chyba);
}

using K = KlavesaRadku;
using C = KrokRadku::Co;

// Fields in order: name, key, starting line (1 to 3 are ab, cd, ef), carriage position, line
// errors, stopped, ErrIsRep, expected step, line shown, and CisloRadku afterwards. A repeated line
// is shown again with its number unchanged, as when the last line with 5 errors shows ef again at
// 3.
INSTANTIATE_TEST_SUITE_P(
    DrillFlow, LineFlow,
    ::testing::Values(KrokPripad{"EnterInsideTheLineIsAnError", K::Enter, 2, 1, 0, false, 1, C::Chyba, "", 2},
                      KrokPripad{"EnterAtTheEndTakesTheNextLine", K::Enter, 2, 2, 0, false, 1, C::Radek, "ef", 3},
                      KrokPripad{"ErrorsUpToTheLimitGoOn", K::Enter, 2, 2, 1, false, 1, C::Radek, "ef", 3},
                      KrokPripad{"TooManyErrorsRepeatTheLine", K::Enter, 2, 2, 2, false, 1, C::Radek, "cd", 2},
                      KrokPripad{"RepetitionOffGoesOn", K::Enter, 2, 2, 2, false, 0, C::Radek, "ef", 3},
                      KrokPripad{"LastLineDoneEndsTheText", K::Enter, 3, 2, 0, false, 1, C::KonecTextu, "", 3},
                      KrokPripad{"LastLineWithTooManyErrorsComesAgain", K::Enter, 3, 2, 5, false, 1, C::Radek, "ef", 3},
                      KrokPripad{"EnterWhileStoppedDoesNothing", K::Enter, 2, 2, 0, true, 1, C::Nic, "", 2},
                      KrokPripad{"DownTakesTheNextLine", K::Dolu, 2, 1, 1, false, 1, C::Radek, "ef", 3},
                      KrokPripad{"DownWorksWhileStopped", K::Dolu, 1, 0, 0, true, 1, C::Radek, "cd", 2},
                      KrokPripad{"DownOnTheLastLineDoesNothing", K::Dolu, 3, 0, 0, false, 1, C::Nic, "", 3},
                      KrokPripad{"UpTakesTheLineBefore", K::Nahoru, 2, 1, 1, false, 1, C::Radek, "ab", 1},
                      KrokPripad{"UpOnTheFirstLineDoesNothing", K::Nahoru, 1, 0, 0, false, 1, C::Nic, "", 1}),
    [](const ::testing::TestParamInfo<KrokPripad>& i) { return std::string(i.param.nazev); });

// ------------------------------------------------------- report answers

TEST(ReportAnswer, DialogResultsMapToAnswersAndAnythingElseIsClosed) {
  // Only 2, 3, 4 and 6 give Zavreno, Konec, Opakovat and Dalsi; every other value listed, the
  // negative one included, gives Zavreno.
  const std::vector<std::pair<int, OdpovedKonce>> tabulka{
      {2, OdpovedKonce::Zavreno}, {3, OdpovedKonce::Konec},   {4, OdpovedKonce::Opakovat}, {6, OdpovedKonce::Dalsi},
      {0, OdpovedKonce::Zavreno}, {1, OdpovedKonce::Zavreno}, {5, OdpovedKonce::Zavreno},  {-1, OdpovedKonce::Zavreno},
  };
  for (const auto& [vysledek, odpoved] : tabulka) EXPECT_EQ(OdpovedZVysledku(vysledek), odpoved) << vysledek;
}

struct OdpovedPripad {
  const char* nazev;
  int32_t cisloAkt;  // -1 an own file
  OdpovedKonce odpoved;
  bool souborDalsi;  // the lesson file of the next lesson exists
  PoKonci::Co co;
  int32_t cisloPotom;
  const char* hlaseni;  // problem shown, "" none; %1 the program folder
};

void PrintTo(const OdpovedPripad& p, std::ostream* os) { *os << p.nazev; }

class ReportAnswerLeadsOn : public ::testing::TestWithParam<OdpovedPripad> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // ProgramDir() now names the temporary folder, so the lesson file is found only when a case
    // writes it.
    SetProgramDirForTests(dir_.path());
  }
  void TearDown() override { SetProgramDirForTests(QString()); }

  QTemporaryDir dir_;
};

TEST_P(ReportAnswerLeadsOn, ToWhatTheAnswerAndTheTextAsk) {
  const OdpovedPripad& p = GetParam();
  if (p.souborDalsi) {
    // The file holds only lesson 06. Going on from lesson 5 loads it, while going on from lesson 6
    // finds no lesson 7.
    QFile f(dir_.path() + QStringLiteral("/ZEKOCA.DAT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("$LEKCE:06\nSesta\nfff jjj\nfj fj\n\n");
  }
  Text t(3, 2, 0);
  t.lekce.CisloAkt = p.cisloAkt;
  t.lekce.Cislo = p.cisloAkt;
  t.lekce.QWERTZ = true;
  // A copy to show that a step which loads nothing, or fails to load, leaves the lines, line
  // number and keystroke count alone.
  const LEKCE predtim = t.lekce;

  const PoKonci po = PoOdpovedi(p.odpoved, t.lekce);
  EXPECT_EQ(po.co, p.co);
  EXPECT_EQ(t.lekce.CisloAkt, p.cisloPotom);
  if (*p.hlaseni) {
    ASSERT_TRUE(po.hlaseni);
    EXPECT_EQ(po.hlaseni->druh, Hlaseni::Druh::Chyba);
    // %1 stands for ProgramDir(), placed directly before the file name in the expected message.
    EXPECT_EQ(po.hlaseni->text, QString::fromUtf8(p.hlaseni).replace(QStringLiteral("%1"), ProgramDir()));
  } else {
    EXPECT_FALSE(po.hlaseni);
  }
  if (po.co == PoKonci::Co::NovyText) {
    // The title line "Sesta" and the trailing blank line do not become lines to type, and typing
    // starts before the first line.
    EXPECT_EQ(t.lekce.Radky, (std::vector<std::string>{"fff jjj", "fj fj"}));
    EXPECT_EQ(t.lekce.CisloRadku, 0);
  } else {
    // Nothing loaded, or a failed load: the finished text stays on its line.
    EXPECT_EQ(t.lekce.Radky, predtim.Radky);
    EXPECT_EQ(t.lekce.CisloRadku, predtim.CisloRadku);
    EXPECT_EQ(t.lekce.UhozuPred, predtim.UhozuPred);
  }
}

using O = OdpovedKonce;
using P = PoKonci::Co;

// Lesson 44 and an own file (-1) offer a file choice instead of loading anything. Closing the
// dialog counts as repeating. A missing lesson file, or a lesson missing from it, keeps the
// finished text and reports an error.
INSTANTIATE_TEST_SUITE_P(
    DrillFlow, ReportAnswerLeadsOn,
    ::testing::Values(
        OdpovedPripad{"LessonGoOnLoadsTheNext", 5, O::Dalsi, true, P::NovyText, 6, ""},
        OdpovedPripad{"LessonRepeat", 5, O::Opakovat, true, P::ZnovuOdZacatku, 5, ""},
        OdpovedPripad{"LessonClosedCountsAsRepeat", 5, O::Zavreno, true, P::ZnovuOdZacatku, 5, ""},
        OdpovedPripad{"LessonQuit", 5, O::Konec, true, P::Zavrit, 5, ""},
        OdpovedPripad{"LastLessonGoOnChoosesAFile", 44, O::Dalsi, true, P::VybratSoubor, 44, ""},
        OdpovedPripad{"LastLessonRepeat", 44, O::Opakovat, true, P::ZnovuOdZacatku, 44, ""},
        OdpovedPripad{"OwnFileGoOnChoosesAFile", -1, O::Dalsi, true, P::VybratSoubor, -1, ""},
        OdpovedPripad{"OwnFileQuit", -1, O::Konec, true, P::Zavrit, -1, ""},
        OdpovedPripad{"NextLessonMissingKeepsTheText", 5, O::Dalsi, false, P::Zustat, 5,
                      "Instalace programu je asi neúplná či poškozená, protože chybí soubor lekcí: %1ZEKOCA.DAT"},
        OdpovedPripad{"NextLessonNotInTheFileKeepsTheText", 6, O::Dalsi, true, P::Zustat, 6,
                      "Instalace programu je asi neúplná či poškozená, protože v souborech lekcí chybí lekce 7"}),
    [](const ::testing::TestParamInfo<OdpovedPripad>& i) { return std::string(i.param.nazev); });

// ------------------------------------------------------- stop and continue

TEST(StopAndContinue, StateAndTexts) {
  // The flag says whether there is a text to go on with. True offers F9 to continue; false asks
  // for a lesson.
  const StavPsani stop = Zastavit(true);
  EXPECT_TRUE(stop.stop);
  EXPECT_EQ(stop.status, QStringLiteral("# STOP - stiskněte F9"));
  EXPECT_EQ(stop.pokracovatNabidnut, true);
  // The toggle says what it does now: continue.
  EXPECT_EQ(stop.menuText, QStringLiteral("&Start/Stop psaní (pokračovat)"));
  EXPECT_FALSE(stop.vybratLekci);

  EXPECT_EQ(Zastavit(false).status, QStringLiteral("# STOP - zvolte lekci!"));

  // Continuing with a text clears the stop and flips the menu toggle to interrupting.
  const StavPsani dal = Pokracovat(true);
  EXPECT_FALSE(dal.stop);
  EXPECT_EQ(dal.status, QStringLiteral("* PSANÍ"));
  EXPECT_EQ(dal.pokracovatNabidnut, false);
  EXPECT_EQ(dal.menuText, QStringLiteral("&Start/Stop psaní (přerušit)"));
  EXPECT_EQ(dal.menuNapoveda, QStringLiteral("Pozastavit dočasně psaní"));
  EXPECT_FALSE(dal.vybratLekci);

  // Nothing to type: stays stopped and asks for a lesson.
  const StavPsani bezTextu = Pokracovat(false);
  EXPECT_TRUE(bezTextu.stop);
  EXPECT_EQ(bezTextu.status, QStringLiteral("# STOP - zvolte lekci!"));
  EXPECT_FALSE(bezTextu.pokracovatNabidnut);
  EXPECT_EQ(bezTextu.menuText, QStringLiteral("&Start/Stop psaní (pokračovat)"));
  EXPECT_EQ(bezTextu.menuNapoveda, QStringLiteral("Pokračovat v psaní lekce či souboru"));
  EXPECT_TRUE(bezTextu.vybratLekci);
}

}  // namespace
