#include "core/drill/Psani.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include <string>
#include <vector>

#include "core/platform/Cp1250.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProgramDir.h"
#include "core/settings/WorkState.h"
#include "tests/support/PsaniFixture.h"

// The drill engine alone, on state of its own: keys, lines, stop and
// continue, texts and the record of a finished text.

namespace {

// The whole of lesson 1 typed through the engine alone: two wrong keys that
// bring the first line again, a wrong key taken back with Backspace on the
// second, the rest right, and the record of the text as the report shows it.
TEST_F(PsaniTest, ABuiltInLessonTypedToItsEndGivesTheRecordTheReportShows) {
  const Odezva nacteno = psani.NactiLekci(1, true);
  ASSERT_TRUE(nacteno.novyText);
  ASSERT_FALSE(nacteno.hlaseni);
  ASSERT_TRUE(nacteno.uvod);
  EXPECT_EQ(nacteno.uvod->titulek, QStringLiteral(" lekce 1 (QWERTZ)"));
  const std::vector<std::string> radky(lekce.Radky.begin(), lekce.Radky.end());
  ASSERT_GE(radky.size(), 3u);
  ASSERT_TRUE(psani.Stop());
  psani.Pokracuj();

  int32_t uhozy = 0;
  auto napis = [&](const std::string& r) {
    Pis(cp1250::ToQString(r));
    uhozy += static_cast<int32_t>(r.size());
  };
  // Line 1: two wrong keys while the carriage waits, then the line: 2 > 1
  // error allowed, so the same line comes again.
  Pis(QStringLiteral("xx"));
  uhozy += 2;
  napis(radky[0]);
  Odezva o = Enter();
  ++uhozy;
  EXPECT_EQ(lekce.CisloRadku, 1);
  ASSERT_TRUE(o.radek);
  EXPECT_EQ(o.radek->cislo, QStringLiteral("1"));
  EXPECT_TRUE(o.bunky.vse);
  napis(radky[0]);
  Enter();
  ++uhozy;
  ASSERT_EQ(lekce.CisloRadku, 2);
  // Line 2: its first key, a wrong one, Backspace, then the rest of the
  // line: the Backspace took back only the wrong key.
  Pis(cp1250::ToQString(radky[1].substr(0, 1)) + QStringLiteral("#"));
  Zpet();
  uhozy += 3;
  EXPECT_EQ(psani.Radek().Vozik, 1);
  napis(radky[1].substr(1));
  Enter();
  ++uhozy;
  EXPECT_EQ(lekce.CisloRadku, 3);  // one error is within the limit
  for (std::size_t i = 2; i < radky.size(); ++i) {
    napis(radky[i]);
    o = Enter();
    ++uhozy;
  }

  ASSERT_TRUE(o.konecTextu);
  EXPECT_TRUE(psani.Stop());
  EXPECT_EQ(o.stav, QStringLiteral("# STOP - stiskněte F9"));
  const VysledekTextu& v = *o.konecTextu;
  EXPECT_EQ(v.druh, VysledekTextu::Druh::Lekce);
  EXPECT_EQ(v.cisloLekce, 1);
  EXPECT_TRUE(v.qwertz);
  EXPECT_EQ(v.uhozy, uhozy);
  EXPECT_EQ(v.chyby, 3);
  EXPECT_EQ(v.spravne, uhozy - 4);  // Backspace is neither right nor wrong
  EXPECT_EQ(v.ms, uhozy * 100);
  EXPECT_EQ(v.uhozuVTextu, lekce.UhozuVLekci);
  EXPECT_EQ(v.chybneZnaky.Pocet(static_cast<unsigned char>(radky[0][0])), 2);
  EXPECT_EQ(v.chybneZnaky.Pocet(static_cast<unsigned char>(radky[1][1])), 1);

  // The report's figures are those of the record.
  const THodnoceni& h = v.hodnoceni;
  EXPECT_EQ(h.EditKPocetUhozu, QString::number(uhozy));
  EXPECT_EQ(h.EditKChyby, QStringLiteral("3"));
  EXPECT_EQ(h.FrekvenceChyb, 3000 / uhozy);
  EXPECT_EQ(h.EditKDoba, FormatDoby(uhozy * 100));
  EXPECT_EQ(h.RychlostZdanliva, RychlostZaMinutu(uhozy, MinutyZMs(uhozy * 100)));
  EXPECT_EQ(h.RychlostAbsolutni, RychlostZaMinutu(uhozy - 4, MinutyZMs(uhozy * 100)));
  EXPECT_EQ(h.CilovaRychlost, 50);
  EXPECT_EQ(h.Titulek, QStringLiteral("Konec lekce 1"));
  // The report names the most mistyped characters.
  EXPECT_TRUE(std::any_of(h.Radky.begin(), h.Radky.end(),
                          [](const THodnoceniRadek& r) { return r.Text.startsWith(QStringLiteral("Nejvíce chyb")); }));
  // The finished text's errors become those the practice draws on.
  EXPECT_EQ(posledni.Pocet(static_cast<unsigned char>(radky[0][0])), 2);

  // Going on loads lesson 2, stopped, with nothing counted yet.
  const Odezva dal = psani.PoOdpovedi(OdpovedKonce::Dalsi);
  EXPECT_TRUE(dal.novyText);
  EXPECT_EQ(lekce.CisloAkt, 2);
  EXPECT_EQ(stats.UhozyCelkem, 0);
  EXPECT_TRUE(chyby.Prazdne());
  EXPECT_EQ(dal.dale, Dale::Nic);
}

TEST_F(PsaniTest, RepetitionFollowsTheLimit) {
  struct Case {
    int errRep, errIsRep, chyb, radekPotom;
  } cases[] = {{1, 1, 1, 2}, {1, 1, 2, 1}, {0, 1, 1, 1}, {0, 1, 0, 2}, {1, 0, 5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ErrRep " << c.errRep << ", ErrIsRep " << c.errIsRep << ", " << c.chyb);
    volby.ErrRep = c.errRep;
    volby.ErrIsRep = c.errIsRep;
    Text({"ab", "cd"});
    psani.Pokracuj();
    for (int i = 0; i < c.chyb; ++i) Pis(QStringLiteral("#"));
    Pis(QStringLiteral("ab"));
    const Odezva o = Enter();
    EXPECT_EQ(lekce.CisloRadku, c.radekPotom);
    ASSERT_TRUE(o.chyby);
    EXPECT_EQ(o.chyby->radek, QStringLiteral("0"));  // the new line starts clean
    EXPECT_EQ(o.chyby->celkem, QString::number(c.chyb));
  }
}

// What a key answers: the cells to draw, the signal and the fields.
TEST_F(PsaniTest, AKeyAnswersWithItsCellsSignalAndFields) {
  volby.ErrorBeep = true;
  Text({W("Řeka")});
  // Stopped: the key is the drill's, but nothing happens.
  Odezva o = Pis(QStringLiteral("R"));
  EXPECT_TRUE(o.pouzito);
  EXPECT_TRUE(o.bunky.Nic());
  EXPECT_EQ(stats.UhozyCelkem, 0);

  psani.Pokracuj();
  o = Pis(QString::fromUtf8("Ř"));
  EXPECT_EQ(o.bunky.napsana, 0);
  EXPECT_TRUE(o.bunky.vozik);
  EXPECT_EQ(o.bunky.predloha, (std::array<int8_t, 2>{0, 1}));
  EXPECT_FALSE(o.chybovyZvuk);
  ASSERT_TRUE(o.chyby && o.rychlost);
  EXPECT_EQ(o.rychlost->doba, QStringLiteral("0:00"));

  // A wrong key: the carriage waits, the signal sounds, the line's errors
  // are highlighted once they exceed the limit.
  o = Pis(QStringLiteral("x"));
  EXPECT_EQ(o.bunky.napsana, 1);
  EXPECT_FALSE(o.bunky.vozik);
  EXPECT_TRUE(o.chybovyZvuk);
  EXPECT_FALSE(o.chyby->zvyraznitRadek);
  o = Pis(QString(QChar(0x2603)));  // no Windows-1250 byte: a keystroke, and wrong
  EXPECT_TRUE(o.chybovyZvuk);
  EXPECT_TRUE(o.chyby->zvyraznitRadek);
  EXPECT_EQ(o.chyby->frekvence, QStringLiteral("66,6"));  // 2 of 3
  EXPECT_EQ(psani.Radek().Napsano[1], RadekPsani::BezKodu);

  // Controls are not the drill's: Tab, Escape, Delete, C1 controls.
  for (char32_t c : {U'\t', U'\x1b', U'\x7f', U'\x85'}) EXPECT_FALSE(psani.Znak(c).pouzito) << int(c);
  EXPECT_EQ(stats.UhozyCelkem, 3);

  // Backspace (as a key or as the character 8) first blanks the wrong cell
  // the carriage waits on, then steps back and blanks the cell it steps to.
  o = Zpet();
  EXPECT_EQ(o.bunky.smazane, (std::array<int8_t, 2>{ZmenaBunek::Zadna, 1}));
  EXPECT_FALSE(o.bunky.vozik);
  EXPECT_EQ(o.bunky.predloha, (std::array<int8_t, 2>{ZmenaBunek::Zadna, ZmenaBunek::Zadna}));
  EXPECT_EQ(psani.Radek().Vozik, 1);
  o = psani.Znak(8);
  EXPECT_EQ(o.bunky.smazane, (std::array<int8_t, 2>{ZmenaBunek::Zadna, 0}));
  EXPECT_TRUE(o.bunky.vozik);
  EXPECT_EQ(o.bunky.predloha, (std::array<int8_t, 2>{1, 0}));
  EXPECT_EQ(stats.UhozyCelkem, 5);
}

TEST_F(PsaniTest, BackspaceFromTheLastPositionErasesThatCellToo) {
  volby.MoveOnError = true;
  Text({std::string(69, 'm')});
  psani.Pokracuj();
  Pis(QString(70, QLatin1Char('m')));
  ASSERT_EQ(psani.Radek().Vozik, 69);
  const Odezva o = Zpet();
  EXPECT_EQ(o.bunky.smazane, (std::array<int8_t, 2>{69, 68}));
}

TEST_F(PsaniTest, UpAndDownMoveBetweenLinesEvenStoppedAndAreLeftAloneAtTheEnds) {
  Text({"ab", "cd"});
  Odezva o = Klavesa(KlavesaRadku::Nahoru);
  EXPECT_FALSE(o.pouzito);
  o = Klavesa(KlavesaRadku::Dolu);
  EXPECT_TRUE(o.pouzito);
  EXPECT_EQ(lekce.CisloRadku, 2);
  EXPECT_EQ(o.radek->cislo, QStringLiteral("2"));
  EXPECT_FALSE(Klavesa(KlavesaRadku::Dolu).pouzito);
  // Enter while stopped is the drill's and counts nothing.
  EXPECT_TRUE(Enter().pouzito);
  EXPECT_EQ(stats.UhozyCelkem, 0);
  // An early Enter is an error with its signal.
  volby.ErrorBeep = true;
  psani.Pokracuj();
  Pis(QStringLiteral("c"));
  o = Enter();
  EXPECT_TRUE(o.chybovyZvuk);
  EXPECT_EQ(o.chyby->radek, QStringLiteral("1"));
  EXPECT_EQ(lekce.CisloRadku, 2);
}

TEST_F(PsaniTest, StopBlinksAndContinueStartsTheNextIntervalNow) {
  Text({"abcdef"});
  Odezva o = psani.Tik();
  EXPECT_EQ(o.stav, QStringLiteral("  STOP - stiskněte F9"));
  EXPECT_EQ(psani.Tik().stav, QStringLiteral("# STOP - stiskněte F9"));
  EXPECT_FALSE(o.rychlost);  // stopped: nothing to measure on the screen

  clock.Advance(60000);  // a long pause is no writing time
  o = psani.Pokracuj();
  EXPECT_EQ(o.stav, QStringLiteral("* PSANÍ"));
  ASSERT_TRUE(o.prikazy);
  EXPECT_EQ(o.prikazy->pokracovatNabidnut, false);
  EXPECT_EQ(o.prikazy->menuText, QStringLiteral("&Start/Stop psaní (přerušit)"));
  Pis(QStringLiteral("ab"));
  EXPECT_EQ(stats.MsCelkem, 200);
  EXPECT_FALSE(psani.Tik().rychlost);  // within the second
  clock.Advance(4000);
  o = psani.Tik();
  ASSERT_TRUE(o.rychlost);
  EXPECT_EQ(o.rychlost->doba, QStringLiteral("0:04"));
  EXPECT_FALSE(o.stav);  // typing: no blinking
  EXPECT_EQ(psani.ZastavNeboPokracuj().stav, QStringLiteral("# STOP - stiskněte F9"));
  EXPECT_EQ(psani.ZastavNeboPokracuj().stav, QStringLiteral("* PSANÍ"));
}

// Typing left running while the learner walks away: after the options' idle
// time the tick stops typing as F8 does, and the absence is no writing time.
// The clock ticks every second as the window's timer does.
TEST_F(PsaniTest, APauseWithoutAKeyStopsTypingAndIsNotMeasured) {
  struct Case {
    const char* name;
    bool idleStop;
    int32_t idleSeconds;
    uint32_t pauseMs;
    bool stops;
  };
  const Case cases[] = {
      {"just short of the limit", true, 30, 29000, false},
      {"at the limit", true, 30, 30000, true},
      {"a shorter limit", true, 5, 6000, true},
      {"the option off", false, 30, 20 * 60000, false},
      {"a limit below the range is held at its end", true, 0, 4000, false},
      {"a limit above the range is held at its end", true, 100000, 600000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    volby.IdleStop = c.idleStop;
    volby.IdleSeconds = c.idleSeconds;
    Text({"abcdef"});
    psani.Pokracuj();
    Pis(QStringLiteral("ab"));
    ASSERT_EQ(stats.MsCelkem, 200);

    Odezva o;
    bool zastaveno = false;
    for (uint32_t t = 0; t < c.pauseMs; t += 1000) {
      clock.Advance(1000);
      o = psani.Tik();
      if (psani.Stop() && !zastaveno) {
        zastaveno = true;
        // What F8 shows, and the time field without the absence.
        EXPECT_EQ(o.stav, QStringLiteral("# STOP - stiskněte F9"));
        ASSERT_TRUE(o.prikazy);
        EXPECT_EQ(o.prikazy->pokracovatNabidnut, true);
        ASSERT_TRUE(o.rychlost);
        EXPECT_EQ(o.rychlost->doba, QStringLiteral("0:00"));
      }
    }
    EXPECT_EQ(psani.Stop(), c.stops);
    EXPECT_EQ(zastaveno, c.stops);

    if (c.stops) psani.Pokracuj();
    Pis(QStringLiteral("c"));
    EXPECT_EQ(stats.MsCelkem, c.stops ? 300 : static_cast<int32_t>(300 + c.pauseMs));
    EXPECT_EQ(stats.UhozyOK, 3);
  }
}

TEST_F(PsaniTest, LeavingTheWindowStopsTypingWhenTheOptionSaysSo) {
  Text({"abc"});
  for (bool autoStop : {false, true}) {
    volby.AutoStop = autoStop;
    psani.Pokracuj();
    const Odezva o = psani.OknoOpusteno();
    EXPECT_EQ(psani.Stop(), autoStop);
    EXPECT_EQ(o.stav.has_value(), autoStop);
  }
}

TEST_F(PsaniTest, ContinueWithNothingToTypeAsksForALesson) {
  lekce.Vymaz();
  const Odezva o = psani.Pokracuj();
  EXPECT_TRUE(psani.Stop());
  EXPECT_EQ(o.stav, QStringLiteral("# STOP - zvolte lekci!"));
  EXPECT_EQ(o.dale, Dale::VybratLekci);
}

TEST_F(PsaniTest, TheCaptionSaysWhatIsLoaded) {
  lekce.QWERTZ = true;
  EXPECT_EQ(Text({"a"}, 12).uvod->titulek, QStringLiteral(" lekce 12 (QWERTZ)"));
  lekce.QWERTZ = false;
  EXPECT_EQ(psani.ZacniText().uvod->titulek, QStringLiteral(" lekce 12 (QWERTY)"));
  lekce.CisloAkt = -1;
  lekce.AktSoubor = QStringLiteral("/tmp/můj.txt");
  EXPECT_EQ(psani.ZacniText().uvod->titulek, QString::fromUtf8(" soubor: /tmp/můj.txt"));
  lekce.CisloAkt = 0;
  const Odezva o = psani.ZacniText();
  EXPECT_EQ(o.uvod->titulek, QString());
  EXPECT_EQ(o.uvod->uloha, QStringLiteral("Nadpis"));
  EXPECT_FALSE(o.uvod->qwertz);
}

TEST_F(PsaniTest, AFailedLoadKeepsTheTextInProgressAndSaysWhy) {
  Text({"ab", "cd"});
  psani.Pokracuj();
  Pis(QStringLiteral("a"));
  const Odezva o = psani.NactiSoubor(QStringLiteral("/nonexistent/own.txt"));
  EXPECT_FALSE(o.novyText);
  ASSERT_TRUE(o.hlaseni);
  EXPECT_EQ(o.hlaseni->druh, Hlaseni::Druh::Chyba);
  EXPECT_EQ(lekce.Radky, (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(stats.UhozyCelkem, 1);
  EXPECT_FALSE(psani.Stop());
}

TEST_F(PsaniTest, StartingOverZeroesTheTextAndKeepsItsErrorsForThePractice) {
  Text({"ab", "cd"});
  posledni.Zapocti('q');
  psani.Pokracuj();
  Pis(QStringLiteral("xab"));
  Enter();
  const Odezva o = psani.ZnovuOdZacatku();
  EXPECT_TRUE(psani.Stop());
  EXPECT_EQ(lekce.CisloRadku, 1);
  EXPECT_EQ(stats.UhozyCelkem, 0);
  EXPECT_TRUE(chyby.Prazdne());
  EXPECT_EQ(posledni.Pocet('a'), 1);
  EXPECT_EQ(posledni.Pocet('q'), 0);
  ASSERT_TRUE(o.rychlost);
  EXPECT_EQ(o.rychlost->doKonce, QStringLiteral("-?-"));
}

// The report's answers, on the last lesson and on an own text.
TEST_F(PsaniTest, TheAnswerToTheReportLeadsOn) {
  Text({"a"}, PocetLekci);
  EXPECT_EQ(psani.PoOdpovedi(OdpovedKonce::Dalsi).dale, Dale::VybratSoubor);
  EXPECT_EQ(psani.PoOdpovedi(OdpovedKonce::Konec).dale, Dale::ZavritProgram);
  psani.Pokracuj();
  Pis(QStringLiteral("a"));
  const Odezva znovu = psani.PoOdpovedi(OdpovedKonce::Zavreno);
  EXPECT_TRUE(znovu.novyText);
  EXPECT_EQ(stats.UhozyCelkem, 0);
  EXPECT_EQ(lekce.CisloRadku, 1);
}

// The practice of weak keys: nothing to practise, nothing taught to practise
// it with, a folder it cannot be saved in, and a practice that loads.
TEST_F(PsaniTest, PracticeOfWeakKeysLoadsOrSaysWhyNot) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  lekce.QWERTZ = true;
  lekce.NapsanaLekce = 3;
  Text({"jak"}, 3);

  Odezva o = psani.Procvicit(dir.path());
  ASSERT_TRUE(o.hlaseni);
  EXPECT_EQ(o.hlaseni->druh, Hlaseni::Druh::Info);
  EXPECT_EQ(o.hlaseni->text, QStringLiteral("Zatím nemáte žádné chyby, není co procvičovat."));

  posledni.Zapocti(Byte("ž"));  // not taught by lesson 3
  o = psani.Procvicit(dir.path());
  ASSERT_TRUE(o.hlaseni);
  EXPECT_TRUE(o.hlaseni->text.startsWith(QStringLiteral("Znaky, ve kterých chybujete")));

  // The errors of the text in progress come first, the line typed now too.
  psani.Pokracuj();
  Pis(QStringLiteral("xxj"));
  QFile blocker(dir.filePath(QStringLiteral("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  o = psani.Procvicit(dir.filePath(QStringLiteral("blocked")));
  ASSERT_TRUE(o.hlaseni);
  EXPECT_EQ(o.hlaseni->druh, Hlaseni::Druh::Chyba);
  EXPECT_FALSE(o.novyText);
  EXPECT_EQ(lekce.Radky, (std::vector<std::string>{"jak"}));

  o = psani.Procvicit(dir.path());
  EXPECT_FALSE(o.hlaseni);
  ASSERT_TRUE(o.novyText);
  EXPECT_TRUE(psani.Stop());
  EXPECT_EQ(lekce.CisloAkt, -1);
  EXPECT_EQ(lekce.AktSoubor, dir.filePath(QStringLiteral("Procviceni.txt")));
  EXPECT_EQ(lekce.UvodniRadek, W("Procvičení: j"));
  // The errors it was built from stay the reference for the next practice.
  EXPECT_TRUE(chyby.Prazdne());
  EXPECT_EQ(posledni.Pocet('j'), 2);
  EXPECT_EQ(posledni.Pocet(Byte("ž")), 0);
}

// The saved line is resumed with the statistics read, or the text starts
// afresh when it cannot be.
TEST_F(PsaniTest, RestoringResumesTheSavedLineWithItsStatisticsOrStartsAfresh) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const auto& [radek, navazuje] : std::vector<std::pair<int, bool>>{{3, true}, {999, false}}) {
    SCOPED_TRACE(radek);
    IniFile ini(dir.filePath(QStringLiteral("t.ini")).toStdString());
    TPozice p;
    p.CisloAkt = 2;
    p.CisloRadku = radek;
    ZapisPozici(p, &ini);
    stats.UhozyCelkem = 77;
    chyby.Zapocti('a');
    const Odezva o = psani.ObnovPozici(&ini);
    EXPECT_FALSE(o.hlaseni);
    EXPECT_EQ(lekce.CisloAkt, 2);
    EXPECT_EQ(lekce.CisloRadku, navazuje ? 3 : 1);
    EXPECT_EQ(stats.UhozyCelkem, navazuje ? 77 : 0);
    EXPECT_EQ(chyby.Prazdne(), !navazuje);
    EXPECT_TRUE(psani.Stop());
    chyby.Vymaz();
  }
}

}  // namespace
