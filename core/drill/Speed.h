#pragma once
#include <cstdint>

#include <QString>

#include "core/settings/Options.h"

// Measuring the learner: keystroke intervals, writing time, speeds in
// keystrokes per minute, the error frequency and the estimate of the time
// left. Everything here decides values; the main window only shows them.

// Measures at the current tick on the global TypingStats. uhoz is true for a
// counted keystroke (it is counted, closes the open interval and keeps it in
// the history) and false for a timer update (the open interval only grows).
// The four speeds are recomputed from the history as it was before this
// keystroke, with the newest interval standing in.
void ZmerRychlost(bool uhoz);

// Errors per keystroke in tenths of a percent, truncated; 0 before any
// keystroke.
int32_t FrekvenceChyb(int32_t chyby, int32_t uhozy);

// A value in tenths with a decimal comma: 375 -> "37,5".
QString FormatDesetiny(int32_t desetiny);

// Writing time as minutes:seconds, the minutes unlimited: "75:03".
QString FormatDobaPsani(int32_t ms);

// The estimate of the time to the end of the text from the fraction done and
// the writing time so far: "-?-" until there is enough to go by, whole
// minutes from two minutes on, else minutes:seconds in steps of ten seconds.
QString FormatOdhad(double podil, int32_t msCelkem, int32_t uhozyCelkem);

// The speed gauge's value for an average speed: kept within 0..speedScale.
int32_t PoziceUkazatele(int32_t prumer, int32_t speedScale);

// The line's error count is highlighted exactly when Enter at the line end
// would give the line again.
bool ChybyRadkuZvyraznit(int32_t chRadek, const TOptionsRec& o);
