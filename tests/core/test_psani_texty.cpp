#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "core/drill/Psani.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniFile.h"
#include "core/settings/WorkState.h"
#include "tests/support/PsaniFixture.h"

// The drill's texts across starts over, restarts and the practice of weak
// keys: what the learner typed is neither lost nor misjudged.

namespace {

// Errors typed into lesson 5 are still there to practise after the text was
// started over or left for another lesson.
TEST_F(PsaniTest, TheErrorsOfATextLeftUnfinishedStayForThePractice) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::function<Odezva()> leave[] = {[this] { return psani.ZnovuOdZacatku(); },
                                           [this] { return psani.NactiLekci(4, true); }};
  for (const auto& left : leave) {
    posledni.Vymaz();
    ASSERT_TRUE(psani.NactiLekci(5, true).novyText);
    lekce.NapsanaLekce = 5;
    psani.Pokracuj();
    Pis(QStringLiteral("xx"));  // the line starts with f
    ASSERT_EQ(chyby.Pocet('f'), 2);
    ASSERT_TRUE(left().novyText);
    const Odezva o = psani.Procvicit(dir.path());
    EXPECT_FALSE(o.hlaseni) << o.hlaseni->text.toStdString();
    EXPECT_TRUE(o.novyText);
    EXPECT_EQ(lekce.UvodniRadek, W("Procvičení: f"));
  }
}

// The practice takes its words from the lessons typed to the end of a line,
// not from a lesson only opened.
TEST_F(PsaniTest, APracticeTakesOnlyTheLessonsTyped) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  lekce.NapsanaLekce = 5;
  ASSERT_TRUE(psani.NactiLekci(20, true).novyText);   // opened, nothing typed
  for (int i = 0; i < 3; ++i) posledni.Zapocti('e');  // e comes with lesson 6
  Odezva o = psani.Procvicit(dir.path());
  ASSERT_TRUE(o.hlaseni);
  EXPECT_FALSE(o.novyText);
  EXPECT_EQ(lekce.CisloAkt, 20);

  ASSERT_TRUE(psani.NactiLekci(6, true).novyText);
  psani.Pokracuj();
  Pis(cp1250::ToQString(lekce.Radky[0]));
  EXPECT_EQ(lekce.NapsanaLekce, 5);  // not before the line is ended
  Enter();
  EXPECT_EQ(lekce.NapsanaLekce, 6);
  psani.NactiLekci(7, true);
  EXPECT_EQ(lekce.NapsanaLekce, 6);
  o = psani.Procvicit(dir.path());
  EXPECT_FALSE(o.hlaseni);
  EXPECT_TRUE(o.novyText);
  EXPECT_EQ(lekce.UvodniRadek, W("Procvičení: e"));
}

// A practice built at lesson 5 and typed without an error is graded against
// lesson 5's target, not the own files' one, and leads back to lesson 5.
TEST_F(PsaniTest, APracticeIsGradedAsItsLessonAndLeadsBackToIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    int msNaUhoz;
    int stupen;
  } cases[] = {{500, 1}, {3000, 5}};  // 120 and 20 keystrokes a minute
  for (const auto& c : cases) {
    SCOPED_TRACE(c.msNaUhoz);
    posledni.Vymaz();
    ASSERT_TRUE(psani.NactiLekci(5, true).novyText);
    lekce.NapsanaLekce = 5;
    posledni.Zapocti('f');
    ASSERT_TRUE(psani.Procvicit(dir.path()).novyText);
    psani.Pokracuj();
    const std::vector<std::string> radky(lekce.Radky.begin(), lekce.Radky.end());
    Odezva o;
    for (const std::string& r : radky) {
      for (char32_t ch : cp1250::ToQString(r).toUcs4()) {
        clock.Advance(c.msNaUhoz);
        psani.Znak(ch);
      }
      clock.Advance(c.msNaUhoz);
      o = psani.Klavesa(KlavesaRadku::Enter);
    }
    ASSERT_TRUE(o.konecTextu);
    const THodnoceni& h = o.konecTextu->hodnoceni;
    EXPECT_EQ(o.konecTextu->druh, VysledekTextu::Druh::Procviceni);
    EXPECT_EQ(h.CilovaRychlost, CilovaRychlostLekce(5));
    EXPECT_EQ(h.StupenRychlosti, c.stupen);
    for (const THodnoceniRadek& r : h.Radky)
      EXPECT_FALSE(r.Text.contains(QStringLiteral("vlastních"))) << r.Text.toStdString();
    EXPECT_EQ(h.TextKDalsi, QStringLiteral("&Zpět k lekci 5"));
    EXPECT_TRUE(h.KDalsiPovoleno);

    const Odezva zpet = psani.PoOdpovedi(OdpovedKonce::Dalsi);
    EXPECT_TRUE(zpet.novyText);
    EXPECT_EQ(zpet.dale, Dale::Nic);
    EXPECT_EQ(lekce.CisloAkt, 5);
    EXPECT_EQ(lekce.CisloRadku, 1);
  }
}

// An own file that is not there at start (renamed, on a disk not mounted) or
// no longer loads is named, and its saved line and statistics are written
// back untouched until another text is loaded.
TEST_F(PsaniTest, AnOwnFileThatDoesNotLoadAtStartKeepsItsPositionAndStatistics) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString binary = dir.filePath(QStringLiteral("obrazek.txt"));
  QFile f(binary);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  f.close();
  for (const QString& soubor : {dir.filePath(QStringLiteral("odpojeny.txt")), binary}) {
    SCOPED_TRACE(soubor.toStdString());
    IniFile ini(dir.filePath(QStringLiteral("t.ini")).toStdString());
    TPozice p;
    p.CisloAkt = -1;
    p.UzivSoubor = soubor;
    p.CisloRadku = 3;
    ZapisPozici(p, &ini);
    stats.UhozyCelkem = 77;
    chyby.Zapocti('a');

    const Odezva o = psani.ObnovPozici(&ini);
    ASSERT_TRUE(o.hlaseni);
    EXPECT_TRUE(o.hlaseni->text.contains(soubor)) << o.hlaseni->text.toStdString();
    ASSERT_TRUE(o.uvod);
    EXPECT_TRUE(o.uvod->uloha.contains(QFileInfo(soubor).fileName()));
    EXPECT_EQ(stats.UhozyCelkem, 77);
    EXPECT_EQ(chyby.Pocet('a'), 1);

    IniFile out(dir.filePath(QStringLiteral("out.ini")).toStdString());
    lekce.UlozPozici(&out);
    UlozStatistiku(stats, &out);
    const TPozice held = CtiPozici(&out);
    EXPECT_EQ(held.CisloAkt, -1);
    EXPECT_EQ(held.CisloRadku, 3);
    EXPECT_EQ(held.UzivSoubor, soubor);
    EXPECT_EQ(out.ReadInteger("Statistika", "UhozyCelkem", 0), 77);

    // Another text chosen: the held position gives way.
    ASSERT_TRUE(psani.NactiLekci(2, true).novyText);
    lekce.UlozPozici(&out);
    EXPECT_EQ(CtiPozici(&out).CisloAkt, 2);
    EXPECT_EQ(CtiPozici(&out).CisloRadku, 1);
    chyby.Vymaz();
  }
}

// What an own file's content made the reader change is told when the learner
// chooses the file, not again on every start that restores it.
TEST_F(PsaniTest, ANoticeAboutAnOwnFileIsGivenWhenChosenNotOnRestore) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString own = dir.filePath(QStringLiteral("uvozovky.txt"));
  QFile f(own);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QStringLiteral("Nadpis\n„Dobrý den“ – řekl.\n").toUtf8());
  f.close();

  const Odezva chosen = psani.NactiSoubor(own);
  ASSERT_TRUE(chosen.novyText);
  ASSERT_TRUE(chosen.hlaseni);
  EXPECT_EQ(chosen.hlaseni->druh, Hlaseni::Druh::Info);

  IniFile ini(dir.filePath(QStringLiteral("t.ini")).toStdString());
  lekce.UlozPozici(&ini);
  const Odezva restored = psani.ObnovPozici(&ini);
  EXPECT_FALSE(restored.hlaseni);
  EXPECT_EQ(lekce.CisloAkt, -1);
  EXPECT_EQ(lekce.AktSoubor, own);
}

}  // namespace
