#include "core/drill/Speed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/drill/TypingState.h"
#include "core/platform/Tick.h"

namespace {

// A reset at tick 0, as after loading a text and continuing.
class SpeedMeasure : public ::testing::Test {
 protected:
  void SetUp() override { NulujStatistiku(s, 0); }

  // A counted keystroke at the given tick; `ok` does what the key handler
  // does after measuring a correct key.
  void Keystroke(uint32_t at, bool ok = true) {
    clock_.Set(at);
    ZmerRychlost(s, at, true);
    if (ok) {
      ++s.UhozyOKRadek;
      ++s.UhozyOK;
    }
  }

  tick::ManualClockScope clock_{0};
  TTypingStats s{};
};

TEST_F(SpeedMeasure, FirstKeystrokeSecondKeystrokeAndTimerUpdate) {
  Keystroke(1000);
  EXPECT_EQ(s.RychlostMin, 0);
  EXPECT_EQ(s.RychlostMax, 0);
  EXPECT_EQ(s.RychlostPrumer, 0);
  EXPECT_EQ(s.RychlostAbsPrumer, 0);
  EXPECT_EQ(s.MsCelkem, 1000);
  EXPECT_EQ(s.MsRadek, 1000);
  EXPECT_EQ(s.MsMem[0], 1000);
  EXPECT_EQ(s.MsMemPocet, 1);
  EXPECT_EQ(s.UhozyCelkem, 1);
  EXPECT_EQ(s.UhozyRadek, 1);
  EXPECT_EQ(s.TickPosledni, 1000u);

  Keystroke(1200);
  EXPECT_EQ(s.RychlostMin, 60);
  EXPECT_EQ(s.RychlostMax, 300);
  EXPECT_EQ(s.RychlostPrumer, 100);
  EXPECT_EQ(s.RychlostAbsPrumer, 50);  // the second keystroke is not yet in UhozyOK
  EXPECT_EQ(s.MsCelkem, 1200);
  EXPECT_EQ(s.MsMem[0], 200);
  EXPECT_EQ(s.MsMem[1], 1000);
  EXPECT_EQ(s.MsMemPocet, 2);

  // A timer update lets the open interval grow but closes nothing.
  clock_.Set(5200);
  ZmerRychlost(s, tick::Now(), false);
  EXPECT_EQ(s.MsAktualni, 4000);
  EXPECT_EQ(s.RychlostMin, 15);
  EXPECT_EQ(s.RychlostMax, 300);
  EXPECT_EQ(s.RychlostPrumer, 34);     // 3 x 60000 / 5200, truncated
  EXPECT_EQ(s.RychlostAbsPrumer, 23);  // 2 x 60000 / 5200, truncated
  EXPECT_EQ(FormatDobaPsani(s.MsCelkem + s.MsAktualni), QStringLiteral("0:05"));
  EXPECT_EQ(s.UhozyCelkem, 2);
  EXPECT_EQ(s.MsCelkem, 1200);
  EXPECT_EQ(s.MsMemPocet, 2);
  EXPECT_EQ(s.TickPosledni, 1200u);

  // The next keystroke closes the whole interval since the last keystroke.
  Keystroke(5300);
  EXPECT_EQ(s.MsAktualni, 0);
  EXPECT_EQ(s.MsMem[0], 4100);
  EXPECT_EQ(s.MsCelkem, 5300);
  EXPECT_EQ(s.MsRadek, 5300);
}

TEST_F(SpeedMeasure, LineTimeRestartsWithTheLineButTotalsGoOn) {
  Keystroke(1000);
  NulujRadek(s);
  Keystroke(1500);
  EXPECT_EQ(s.MsRadek, 500);
  EXPECT_EQ(s.MsCelkem, 1500);
  EXPECT_EQ(s.UhozyRadek, 1);
  EXPECT_EQ(s.UhozyCelkem, 2);
}

// The tick did not pass the stamp: the interval is 0, never a wrapped
// difference of four billion.
TEST_F(SpeedMeasure, IntervalIsZeroWhenTheTickDidNotAdvance) {
  struct Case {
    const char* name;
    uint32_t stamp;
    uint32_t now;
  };
  for (const Case& c : std::vector<Case>{{"same tick", 7000, 7000}, {"counter wrapped", 0xFFFFFF00u, 0x100u}}) {
    SCOPED_TRACE(c.name);
    NulujStatistiku(s, 0);
    s.MsMem[0] = 500;
    s.MsMemPocet = 1;
    s.MsCelkem = 500;
    s.TickPosledni = c.stamp;

    clock_.Set(c.now);
    ZmerRychlost(s, tick::Now(), false);
    EXPECT_EQ(s.MsAktualni, 0);

    ZmerRychlost(s, tick::Now(), true);
    EXPECT_EQ(s.MsMem[0], 0);
    EXPECT_EQ(s.MsMem[1], 500);
    EXPECT_EQ(s.MsCelkem, 500);
    EXPECT_EQ(s.TickPosledni, c.now);
    // A zero interval is the shortest one: no maximum speed can be given,
    // neither now nor while it is kept.
    EXPECT_EQ(s.RychlostMax, 0);
    EXPECT_EQ(s.RychlostMin, 120);
    clock_.Set(c.now + 300);
    ZmerRychlost(s, tick::Now(), true);
    EXPECT_EQ(s.RychlostMax, 0);
    EXPECT_EQ(s.MsMem[0], 300);
  }
}

// Intervals of 10, 20, 30 ... ms: the history keeps the newest 32, the
// minimum and maximum look at all of them and the new one, the average only
// at the new one and the nine newest kept.
TEST_F(SpeedMeasure, HistoryKeepsTheNewest32) {
  uint32_t t = 0;
  for (int i = 1; i <= 32; ++i) Keystroke(t += 10 * i);
  ASSERT_EQ(s.MsMemPocet, 32);
  EXPECT_EQ(s.MsMem[0], 320);
  EXPECT_EQ(s.MsMem[31], 10);

  Keystroke(t += 330);
  EXPECT_EQ(s.RychlostMax, 6000);  // 10 ms was still kept
  EXPECT_EQ(s.RychlostMin, 181);   // 60000 / 330
  EXPECT_EQ(s.MsMemPocet, 32);
  EXPECT_EQ(s.MsMem[0], 330);
  EXPECT_EQ(s.MsMem[31], 20);

  Keystroke(t += 340);
  EXPECT_EQ(s.RychlostMax, 3000);    // the 10 ms interval fell out
  EXPECT_EQ(s.RychlostPrumer, 203);  // 10 x 60000 / (340 + 330 + ... + 250)
  EXPECT_EQ(s.MsMemPocet, 32);
}

TEST(SpeedFormat, ErrorFrequency) {
  struct Case {
    int32_t chyby, uhozy, desetiny;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{3, 8, 375, "37,5"},
                                         {1, 3, 333, "33,3"},
                                         {2, 3, 666, "66,6"},  // truncated, not rounded
                                         {0, 0, 0, "0,0"},
                                         {4, 0, 0, "0,0"},
                                         {0, 17, 0, "0,0"},
                                         {9, 9, 1000, "100,0"}}) {
    SCOPED_TRACE(testing::Message() << c.chyby << " / " << c.uhozy);
    const int32_t f = FrekvenceChyb(c.chyby, c.uhozy);
    EXPECT_EQ(f, c.desetiny);
    EXPECT_EQ(FormatDesetiny(f), QString::fromLatin1(c.text));
  }
}

TEST(SpeedFormat, WritingTime) {
  struct Case {
    int32_t ms;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{0, "0:00"},
                                         {999, "0:00"},
                                         {5200, "0:05"},
                                         {59999, "0:59"},
                                         {60000, "1:00"},
                                         {(75 * 60 + 3) * 1000 + 999, "75:03"}}) {
    EXPECT_EQ(FormatDobaPsani(c.ms), QString::fromLatin1(c.text)) << c.ms;
  }
}

TEST(SpeedFormat, EstimateOfTheTimeLeft) {
  struct Case {
    double podil;
    int32_t ms;
    int32_t uhozy;
    const char* text;
  };
  const std::vector<Case> cases{
      {0.25, 60000, 99, "-?-"},                               // too few keystrokes to go by
      {0.25, 60000, 100, "3"},                                // rest 180000 ms
      {0.001, 60000, 500, "-?-"},                             // too little of the text done
      {0.0, 60000, 500, "-?-"},   {0.5, 60000, 100, "1:00"},  // rest 60000 ms
      {0.5, 61000, 100, "1:10"},                              // seconds go up to tens
      {0.5, 118000, 100, "2:00"}, {0.5, 119000, 100, "2:00"},
      {0.5, 120000, 100, "2"},                              // from 120 s whole minutes
      {0.5, 149000, 100, "2"},    {0.5, 150000, 100, "3"},  // minutes rounded half up
      {0.5, 499, 100, "0:00"},                              // seconds rounded half up
      {0.5, 500, 100, "0:10"},    {1.0, 60000, 100, "0:00"},
      {2.0, 60000, 100, "0:00"},  // past the end: nothing left, not negative
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatOdhad(c.podil, c.ms, c.uhozy), QString::fromLatin1(c.text))
        << "fraction " << c.podil << ", " << c.ms << " ms, " << c.uhozy << " keystrokes";
  }
}

TEST(SpeedFormat, GaugeStaysWithinItsScale) {
  EXPECT_EQ(PoziceUkazatele(250, 200), 200);
  EXPECT_EQ(PoziceUkazatele(200, 200), 200);
  EXPECT_EQ(PoziceUkazatele(150, 200), 150);
  EXPECT_EQ(PoziceUkazatele(-5, 200), 0);
  EXPECT_EQ(PoziceUkazatele(450, 400), 400);
}

TEST(SpeedFormat, LineErrorsHighlightedAboveTheRepetitionLimit) {
  struct Case {
    int32_t errIsRep, errRep, chRadek;
    bool zvyraznit;
  };
  for (const Case& c : std::vector<Case>{
           {1, 1, 1, false}, {1, 1, 2, true}, {1, 0, 0, false}, {1, 0, 1, true}, {0, 1, 2, false}, {0, 0, 50, false}}) {
    TOptionsRec o;
    o.ErrIsRep = c.errIsRep;
    o.ErrRep = c.errRep;
    EXPECT_EQ(ChybyRadkuZvyraznit(c.chRadek, o), c.zvyraznit)
        << "ErrIsRep " << c.errIsRep << ", ErrRep " << c.errRep << ", ChRadek " << c.chRadek;
  }
}

}  // namespace
