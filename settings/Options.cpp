/*
 * Moves the typing options between the global OptionsRec and the "Options" section of an IniFile.
 * LoadOptions reads every key with its default and sets numbers outside their range back to a
 * default. SaveOptions writes the same keys, which change only the IniFile's memory until its
 * Save() is called. The speed scale is kept in the file as an index from 0 to 2, converted by the
 * two speed functions.
 */
#include "settings/Options.h"

#include "platform/IniFile.h"

TOptionsRec OptionsRec;

namespace {

constexpr const char* kSection = "Options";

// Gives fallback for any value outside low..high, both ends included; CharSpace 16, for example,
// becomes 1.
int32_t InRangeOr(int32_t value, int32_t low, int32_t high, int32_t fallback) {
  return (value < low || value > high) ? fallback : value;
}

}  // namespace

int32_t SpeedScaleFromIx(int32_t ix) {
  switch (ix) {
    case 1: return 400;
    case 2: return 600;
    // Index 0 and any unknown index give 200.
    default: return 200;
  }
}

// Rounds a scale to an index, so a scale read back is always 200, 400 or 600: a scale of 500 gives
// index 1 and reloads as 400.
int32_t SpeedIxFromScale(int32_t scale) {
  if (scale <= 200) return 0;
  if (scale < 600) return 1;
  return 2;
}

void LoadOptions(TOptionsRec& rec, const IniFile* ini) {
  // With no file, the record keeps the values it had.
  if (ini == nullptr) return;
  rec.IsMaximized = ini->ReadBool(kSection, "IsMaximized", false);
  rec.ErrIsRep = ini->ReadBool(kSection, "ErrIsRep", true) ? 1 : 0;
  rec.ErrRep = ini->ReadInteger(kSection, "ErrRep", 1);
  rec.CharSpace = InRangeOr(ini->ReadInteger(kSection, "CharSpace", 1), 0, 15, 1);
  rec.ErrorBeep = ini->ReadBool(kSection, "ErrorBeep", true);
  rec.Caret = ini->ReadBool(kSection, "Caret", true);
  rec.Speed = ini->ReadBool(kSection, "Speed", true);
  rec.MoveOnError = ini->ReadBool(kSection, "MoveOnError", false);
  rec.AutoStop = ini->ReadBool(kSection, "AutoStop", true);
  rec.SpeedScale = SpeedScaleFromIx(ini->ReadInteger(kSection, "SpeedIx", 0));
  rec.CloseQuery = InRangeOr(ini->ReadInteger(kSection, "CloseQuery", 2), 0, 2, 2);
  rec.Sound = InRangeOr(ini->ReadInteger(kSection, "Sound", 0), 0, 5, 0);
}

void SaveOptions(const TOptionsRec& rec, IniFile* ini) {
  if (ini == nullptr) return;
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
  ini->WriteInteger(kSection, "CloseQuery", rec.CloseQuery);
  ini->WriteInteger(kSection, "Sound", rec.Sound);
}
