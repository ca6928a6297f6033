#include "core/drill/Keystroke.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QString>

#include "core/drill/TypingState.h"
#include "core/platform/Cp1250.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"

namespace {

// A line being typed, 100 ms between keys, counters reset at tick 0.
class KeystrokeLine : public ::testing::Test {
 protected:
  void SetUp() override { NulujStatistiku(s, tick::Now()); }
  Pocitadla P() { return {s, chyby, tick::Now()}; }

  void Predloha(const QString& text) { line.NastavPredlohu(cp1250::FromQString(text)); }

  ZnakVysledek Typ(unsigned char byte, bool moveOnError = false) {
    clock_.Advance(100);
    return NapsanyZnak(line, P(), byte, moveOnError);
  }
  void TypText(const std::string& bytes, bool moveOnError = false) {
    for (char c : bytes) Typ(static_cast<unsigned char>(c), moveOnError);
  }
  BackspaceVysledek Zpet() {
    clock_.Advance(100);
    return Backspace(line, P());
  }
  EnterVysledek Konec() {
    clock_.Advance(100);
    return Enter(line, P());
  }

  tick::ManualClockScope clock_{0};
  RadekPsani line;
  TTypingStats s{};
  ChybneZnaky chyby;
};

// Bytes are compared as they are: case, spaces and Czech letters all count.
TEST_F(KeystrokeLine, FirstKeyIsJudgedByteForByte) {
  struct Case {
    const char* predloha;  // UTF-8
    unsigned char byte;
    bool chyba;
  };
  const std::vector<Case> cases{
      {"Auto", 'A', false}, {"Auto", 'a', true}, {"auto", 'A', true},
      {" a", ' ', false},   {" a", '_', true},   {"řeka", 248, false},  // ř in the code page
      {"řeka", 'r', true},  {"Řeka", 248, true},                        // Ř is 216
      {"ěšč", 0xEC, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.predloha << " <- " << int(c.byte));
    NulujStatistiku(s, tick::Now());
    Predloha(QString::fromUtf8(c.predloha));
    line.SmazNapsano();

    const ZnakVysledek r = Typ(c.byte);
    EXPECT_TRUE(r.zapocteno);
    EXPECT_EQ(r.chyba, c.chyba);
    EXPECT_EQ(r.posun, !c.chyba);
    EXPECT_EQ(static_cast<unsigned char>(line.Napsano[0]), c.byte);
    EXPECT_EQ(line.Vozik, c.chyba ? 0 : 1);
    EXPECT_EQ(s.UhozyRadek, 1);
    EXPECT_EQ(s.UhozyCelkem, 1);
    EXPECT_EQ(s.ChRadek, c.chyba ? 1 : 0);
    EXPECT_EQ(s.ChCelkem, c.chyba ? 1 : 0);
    EXPECT_EQ(s.UhozyOKRadek, c.chyba ? 0 : 1);
    EXPECT_EQ(s.UhozyOK, c.chyba ? 0 : 1);
  }
}

TEST_F(KeystrokeLine, KeystrokeIsMeasuredBeforeItIsJudged) {
  Predloha(QStringLiteral("ab"));
  TypText("ab");
  EXPECT_EQ(s.MsCelkem, 200);
  // 1 correct keystroke known when the second one was measured.
  EXPECT_EQ(s.RychlostAbsPrumer, 300);
  EXPECT_EQ(s.UhozyOK, 2);
}

TEST_F(KeystrokeLine, WithoutMoveOnErrorTheCarriageWaitsForTheRightKey) {
  Predloha(QStringLiteral("ab"));
  EXPECT_TRUE(Typ('x').chyba);
  EXPECT_EQ(line.Vozik, 0);
  EXPECT_EQ(line.Napsano[0], 'x');  // stays to be shown as wrong
  EXPECT_TRUE(Typ('y').chyba);
  EXPECT_FALSE(Typ('a').chyba);
  EXPECT_EQ(line.Napsano[0], 'a');
  EXPECT_EQ(line.Vozik, 1);
  EXPECT_EQ(s.ChRadek, 2);
  EXPECT_EQ(s.UhozyRadek, 3);
  EXPECT_EQ(s.UhozyOKRadek, 1);

  // At the line end no printable key is right, and the carriage stays there.
  Typ('b');
  const ZnakVysledek r = Typ('b');
  EXPECT_TRUE(r.chyba);
  EXPECT_FALSE(r.posun);
  EXPECT_EQ(line.Vozik, 2);
  EXPECT_EQ(line.Napsano[2], 'b');
  EXPECT_EQ(s.ChRadek, 3);
}

TEST_F(KeystrokeLine, WithMoveOnErrorTheCarriageGoesPastTheLineEnd) {
  Predloha(QStringLiteral("abcdefghij"));
  TypText("abcdefghij", true);
  for (int i = 0; i < 3; ++i) {
    const ZnakVysledek r = Typ('k', true);
    EXPECT_TRUE(r.chyba);
    EXPECT_TRUE(r.posun);
  }
  EXPECT_EQ(line.Vozik, 13);
  EXPECT_EQ(s.ChRadek, 3);
  EXPECT_EQ(s.UhozyOKRadek, 10);
  EXPECT_EQ(s.UhozyRadek, 13);

  // NUL is expected here: Enter finishes the line.
  EXPECT_EQ(Konec(), EnterVysledek::RadekHotov);
  EXPECT_EQ(s.UhozyOKRadek, 11);
  EXPECT_EQ(s.ChRadek, 3);
}

// The carriage stops at 69 on the longest line and on a line of any length.
TEST_F(KeystrokeLine, CarriageNeverPasses69) {
  struct Case {
    const char* name;
    std::string predloha;
    std::string napsat;
    int chyb;
  };
  const std::string dlouhy(75, 'm');
  const std::vector<Case> cases{
      {"longest line typed right, then more", dlouhy, std::string(69, 'm') + "mx", 2},
      {"empty line, wrong keys only", "", std::string(80, 'q'), 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NulujStatistiku(s, tick::Now());
    line.NastavPredlohu(c.predloha);
    line.SmazNapsano();
    TypText(c.napsat, true);
    EXPECT_EQ(line.Vozik, 69);
    EXPECT_EQ(s.ChRadek, c.chyb);
    EXPECT_EQ(s.UhozyRadek, static_cast<int>(c.napsat.size()));
    EXPECT_EQ(line.Napsano[69], c.napsat.back());

    // Still the carriage step, so the caller redraws it in place.
    const ZnakVysledek r = Typ('z', true);
    EXPECT_TRUE(r.chyba);
    EXPECT_TRUE(r.posun);
    EXPECT_EQ(line.Vozik, 69);
    EXPECT_EQ(Konec(), EnterVysledek::RadekHotov);
  }
}

// Nothing the learner can type without a code-page byte matches, not even
// where a '?' is expected; the typed cell keeps a marker the box shows as a wrong '?'.
TEST_F(KeystrokeLine, CharacterWithoutByteIsAlwaysAnError) {
  Predloha(QStringLiteral("?a"));
  ZnakVysledek r = NapsanyZnakBezKodu(line, P(), false);
  EXPECT_TRUE(r.zapocteno);
  EXPECT_TRUE(r.chyba);
  EXPECT_FALSE(r.posun);
  EXPECT_EQ(line.Vozik, 0);
  EXPECT_EQ(line.Napsano[0], RadekPsani::BezKodu);

  r = NapsanyZnakBezKodu(line, P(), true);
  EXPECT_TRUE(r.chyba);
  EXPECT_TRUE(r.posun);
  EXPECT_EQ(line.Vozik, 1);
  EXPECT_EQ(s.UhozyRadek, 2);
  EXPECT_EQ(s.ChRadek, 2);
  EXPECT_EQ(s.UhozyOKRadek, 0);
}

TEST_F(KeystrokeLine, BytesBelow32AndDelAreNoKeystrokes) {
  Predloha(QStringLiteral("ab"));
  for (unsigned char c : {'\t', '\x1b', '\r', '\b', '\x7f'}) {
    const ZnakVysledek r = Typ(c, true);
    EXPECT_FALSE(r.zapocteno) << int(c);
  }
  EXPECT_EQ(s.UhozyCelkem, 0);
  EXPECT_EQ(line.Vozik, 0);
  EXPECT_EQ(line.Napsano[0], ' ');
}

TEST_F(KeystrokeLine, NothingChangesWhileStopped) {
  Predloha(QStringLiteral("abc"));
  TypText("ax", true);
  const TTypingStats pred = s;
  const RadekPsani predLine = line;

  line.Stop = true;
  clock_.Advance(5000);
  EXPECT_FALSE(NapsanyZnak(line, P(), 'c', true).zapocteno);
  EXPECT_FALSE(NapsanyZnak(line, P(), 'q', false).zapocteno);
  EXPECT_FALSE(NapsanyZnakBezKodu(line, P(), true).zapocteno);
  EXPECT_FALSE(Backspace(line, P()).zapocteno);
  EXPECT_EQ(Enter(line, P()), EnterVysledek::Ignorovano);

  EXPECT_EQ(std::memcmp(&s, &pred, sizeof s), 0);
  EXPECT_EQ(std::memcmp(line.Napsano, predLine.Napsano, sizeof line.Napsano), 0);
  EXPECT_EQ(std::memcmp(line.Predloha, predLine.Predloha, sizeof line.Predloha), 0);
  EXPECT_EQ(line.Vozik, predLine.Vozik);
}

TEST_F(KeystrokeLine, BackspaceIsCountedButTakesNothingBack) {
  Predloha(QStringLiteral("abc"));
  TypText("ax", true);
  ASSERT_EQ(line.Vozik, 2);

  const BackspaceVysledek r = Zpet();
  EXPECT_TRUE(r.zapocteno);
  EXPECT_FALSE(r.smazat69);
  EXPECT_EQ(line.Vozik, 1);
  EXPECT_EQ(line.Napsano[1], ' ');
  EXPECT_EQ(s.ChRadek, 1);
  EXPECT_EQ(s.ChCelkem, 1);
  EXPECT_EQ(s.UhozyOKRadek, 1);
  EXPECT_EQ(s.UhozyRadek, 3);
  EXPECT_EQ(s.MsCelkem, 300);  // its interval is writing time too

  Zpet();
  EXPECT_EQ(line.Vozik, 0);
  Typ('z');  // wrong, and the carriage waits at 0
  ASSERT_EQ(line.Napsano[0], 'z');
  // At the start it still counts, and blanks the first cell.
  const BackspaceVysledek r0 = Zpet();
  EXPECT_TRUE(r0.zapocteno);
  EXPECT_EQ(line.Vozik, 0);
  EXPECT_EQ(line.Napsano[0], ' ');
  EXPECT_EQ(s.UhozyRadek, 6);
  EXPECT_EQ(s.UhozyOKRadek, 1);
  EXPECT_EQ(s.ChRadek, 2);

  // The right key after going back is a correct keystroke; the errors stay.
  TypText("ab", true);
  EXPECT_EQ(line.Vozik, 2);
  EXPECT_EQ(s.UhozyOKRadek, 3);
  EXPECT_EQ(s.ChRadek, 2);
}

// Backspace right after a wrong key takes that key back, whether the carriage
// waited on it or moved past it; the right key before it stays typed, the
// error stays counted and the cell keeps its mark once corrected.
TEST_F(KeystrokeLine, BackspaceAfterAWrongKeyTakesThatKeyBack) {
  for (const bool moveOnError : {false, true}) {
    SCOPED_TRACE(moveOnError ? "MoveOnError on" : "MoveOnError off");
    SetUp();
    Predloha(QStringLiteral("abc"));
    line.SmazNapsano();
    TypText("ax", moveOnError);

    const BackspaceVysledek r = Zpet();
    EXPECT_TRUE(r.zapocteno);
    EXPECT_EQ(r.zpet, moveOnError);  // waiting, the carriage is already on it
    EXPECT_EQ(line.Vozik, 1);
    EXPECT_EQ(line.Napsano[0], 'a');
    EXPECT_EQ(line.Napsano[1], ' ');
    EXPECT_FALSE(line.ChybaNaVoziku);

    TypText("bc", moveOnError);
    EXPECT_EQ(line.Vozik, 3);
    EXPECT_EQ(std::string(line.Napsano, 3), "abc");
    EXPECT_EQ(s.ChRadek, 1);
    EXPECT_EQ(s.UhozyOKRadek, 3);
    EXPECT_EQ(s.UhozyRadek, 5);
    EXPECT_FALSE(line.Chybna[0]);
    EXPECT_TRUE(line.Chybna[1]);
    EXPECT_FALSE(line.Chybna[2]);

    // A second Backspace steps back over a right key as before.
    Zpet();
    EXPECT_EQ(line.Vozik, 2);
    EXPECT_EQ(line.Napsano[2], ' ');
    EXPECT_TRUE(line.Chybna[1]) << "the mark stays until the line is left";
    line.SmazNapsano();
    EXPECT_FALSE(line.Chybna[1]);
  }
}

TEST_F(KeystrokeLine, BackspaceAfterSeveralWrongKeysClearsOnlyTheLastThenStepsBack) {
  Predloha(QStringLiteral("ab"));
  TypText("axyz");
  ASSERT_EQ(line.Vozik, 1);
  ASSERT_EQ(line.Napsano[1], 'z');
  EXPECT_FALSE(Zpet().zpet);
  EXPECT_EQ(line.Napsano[1], ' ');
  EXPECT_TRUE(Zpet().zpet);
  EXPECT_EQ(line.Vozik, 0);
  EXPECT_EQ(s.ChRadek, 3);
}

TEST_F(KeystrokeLine, BackspaceAfterAWrongKeyAtTheLineEndOfAFullLine) {
  line.NastavPredlohu(std::string(69, 'm'));
  TypText(std::string(69, 'm') + "x");
  ASSERT_EQ(line.Vozik, 69);
  const BackspaceVysledek r = Zpet();
  EXPECT_FALSE(r.smazat69);
  EXPECT_FALSE(r.zpet);
  EXPECT_EQ(line.Vozik, 69);
  EXPECT_EQ(line.Napsano[69], ' ');
  EXPECT_EQ(line.Napsano[68], 'm');
}

TEST_F(KeystrokeLine, BackspaceFromTheLastPosition) {
  line.NastavPredlohu(std::string(69, 'm'));
  TypText(std::string(69, 'm') + "x", true);
  ASSERT_EQ(line.Vozik, 69);

  const BackspaceVysledek r = Zpet();
  EXPECT_TRUE(r.zapocteno);
  EXPECT_TRUE(r.smazat69);
  EXPECT_EQ(line.Vozik, 68);
  EXPECT_EQ(line.Napsano[68], ' ');
  EXPECT_EQ(line.Napsano[69], 'x');  // left behind until typed over

  EXPECT_FALSE(Zpet().smazat69);
  EXPECT_EQ(line.Vozik, 67);
}

TEST_F(KeystrokeLine, EnterInsideTheLineIsAnErrorAndTheLineStays) {
  Predloha(QStringLiteral("ab"));
  Typ('a');
  const std::string predloha(line.Predloha, sizeof line.Predloha);

  EXPECT_EQ(Konec(), EnterVysledek::Chyba);
  EXPECT_EQ(line.Vozik, 1);
  EXPECT_EQ(std::string(line.Predloha, sizeof line.Predloha), predloha);
  EXPECT_EQ(s.ChRadek, 1);
  EXPECT_EQ(s.ChCelkem, 1);
  EXPECT_EQ(s.UhozyCelkem, 2);
  EXPECT_EQ(s.UhozyOKRadek, 1);
  EXPECT_EQ(s.MsCelkem, 200);

  Typ('b');
  EXPECT_EQ(Konec(), EnterVysledek::RadekHotov);
  EXPECT_EQ(s.UhozyOKRadek, 3);
  EXPECT_EQ(s.UhozyCelkem, 4);
  EXPECT_EQ(s.ChRadek, 1);
}

TEST_F(KeystrokeLine, EmptyLineIsFinishedByOneEnter) {
  Predloha(QString());
  EXPECT_EQ(Konec(), EnterVysledek::RadekHotov);
  EXPECT_EQ(s.UhozyOK, 1);
  EXPECT_EQ(s.ChCelkem, 0);
}

// A finished line with its errors, wrong keys and early Enters alike, and
// the options that decide whether it is given again.
TEST_F(KeystrokeLine, LineIsRepeatedWhenItsErrorsExceedTheLimit) {
  struct Case {
    int32_t errIsRep, errRep;
    int chybneZnaky, brzkeEntery;
    bool opakovat;
  };
  const std::vector<Case> cases{
      {1, 1, 0, 0, false},
      {1, 1, 1, 0, false},
      {1, 1, 2, 0, true},
      {1, 1, 1, 1, true},  // an early Enter counts like
                           // any error
      {1, 0, 0, 0, false},
      {1, 0, 0, 1, true},
      {1, 0, 1, 0, true},
      {0, 1, 5, 0, false},
      {0, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ErrIsRep " << c.errIsRep << ", ErrRep " << c.errRep << ", wrong keys "
                                    << c.chybneZnaky << ", early Enters " << c.brzkeEntery);
    NulujStatistiku(s, tick::Now());
    Predloha(QStringLiteral("ab"));
    line.SmazNapsano();
    Typ('a');
    for (int i = 0; i < c.chybneZnaky; ++i) Typ('x');
    for (int i = 0; i < c.brzkeEntery; ++i) ASSERT_EQ(Konec(), EnterVysledek::Chyba);
    Typ('b');
    ASSERT_EQ(Konec(), EnterVysledek::RadekHotov);

    TOptionsRec o;
    o.ErrIsRep = c.errIsRep;
    o.ErrRep = c.errRep;
    EXPECT_EQ(OpakovatRadek(s, o), c.opakovat);
  }
}

}  // namespace
