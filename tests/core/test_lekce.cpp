/*
 * Checks the lesson store that hands out a lesson's lines one at a time and keeps running
 * keystroke counts as it moves. Each test loads lines with Nactena, moves with DalsiRadek,
 * PredchoziRadek, PrvniRadek and VyberRadek, and compares CisloRadku, UhozuPred and UhozuRadku
 * with sums that OcekavejPozici works out on its own. A line counts its length plus one for its
 * line end, so on line k UhozuPred sums the lines before k and UhozuRadku is line k alone. A
 * failing call must leave both the store and the caller's string as they were.
 */
#include "core/lessons/Lekce.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A store loaded with the given lines, as a loader leaves it: not started.
LEKCE Nactena(const RadkyTextu& radky) {
  LEKCE l;
  l.Radky = radky;
  l.UhozuVLekci = 0;
  // {"ab", "cde", "f"} gives 3 + 4 + 2 = 9.
  for (const auto& r : radky) l.UhozuVLekci += static_cast<int32_t>(r.size()) + 1;
  l.CisloAkt = 3;
  return l;
}

// The counts the store must hold on line k, worked out independently.
void OcekavejPozici(const LEKCE& l, int32_t k) {
  ASSERT_EQ(l.CisloRadku, k);
  int32_t pred = 0;
  for (int32_t i = 1; i < k; ++i) pred += static_cast<int32_t>(l.Radky[static_cast<size_t>(i - 1)].size()) + 1;
  EXPECT_EQ(l.UhozuPred, pred) << "line " << k;
  const int32_t radku = k == 0 ? 0 : static_cast<int32_t>(l.Radky[static_cast<size_t>(k - 1)].size()) + 1;
  EXPECT_EQ(l.UhozuRadku, radku) << "line " << k;
}

class LekceNavigace : public ::testing::Test {
 protected:
  // Every test gets a fresh three-line store, and radek starts as a sentinel that a failing call
  // must leave unchanged.
  LEKCE l = Nactena({"ab", "cde", "f"});
  std::string radek = "untouched";
};

TEST(LekceStav, ConstructionIsEmptyAndNavigationFails) {
  LEKCE l;
  EXPECT_TRUE(l.Radky.empty());
  EXPECT_TRUE(l.UvodniRadek.empty());
  EXPECT_TRUE(l.UzivSoubor.isEmpty());
  EXPECT_TRUE(l.AktSoubor.isEmpty());
  EXPECT_EQ(l.Cislo, 0);
  EXPECT_EQ(l.UlozenyRadek, 0);
  EXPECT_FALSE(l.QWERTZ);
  EXPECT_EQ(l.CisloAkt, 0);
  EXPECT_EQ(l.CisloRadku, 0);
  EXPECT_EQ(l.UhozuVLekci, 0);
  EXPECT_EQ(l.UhozuPred, 0);
  EXPECT_EQ(l.UhozuRadku, 0);

  // The sentinel shows that none of the failing calls writes radek.
  std::string radek = "untouched";
  EXPECT_FALSE(l.DalsiRadek(radek));
  EXPECT_FALSE(l.PrvniRadek(radek));
  EXPECT_FALSE(l.PredchoziRadek(radek));
  EXPECT_FALSE(l.VyberRadek(radek));
  EXPECT_EQ(radek, "untouched");
  EXPECT_EQ(l.CisloRadku, 0);
  EXPECT_EQ(l.UhozuPred, 0);
  EXPECT_EQ(l.UhozuRadku, 0);
  // A zero UhozuVLekci gives 0 rather than a division by zero.
  EXPECT_EQ(l.PodilHotovo(0), 0.0);
  EXPECT_EQ(l.PodilHotovo(5), 0.0);
  EXPECT_EQ(l.SpoctiUhozuPred(), 0);
  EXPECT_EQ(l.UhozuRadku, 0);
}

TEST(LekceStav, VymazKeepsHeadingLessonFileVariantAndSavedLine) {
  LEKCE l = Nactena({"ab", "cde"});
  l.UvodniRadek = "Nadpis";
  l.Cislo = 7;
  l.UzivSoubor = QStringLiteral("/tmp/a.txt");
  l.AktSoubor = QStringLiteral("/tmp/a.txt");
  // CisloAkt is set away from 0 so the check after Vymaz shows a reset, not an untouched value.
  l.CisloAkt = -1;
  l.UlozenyRadek = 5;
  l.QWERTZ = true;
  std::string radek;
  ASSERT_TRUE(l.DalsiRadek(radek));
  ASSERT_TRUE(l.DalsiRadek(radek));

  l.Vymaz();
  EXPECT_TRUE(l.Radky.empty());
  EXPECT_EQ(l.CisloAkt, 0);
  EXPECT_EQ(l.CisloRadku, 0);
  EXPECT_EQ(l.UhozuVLekci, 0);
  EXPECT_EQ(l.UhozuPred, 0);
  EXPECT_EQ(l.UhozuRadku, 0);
  EXPECT_TRUE(l.AktSoubor.isEmpty());
  EXPECT_EQ(l.UvodniRadek, "Nadpis");
  EXPECT_EQ(l.Cislo, 7);
  EXPECT_EQ(l.UzivSoubor, QStringLiteral("/tmp/a.txt"));
  EXPECT_EQ(l.UlozenyRadek, 5);
  EXPECT_TRUE(l.QWERTZ);
}

TEST_F(LekceNavigace, SteppingForwardCountsTheLinesLeft) {
  EXPECT_EQ(l.UhozuVLekci, 9);
  ASSERT_TRUE(l.DalsiRadek(radek));
  EXPECT_EQ(radek, "ab");
  EXPECT_EQ(l.CisloRadku, 1);
  EXPECT_EQ(l.UhozuPred, 0);
  EXPECT_EQ(l.UhozuRadku, 3);

  ASSERT_TRUE(l.DalsiRadek(radek));
  EXPECT_EQ(radek, "cde");
  EXPECT_EQ(l.CisloRadku, 2);
  EXPECT_EQ(l.UhozuPred, 3);
  EXPECT_EQ(l.UhozuRadku, 4);
  // PodilHotovo(p) here is (UhozuPred + p) / UhozuVLekci: (3 + 2) / 9.
  EXPECT_DOUBLE_EQ(l.PodilHotovo(2), 5.0 / 9.0);

  ASSERT_TRUE(l.DalsiRadek(radek));
  EXPECT_EQ(radek, "f");
  OcekavejPozici(l, 3);
}

TEST_F(LekceNavigace, StepBackFromLineTwoAndNoFurther) {
  ASSERT_TRUE(l.DalsiRadek(radek));
  ASSERT_TRUE(l.DalsiRadek(radek));
  ASSERT_TRUE(l.PredchoziRadek(radek));
  EXPECT_EQ(radek, "ab");
  EXPECT_EQ(l.CisloRadku, 1);
  EXPECT_EQ(l.UhozuPred, 0);
  EXPECT_EQ(l.UhozuRadku, 3);

  radek = "untouched";
  EXPECT_FALSE(l.PredchoziRadek(radek));
  EXPECT_EQ(radek, "untouched");
  EXPECT_EQ(l.CisloRadku, 1);
  EXPECT_EQ(l.UhozuPred, 0);
  EXPECT_EQ(l.UhozuRadku, 3);
}

TEST_F(LekceNavigace, NextOnLastLineFailsAndStays) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(l.DalsiRadek(radek));
  radek = "untouched";
  EXPECT_FALSE(l.DalsiRadek(radek));
  EXPECT_EQ(radek, "untouched");
  EXPECT_EQ(l.CisloRadku, 3);
  EXPECT_EQ(l.UhozuPred, 7);
  EXPECT_EQ(l.UhozuRadku, 2);
  // (7 + 1) / 9: the failed step did not move the base.
  EXPECT_DOUBLE_EQ(l.PodilHotovo(1), 8.0 / 9.0);
}

TEST_F(LekceNavigace, RecountMatchesSteppingThereForEveryLine) {
  // The restore sets the line before the wanted one and recounts; the next
  // step must then land exactly where stepping line by line would.
  for (int32_t cil = 1; cil <= 3; ++cil) {
    LEKCE krokem = Nactena(l.Radky);
    for (int32_t i = 0; i < cil; ++i) ASSERT_TRUE(krokem.DalsiRadek(radek));

    LEKCE obnovena = Nactena(l.Radky);
    obnovena.CisloRadku = cil - 1;
    const int32_t pred = obnovena.SpoctiUhozuPred();
    EXPECT_EQ(pred, obnovena.UhozuPred);
    OcekavejPozici(obnovena, cil - 1);
    ASSERT_TRUE(obnovena.DalsiRadek(radek));
    EXPECT_EQ(obnovena.CisloRadku, krokem.CisloRadku);
    EXPECT_EQ(obnovena.UhozuPred, krokem.UhozuPred) << "line " << cil;
    EXPECT_EQ(obnovena.UhozuRadku, krokem.UhozuRadku) << "line " << cil;
  }
  l.CisloRadku = 2;
  EXPECT_EQ(l.SpoctiUhozuPred(), 3);
  EXPECT_EQ(l.UhozuRadku, 4);
  ASSERT_TRUE(l.DalsiRadek(radek));
  EXPECT_EQ(l.CisloRadku, 3);
  EXPECT_EQ(l.UhozuPred, 7);
}

TEST_F(LekceNavigace, ShareDoneIsZeroBeforeTheFirstLine) {
  // Before the first line the share is 0 whatever p is, so p alone never counts.
  for (int p : {0, 1, 5, 69}) EXPECT_EQ(l.PodilHotovo(p), 0.0) << p;
  ASSERT_TRUE(l.DalsiRadek(radek));
  EXPECT_DOUBLE_EQ(l.PodilHotovo(0), 0.0);
  EXPECT_DOUBLE_EQ(l.PodilHotovo(2), 2.0 / 9.0);
  l.UhozuVLekci = 0;
  EXPECT_EQ(l.PodilHotovo(2), 0.0);
}

TEST_F(LekceNavigace, FirstLineFromLineThreeStartsOver) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(l.DalsiRadek(radek));
  ASSERT_TRUE(l.PrvniRadek(radek));
  EXPECT_EQ(radek, "ab");
  EXPECT_EQ(l.CisloRadku, 1);
  EXPECT_EQ(l.UhozuPred, 0);
  EXPECT_EQ(l.UhozuRadku, 3);
}

TEST_F(LekceNavigace, SelectGivesTheCurrentLineAgain) {
  radek = "untouched";
  EXPECT_FALSE(l.VyberRadek(radek));  // not started
  EXPECT_EQ(radek, "untouched");
  ASSERT_TRUE(l.DalsiRadek(radek));
  ASSERT_TRUE(l.DalsiRadek(radek));
  radek.clear();
  ASSERT_TRUE(l.VyberRadek(radek));
  EXPECT_EQ(radek, "cde");
  OcekavejPozici(l, 2);
}

TEST(LekceInvarianty, AWalkUpAndDownKeepsTheCounts) {
  LEKCE l = Nactena({"jedna", "x", "tri slova tu", "ctyri", "pet"});
  std::string radek;
  // 'D' next, 'P' previous, 'V' select, 'F' first; several steps run past
  // either end on purpose.
  const std::string kroky = "DDDPPPPDDDDDDDVPFDDDPVDDD";
  // ocekavany models the line the store should be on, following the same rules the fixture tests
  // check one at a time.
  int32_t ocekavany = 0;
  const int32_t pocet = static_cast<int32_t>(l.Radky.size());
  for (char k : kroky) {
    bool ok = false;
    switch (k) {
      case 'D':
        ok = l.DalsiRadek(radek);
        EXPECT_EQ(ok, ocekavany < pocet);
        if (ok) ++ocekavany;
        break;
      case 'P':
        ok = l.PredchoziRadek(radek);
        EXPECT_EQ(ok, ocekavany > 1);
        if (ok) --ocekavany;
        break;
      case 'V':
        ok = l.VyberRadek(radek);
        EXPECT_EQ(ok, ocekavany >= 1);
        break;
      case 'F':
        ok = l.PrvniRadek(radek);
        EXPECT_TRUE(ok);
        ocekavany = 1;
        break;
    }
    // radek is checked only after a success, since a failed call leaves the previous line in it.
    if (ok) {
      EXPECT_EQ(radek, l.Radky[static_cast<size_t>(ocekavany - 1)]) << k;
    }
    OcekavejPozici(l, ocekavany);
    EXPECT_GE(l.UhozuPred, 0);
  }
}

}  // namespace
