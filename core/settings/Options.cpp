/*
 * Keeps the global option record and moves it to and from the Options section of a settings file.
 * Each value read falls back to the value of a default-built TOptionsRec when it is out of range,
 * and the gauge scale is stored as an index rather than as the scale itself, so only 200, 400 and
 * 600 survive a round trip.
 */
#include "core/settings/Options.h"

#include <algorithm>

#include "core/platform/IniFile.h"

TOptionsRec OptionsRec;

namespace {

constexpr const char* kSection = "Options";

// Bounds are inclusive: a CharSpace of 15 is kept, 16 becomes the default 1.
int32_t InRangeOr(int32_t value, int32_t low, int32_t high, int32_t fallback) {
  return (value < low || value > high) ? fallback : value;
}

}  // namespace

int32_t SpeedScaleFromIx(int32_t ix) {
  switch (ix) {
    case 1: return 400;
    case 2: return 600;
    default: return 200;
  }
}

// Rounds down between steps: 500 gives 1, which loads back as 400; 0 and negatives give 0.
int32_t SpeedIxFromScale(int32_t scale) {
  if (scale <= 200) return 0;
  if (scale < 600) return 1;
  return 2;
}

void LoadOptions(TOptionsRec& rec, const IniFile* ini) {
  if (ini == nullptr) return;
  // A fresh record supplies every fallback, so each read's default is the built-in value rather
  // than whatever rec held before.
  const TOptionsRec d;
  rec.IsMaximized = ini->ReadBool(kSection, "IsMaximized", d.IsMaximized);
  rec.ErrIsRep = ini->ReadBool(kSection, "ErrIsRep", d.ErrIsRep != 0) ? 1 : 0;
  // Below 0 even a perfect line would be given again, for ever.
  rec.ErrRep = std::max<int32_t>(0, ini->ReadInteger(kSection, "ErrRep", d.ErrRep));
  rec.CharSpace = InRangeOr(ini->ReadInteger(kSection, "CharSpace", d.CharSpace), 0, 15, d.CharSpace);
  rec.ErrorBeep = ini->ReadBool(kSection, "ErrorBeep", d.ErrorBeep);
  rec.Caret = ini->ReadBool(kSection, "Caret", d.Caret);
  rec.Speed = ini->ReadBool(kSection, "Speed", d.Speed);
  rec.MoveOnError = ini->ReadBool(kSection, "MoveOnError", d.MoveOnError);
  rec.AutoStop = ini->ReadBool(kSection, "AutoStop", d.AutoStop);
  rec.IdleStop = ini->ReadBool(kSection, "IdleStop", d.IdleStop);
  rec.IdleSeconds = InRangeOr(ini->ReadInteger(kSection, "IdleSeconds", d.IdleSeconds), MinIdleSeconds, MaxIdleSeconds,
                              d.IdleSeconds);
  // A stored index other than 1 or 2 gives 200.
  rec.SpeedScale = SpeedScaleFromIx(ini->ReadInteger(kSection, "SpeedIx", SpeedIxFromScale(d.SpeedScale)));
  rec.CloseQuery = InRangeOr(ini->ReadInteger(kSection, "CloseQuery", d.CloseQuery), 0, 2, d.CloseQuery);
  rec.Sound = InRangeOr(ini->ReadInteger(kSection, "Sound", d.Sound), 0, 5, d.Sound);
}

void SaveOptions(const TOptionsRec& rec, IniFile* ini) {
  if (ini == nullptr) return;
  // Writes the index, never the scale, matching the read in LoadOptions.
  ini->WriteInteger(kSection, "SpeedIx", SpeedIxFromScale(rec.SpeedScale));
  ini->WriteBool(kSection, "IsMaximized", rec.IsMaximized);
  ini->WriteInteger(kSection, "ErrRep", rec.ErrRep);
  ini->WriteBool(kSection, "ErrIsRep", rec.ErrIsRep != 0);
  ini->WriteInteger(kSection, "CharSpace", rec.CharSpace);
  ini->WriteBool(kSection, "ErrorBeep", rec.ErrorBeep);
  ini->WriteBool(kSection, "Caret", rec.Caret);
  ini->WriteBool(kSection, "Speed", rec.Speed);
  ini->WriteBool(kSection, "MoveOnError", rec.MoveOnError);
  ini->WriteBool(kSection, "AutoStop", rec.AutoStop);
  ini->WriteBool(kSection, "IdleStop", rec.IdleStop);
  ini->WriteInteger(kSection, "IdleSeconds", rec.IdleSeconds);
  ini->WriteInteger(kSection, "CloseQuery", rec.CloseQuery);
  ini->WriteInteger(kSection, "Sound", rec.Sound);
}
