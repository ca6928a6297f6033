#pragma once

#include <QStringList>
#include <cstdint>

#include "core/settings/Options.h"

// The ranges the options dialog offers.
inline constexpr int32_t MaxCharSpace = 15;
inline constexpr int32_t MaxErrRep = 99;

// The items of the error-sound list; an item's index is the Sound value.
QStringList ZvukyChyby();

// What the options dialog shows and lets the learner change, in the
// dialog's own terms. A value read from the settings file that the dialog
// cannot show is shown at the nearest end of its range, and is stored back
// only when the learner saves.
struct OptionsDialogValues {
  int charSpace = 1;
  bool caret = true;
  bool errorBeep = true;
  int sound = 0;
  bool repeatLine = true;
  int errRep = 1;
  bool moveOnError = false;
  bool autoStop = true;
  bool idleStop = true;
  int idleSeconds = 30;
  bool speed = true;
  int speedItem = 0;
  int closeQuery = 2;

  bool operator==(const OptionsDialogValues&) const = default;
};

OptionsDialogValues ValuesFromRecord(const TOptionsRec& rec);
// Writes every option the dialog shows; the others keep their values.
void StoreValues(const OptionsDialogValues& v, TOptionsRec& rec);
