#pragma once
#include <cstdint>

#include "core/drill/ChybneZnaky.h"
#include "core/drill/TypingState.h"
#include "core/settings/Options.h"

// Judging the keys of the typing drill on the line buffers and the counters
// of the text. The functions count, compare and move the carriage; the drill
// engine turns what they return into what the window shows.

// What a judged key counts in, at the tick it came.
struct Pocitadla {
  TTypingStats& stats;
  ChybneZnaky& chyby;  // the errors of the text by expected character
  uint32_t ted;
};

struct ZnakVysledek {
  bool zapocteno;  // the keystroke was counted (false while stopped)
  bool chyba;      // the typed byte differs from the expected one
  bool posun;      // the carriage step ran; at 69 the carriage stays but is redrawn
};

// Whether a typed Unicode character is text rather than a control: not
// below 32, not DEL (which the Delete key carries on Linux) and not a C1
// control (128..159).
bool IsTextCharacter(char32_t ch);

// A printable byte (32 and above but DEL; every byte from 128 up is a letter
// of the code page). While stopped nothing happens. Otherwise the keystroke
// is measured, stored at the carriage and compared byte for byte: an error
// is counted per line and in total, a match as a correct keystroke. The
// carriage moves on after a correct key, or after any key with moveOnError,
// never past the last position. A byte below 32, and DEL, is no printable
// key and is left alone.
ZnakVysledek NapsanyZnak(RadekPsani& line, Pocitadla p, unsigned char byte, bool moveOnError);

// A typed character that the code page has no byte for: counted like any
// printable key and always an error, since no expected byte can stand for
// it; the typed cell holds RadekPsani::BezKodu.
ZnakVysledek NapsanyZnakBezKodu(RadekPsani& line, Pocitadla p, bool moveOnError);

struct BackspaceVysledek {
  bool zapocteno;  // the keystroke was counted (false while stopped)
  bool smazat69;   // the carriage stood at the last position: erase that cell first
  bool zpet;       // the carriage stepped back (it stays at 0)
};

// Counts a keystroke that is neither correct nor an error. A wrong byte the
// carriage waits on is blanked where it stands; otherwise the carriage steps
// back (it stays at 0) and blanks the typed byte there. No count is undone,
// and a cell where an error was typed stays marked.
BackspaceVysledek Backspace(RadekPsani& line, Pocitadla p);

enum class EnterVysledek {
  Ignorovano,  // stopped: nothing counted
  Chyba,       // the carriage is still inside the line; the line stays
  RadekHotov,  // the line is finished; the caller takes the next or the same line
};

// Counts a keystroke; correct only at or after the line end.
EnterVysledek Enter(RadekPsani& line, Pocitadla p);

// Whether the finished line must be given again, from its error count (to
// be asked before the line counters are zeroed).
bool OpakovatRadek(const TTypingStats& s, const TOptionsRec& o);
