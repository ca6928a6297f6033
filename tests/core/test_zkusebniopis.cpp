#include "core/exam/ZkusebniOpis.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include <string>
#include <vector>

#include "core/drill/TypingState.h"
#include "core/lessons/Lekce.h"
#include "core/platform/ProgramDir.h"
#include "core/settings/Options.h"

// A copy test run on the drill engine, on the test's own state: its clock,
// its counting of gross keystrokes and errors, its line flow and its end.

namespace {

constexpr uint32_t kTriMinuty = 3 * 60000;

class ZkusebniOpisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    volby.ErrorBeep = false;
    volby.MoveOnError = false;  // the test's own rules must override these
    volby.ErrIsRep = 1;
    volby.ErrRep = 0;
  }

  // A practice test of three minutes on our own lines, started with F9.
  Odezva Start(std::vector<std::string> radky) {
    TextOpisu t;
    t.nazev = "Zkusebni text";
    t.radky = std::move(radky);
    const Odezva o = opis.Nacti(UrovenOpisu::Cvicny3, t);
    psani().Pokracuj();
    return o;
  }
  Psani& psani() { return opis.Engine(); }
  // Each key 200 ms after the one before; the last answer.
  Odezva Pis(const char* text) {
    Odezva o;
    for (const char* c = text; *c; ++c) {
      clock.Advance(200);
      o = psani().Znak(static_cast<unsigned char>(*c));
    }
    return o;
  }
  Odezva Enter() {
    clock.Advance(200);
    return psani().Klavesa(KlavesaRadku::Enter);
  }
  const StavOpisu& stav() { return *psani().Opis(); }

  tick::ManualClockScope clock{50000};
  TOptionsRec volby;
  ZkusebniOpis opis{volby};
};

TEST_F(ZkusebniOpisTest, StartsStoppedAtTheFirstLineWithTheFullTimeShown) {
  TextOpisu t;
  t.nazev = "Text";
  t.radky = {"abc", "def"};
  const Odezva o = opis.Nacti(UrovenOpisu::Cvicny3, t);
  EXPECT_TRUE(psani().JeOpis());
  EXPECT_TRUE(psani().Stop());
  EXPECT_TRUE(o.novyText);
  ASSERT_TRUE(o.rychlost && o.radek && o.uvod);
  EXPECT_EQ(o.rychlost->doKonce, QStringLiteral("3:00"));
  EXPECT_EQ(o.radek->cislo, QStringLiteral("0"));  // lines typed, not the line's number
  EXPECT_EQ(o.radek->pocet, QStringLiteral("2"));
  EXPECT_EQ(o.uvod->titulek, QStringLiteral(" – zkušební opis, cvičný (3 minuty)"));
  // F9 alone does not start the clock: a minute later the time is all there.
  psani().Pokracuj();
  clock.Advance(60000);
  EXPECT_EQ(psani().Rychlost().doKonce, QStringLiteral("3:00"));
  EXPECT_FALSE(psani().Tik().konecOpisu);
}

// The countdown rounds up to whole seconds: it reads 0:00 only at the end.
TEST_F(ZkusebniOpisTest, TheTimeLeftCountsDownFromTheFirstKey) {
  Start({"abcdef"});
  Pis("a");
  const struct {
    uint32_t poPrvnim;
    const char* zbyva;
  } pripady[] = {{0, "3:00"}, {1, "3:00"}, {1000, "2:59"}, {1001, "2:59"}, {2000, "2:58"}, {kTriMinuty - 1, "0:01"}};
  for (const auto& p : pripady) {
    clock.Set(50000 + 200 + p.poPrvnim);
    EXPECT_EQ(psani().Rychlost().doKonce, QString::fromLatin1(p.zbyva)) << p.poPrvnim;
  }
}

TEST_F(ZkusebniOpisTest, AtTheEndOfTheTimeTheTestEndsAndLaterKeysCountForNothing) {
  Start({"abcdefghij", "klmnopqrst"});
  Pis("abc");  // the clock starts at the first of them
  const uint32_t zacatek = 50000 + 200;
  clock.Set(zacatek + kTriMinuty - 1);
  EXPECT_FALSE(psani().Znak(U'd').konecOpisu);  // the last millisecond still counts
  EXPECT_EQ(stav().hrube, 4);

  clock.Set(zacatek + kTriMinuty);
  const Odezva konec = psani().Znak(U'x');
  ASSERT_TRUE(konec.konecOpisu);
  EXPECT_TRUE(psani().Stop());
  const VysledekOpisu& v = konec.konecOpisu->vysledek;
  EXPECT_EQ(v.hrubeUhozy, 4);  // the late key is not among them
  EXPECT_EQ(v.chyby, 0);
  EXPECT_EQ(v.milisekundy, kTriMinuty);
  EXPECT_EQ(v.uroven, UrovenOpisu::Cvicny3);
  EXPECT_EQ(konec.konecOpisu->zaznam.druh, VysledekTextu::Druh::Opis);
  EXPECT_EQ(konec.konecOpisu->zaznam.uhozy, 4);
  EXPECT_EQ(konec.konecOpisu->zaznam.soubor, QStringLiteral("Zkusebni text"));

  // Nothing after the end counts or ends the test a second time, and F9
  // does not open it again.
  for (const Odezva& o : {psani().Znak(U'e'), psani().Backspace(), psani().Klavesa(KlavesaRadku::Enter), psani().Tik(),
                          psani().Pokracuj()}) {
    EXPECT_FALSE(o.konecOpisu);
    EXPECT_FALSE(o.chyby);
  }
  EXPECT_TRUE(psani().Stop());
  EXPECT_EQ(stav().hrube, 4);
  EXPECT_EQ(psani().Statistika().UhozyCelkem, 4);
}

TEST_F(ZkusebniOpisTest, TheTickEndsTheTestWhenNoKeyComes) {
  Start({"abcdefghij"});
  Pis("abx");
  clock.Advance(kTriMinuty);
  const Odezva o = psani().Tik();
  ASSERT_TRUE(o.konecOpisu);
  EXPECT_EQ(o.konecOpisu->vysledek.hrubeUhozy, 3);
  EXPECT_EQ(o.konecOpisu->vysledek.chyby, 1);
  // 3 - 10 x 1 is below 0: no net keystrokes.
  EXPECT_EQ(o.konecOpisu->vysledek.cisteUhozy, 0);
  ASSERT_TRUE(o.rychlost);
  EXPECT_EQ(o.rychlost->doKonce, QStringLiteral("0:00"));
}

// Wrong keys move the carriage on and are one error each; Enter before the
// line end is one error for the rest and the next line comes; a line with
// errors is never given again, whatever the learner's options say.
TEST_F(ZkusebniOpisTest, LinesFlowOnWithTheirErrorsCounted) {
  Start({"abcdef", "ghij", "klm"});
  Pis("axc");
  EXPECT_EQ(psani().Radek().Vozik, 3);
  Odezva o = Enter();  // "def" missing
  ASSERT_TRUE(o.radek);
  EXPECT_EQ(o.radek->cislo, QStringLiteral("1"));
  EXPECT_EQ(std::string(psani().Radek().Predloha, 4), "ghij");
  EXPECT_EQ(psani().Statistika().ChCelkem, 2);
  EXPECT_EQ(stav().hrube, 4);

  Pis("ghij");
  Enter();
  EXPECT_EQ(std::string(psani().Radek().Predloha, 3), "klm");
  EXPECT_EQ(psani().Statistika().ChCelkem, 2);  // Enter at the line end is right
  EXPECT_EQ(stav().hrube, 9);
  EXPECT_EQ(stav().radku, 2);

  // Up and Down are not the test's: left to the window, nothing moves.
  for (KlavesaRadku k : {KlavesaRadku::Nahoru, KlavesaRadku::Dolu}) {
    EXPECT_FALSE(psani().Klavesa(k).pouzito);
    EXPECT_EQ(std::string(psani().Radek().Predloha, 3), "klm");
  }
}

TEST_F(ZkusebniOpisTest, BackspaceCorrectsWhatIsShownButTakesNoErrorBack) {
  Start({"abcdef"});
  Pis("ax");
  clock.Advance(200);
  psani().Backspace();
  EXPECT_EQ(psani().Radek().Vozik, 1);
  EXPECT_EQ(psani().Radek().Napsano[1], ' ');
  Pis("b");
  EXPECT_EQ(psani().Statistika().ChCelkem, 1);
  EXPECT_EQ(stav().hrube, 3);  // a, x, b: Backspace is no character typed
}

TEST_F(ZkusebniOpisTest, ATextShorterThanTheTimeEndsWithItsLastLineOverTheTimeUsed) {
  Start({"ab", "cd"});
  Pis("ab");
  Enter();
  Pis("cd");
  const Odezva o = Enter();
  ASSERT_TRUE(o.konecOpisu);
  const VysledekOpisu& v = o.konecOpisu->vysledek;
  EXPECT_EQ(v.hrubeUhozy, 6);
  EXPECT_EQ(v.chyby, 0);
  EXPECT_EQ(v.milisekundy, 5 * 200);  // from the first key to the last Enter
  EXPECT_EQ(v.cistychZaMinutuDesetin, 6 * 600000 / 1000);
  EXPECT_TRUE(psani().Stop());
}

// Pausing is not allowed once the clock runs: F8 and F10 are refused, and
// leaving the window makes the window ask rather than stop.
TEST_F(ZkusebniOpisTest, ARunningTestCannotBePaused) {
  Start({"abcdef"});
  // Before the first key the test has not begun: it may stop.
  psani().Zastav();
  EXPECT_TRUE(psani().Stop());
  psani().Pokracuj();

  Pis("a");
  for (Odezva o : {psani().Zastav(), psani().ZastavNeboPokracuj()}) {
    EXPECT_FALSE(o.stav);
    EXPECT_FALSE(psani().Stop());
  }
  const Odezva o = psani().OknoOpusteno();
  EXPECT_EQ(o.dale, Dale::OpustitOpis);
  EXPECT_FALSE(psani().Stop());
  EXPECT_FALSE(Pis("b").konecOpisu);
  EXPECT_EQ(stav().hrube, 2);

  // Nor does a long wait without a key stop it, though the learner's idle
  // pause is on.
  ASSERT_TRUE(opis.Volby().IdleStop);
  clock.Advance(60000);
  psani().Tik();
  EXPECT_FALSE(psani().Stop());
  EXPECT_EQ(stav().hrube, 2);
}

// The test works on its own store and counters: the learner's lesson,
// statistics and options are as they were after a test.
TEST_F(ZkusebniOpisTest, LeavesTheLearnersStateAsItWas) {
  const TTypingStats stats = TypingStats;
  const std::vector<std::string> radky(AktLekce.Radky.begin(), AktLekce.Radky.end());
  const int32_t radek = AktLekce.CisloRadku;
  const TOptionsRec volbyPred = OptionsRec;
  ZkusebniOpis jiny{OptionsRec};
  TextOpisu t;
  t.nazev = "T";
  t.radky = {"ab"};
  jiny.Nacti(UrovenOpisu::Zakladni, t);
  jiny.Engine().Pokracuj();
  clock.Advance(100);
  jiny.Engine().Znak(U'x');
  clock.Advance(100);
  EXPECT_TRUE(jiny.Engine().Klavesa(KlavesaRadku::Enter).konecOpisu);
  EXPECT_EQ(std::memcmp(&stats, &TypingStats, sizeof stats), 0);
  EXPECT_EQ(AktLekce.Radky, radky);
  EXPECT_EQ(AktLekce.CisloRadku, radek);
  EXPECT_EQ(OptionsRec, volbyPred);
  EXPECT_TRUE(jiny.Volby().MoveOnError);
}

TEST(ZkusebniOpisTexty, TheProgramsTextAndAnOwnFileBecomeTests) {
  SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
  const NacteniOpisu texty = NactiOpisy();
  SetProgramDirForTests(QString());
  ASSERT_TRUE(texty) << texty.hlaseni->text.toStdString();
  tick::ManualClockScope clock{1000};
  ZkusebniOpis opis{TOptionsRec{}};
  Odezva o = opis.Nacti(UrovenOpisu::Zakladni, texty.texty.at(0));
  EXPECT_TRUE(opis.Engine().JeOpis());
  EXPECT_EQ(opis.Engine().Lekce().Radky, texty.texty.at(0).radky);
  ASSERT_TRUE(o.rychlost);
  EXPECT_EQ(o.rychlost->doKonce, QStringLiteral("10:00"));

  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("muj.txt"));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Nadpis\r\nprvni radek\r\ndruhy radek\r\n");
  f.close();
  ZkusebniOpis vlastni{TOptionsRec{}};
  o = vlastni.NactiVlastniOpis(UrovenOpisu::Mistrovska, soubor);
  EXPECT_FALSE(o.hlaseni);
  EXPECT_TRUE(vlastni.Engine().JeOpis());
  EXPECT_EQ(vlastni.NazevTextu(), QStringLiteral("muj.txt"));
  EXPECT_EQ(vlastni.Engine().Lekce().Radky.size(), 2u);

  // A file that is not there: no test, and the reason names the file.
  ZkusebniOpis chybi{TOptionsRec{}};
  o = chybi.NactiVlastniOpis(UrovenOpisu::Zakladni, dir.filePath(QStringLiteral("neni.txt")));
  EXPECT_FALSE(chybi.Engine().JeOpis());
  ASSERT_TRUE(o.hlaseni);
  EXPECT_TRUE(o.hlaseni->text.contains(QStringLiteral("neni.txt")));
}

TEST(SpusteniOpisu, ReadsTheLevelAndTheTextOrSaysWhatIsWrong) {
  const struct {
    QStringList argumenty;
    std::optional<UrovenOpisu> uroven;
    int cislo;
    const char* chyba;  // a part of the message, or nullptr for none
  } pripady[] = {
      {{}, std::nullopt, 0, nullptr},
      {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, std::nullopt, 0, nullptr},
      {{QStringLiteral("--opis=zakladni")}, UrovenOpisu::Zakladni, 0, nullptr},
      {{QStringLiteral("--opis=zvysena"), QStringLiteral("--text=8")}, UrovenOpisu::Zvysena, 8, nullptr},
      {{QStringLiteral("--text=1"), QStringLiteral("--opis=mistrovska")}, UrovenOpisu::Mistrovska, 1, nullptr},
      {{QStringLiteral("--opis=cvicny3")}, UrovenOpisu::Cvicny3, 0, nullptr},
      {{QStringLiteral("--opis=cvicny5")}, UrovenOpisu::Cvicny5, 0, nullptr},
      {{QStringLiteral("--opis=Zakladni")}, std::nullopt, 0, "„Zakladni“"},
      {{QStringLiteral("--opis=základní")}, std::nullopt, 0, "„základní“"},
      {{QStringLiteral("--opis")}, std::nullopt, 0, "neznámá úroveň"},
      {{QStringLiteral("--opis=cvicny4")}, std::nullopt, 0, "zakladni, zvysena, mistrovska, cvicny3, cvicny5"},
      {{QStringLiteral("--opis=zakladni"), QStringLiteral("--text=0")}, UrovenOpisu::Zakladni, 0, "„0“"},
      {{QStringLiteral("--opis=zakladni"), QStringLiteral("--text=-3")}, UrovenOpisu::Zakladni, 0, "„-3“"},
      {{QStringLiteral("--opis=zakladni"), QStringLiteral("--text=dva")}, UrovenOpisu::Zakladni, 0, "„dva“"},
      {{QStringLiteral("--opis=zakladni"), QStringLiteral("--text")}, UrovenOpisu::Zakladni, 0, "není číslo"},
      {{QStringLiteral("--text=2")}, std::nullopt, 2, "jen spolu s volbou --opis"},
  };
  for (const auto& p : pripady) {
    const QStringList argumenty = QStringList{QStringLiteral("tastovka")} + p.argumenty;
    const SpusteniOpisu s = CtiSpusteniOpisu(argumenty);
    const std::string jak = argumenty.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(s.chyba.isEmpty(), p.chyba == nullptr) << jak << ": " << s.chyba.toStdString();
    if (p.chyba) {
      EXPECT_TRUE(s.chyba.contains(QString::fromUtf8(p.chyba))) << jak << ": " << s.chyba.toStdString();
      continue;
    }
    EXPECT_EQ(s.uroven, p.uroven) << jak;
    EXPECT_EQ(s.cisloTextu, p.cislo) << jak;
  }
}

TEST(SpusteniOpisu, TheTextNumberMustNameAText) {
  EXPECT_TRUE(OverCisloTextu(0, 8).isEmpty());  // at random
  EXPECT_TRUE(OverCisloTextu(8, 8).isEmpty());
  EXPECT_TRUE(OverCisloTextu(9, 8).contains(QStringLiteral("od 1 do 8")));
  for (int i = 0; i < 50; ++i) {
    const int n = NahodneCisloTextu(8);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 8);
  }
}

}  // namespace
