#pragma once

#include "core/settings/Options.h"

// An options record with every field set, the flags all one way and
// MoveOnError the other, for tables that compare whole records.
inline TOptionsRec Record(int charSpace, int errRep, int errIsRep, int speedScale, int sound, int closeQuery,
                          bool flags) {
  TOptionsRec r;
  r.CharSpace = charSpace;
  r.ErrRep = errRep;
  r.ErrIsRep = errIsRep;
  r.SpeedScale = speedScale;
  r.Sound = sound;
  r.CloseQuery = closeQuery;
  r.ErrorBeep = r.Caret = r.Speed = r.AutoStop = r.IdleStop = flags;
  r.IdleSeconds = flags ? 45 : MaxIdleSeconds;
  r.MoveOnError = !flags;
  r.IsMaximized = flags;
  return r;
}
