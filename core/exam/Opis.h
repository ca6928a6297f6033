#pragma once
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The copy test ("zkušební opis") as Czech typing examinations grade it: the
// levels, how the result is counted, and the grade.
//
// Every quotient shown is truncated toward zero, the convention of every
// figure this program shows (speeds, error frequencies), so the same
// keystrokes read the same here as in the drill. The thresholds are
// compared exactly in integers, never on a shown figure; and since a
// truncated error rate reads a hair low, the sentence that names the
// deciding threshold counts errors in whole errors.

enum class UrovenOpisu { Zakladni, Zvysena, Mistrovska, Cvicny3, Cvicny5 };

inline constexpr UrovenOpisu VsechnyUrovne[] = {UrovenOpisu::Zakladni, UrovenOpisu::Zvysena, UrovenOpisu::Mistrovska,
                                                UrovenOpisu::Cvicny3, UrovenOpisu::Cvicny5};

// Keystrokes subtracted for every error.
constexpr int PenalizaceChyby = 10;
// The error rate every level allows, in hundredths of a per cent: 0.50 %,
// which is an accuracy of at least 99.50 %.
constexpr int NejvyseChybSetin = 50;

// One grade of the 1-4 scale: at least `rychlost` net keystrokes a minute
// and at most `chybySetin` hundredths of a per cent of errors. A result
// that reaches none of them is graded 4.
struct MezZnamky {
  int znamka;
  int rychlost;
  int chybySetin;
};
inline constexpr MezZnamky MezeZnamek[] = {{1, 240, 15}, {2, 220, 30}, {3, 200, NejvyseChybSetin}};

int MinutyUrovne(UrovenOpisu uroven);
// The level's name for the learner: "zvýšená rychlost".
QString NazevUrovne(UrovenOpisu uroven);
// The level's word on the command line: "zvysena".
QString SlovoUrovne(UrovenOpisu uroven);
// The level a command-line word names; nothing for any other word.
std::optional<UrovenOpisu> UrovenZeSlova(QStringView slovo);
// True for the levels graded on the 1-4 scale (základní and the practice
// tests); the others are passed or failed.
bool ZnamkujeSe(UrovenOpisu uroven);
// The net keystrokes a minute a pass needs: 300 and 400 for the pass/fail
// levels, the floor of grade 3 for the others.
int RychlostKeSplneni(UrovenOpisu uroven);

// The counted result of one copy test.
struct VysledekOpisu {
  UrovenOpisu uroven = UrovenOpisu::Zakladni;
  int64_t hrubeUhozy = 0;   // every character typed, and one per line end
  int64_t chyby = 0;        // each wrong key once
  int64_t cisteUhozy = 0;   // gross - 10 x errors, not below 0
  int64_t milisekundy = 0;  // the time the speed is counted over

  // The figures as shown, each truncated toward zero.
  int64_t cistychZaMinutuDesetin = 0;  // net a minute in tenths
  int64_t chybovostSetin = 0;          // errors / gross in hundredths of a per cent
  int64_t presnostSetin = 0;           // 100 % - error rate, not below 0; 100 % with no keystroke

  int znamka = 0;           // 1..4 on the scale, 0 on a pass/fail level
  bool splneno = false;     // grade 1-3, or a pass/fail level passed
  QString doba;             // "10:00"
  QString cistychZaMinutu;  // "239,5"
  QString chybovost;        // "0,15 %"
  QString presnost;         // "99,85 %"
  QString hodnoceni;        // "1 (výborný)", "splněno"
  QString rozhodnuti;       // which threshold decided it, as a sentence
};

// Counts and grades a copy test from the drill's totals. `milisekundy` is
// the level's time, or the time used when the text ran out before it.
// Negative counts are taken as 0; no value divides by zero.
VysledekOpisu SpoctiVysledek(UrovenOpisu uroven, int32_t hrubeUhozy, int32_t chyby, int32_t milisekundy);
