/*
 * Translates between the option record and the values the options dialog shows, and lists the
 * error-sound choices whose positions are the stored Sound numbers. ValuesFromRecord clamps each
 * number into the dialog's range; StoreValues writes the values back unclamped.
 */
#include "core/settings/OptionsDialogRules.h"

#include <algorithm>

QStringList ZvukyChyby() {
  // Named after the desktop sound theme's events the signals play (see
  // ZvukovaUdalost); the index stored in the settings stays as it was.
  return {QStringLiteral("Zvonek"),
          QStringLiteral("Zvuk prostředí – informace"),
          QStringLiteral("Zvuk prostředí – varování"),
          QStringLiteral("Zvuk prostředí – chyba"),
          QStringLiteral("Zvuk prostředí – otázka"),
          QStringLiteral("Zvuk prostředí – zpráva")};
}

OptionsDialogValues ValuesFromRecord(const TOptionsRec& rec) {
  OptionsDialogValues v;
  // Clamping is only for display: an ErrRep of 150 shows as 99 while the record keeps 150 until
  // StoreValues runs.
  v.charSpace = std::clamp(rec.CharSpace, 0, MaxCharSpace);
  v.caret = rec.Caret;
  v.errorBeep = rec.ErrorBeep;
  v.sound = std::clamp(rec.Sound, 0, 5);
  v.repeatLine = rec.ErrIsRep != 0;
  v.errRep = std::clamp(rec.ErrRep, 0, MaxErrRep);
  v.moveOnError = rec.MoveOnError;
  v.autoStop = rec.AutoStop;
  v.idleStop = rec.IdleStop;
  v.idleSeconds = std::clamp(rec.IdleSeconds, MinIdleSeconds, MaxIdleSeconds);
  v.speed = rec.Speed;
  v.speedItem = SpeedIxFromScale(rec.SpeedScale);
  v.closeQuery = std::clamp(rec.CloseQuery, 0, 2);
  return v;
}

// IsMaximized is not in the dialog and is left as it is.
void StoreValues(const OptionsDialogValues& v, TOptionsRec& rec) {
  rec.ErrIsRep = v.repeatLine ? 1 : 0;
  rec.ErrRep = v.errRep;
  rec.CharSpace = v.charSpace;
  rec.ErrorBeep = v.errorBeep;
  rec.Caret = v.caret;
  rec.Speed = v.speed;
  rec.MoveOnError = v.moveOnError;
  rec.AutoStop = v.autoStop;
  rec.IdleStop = v.idleStop;
  rec.IdleSeconds = v.idleSeconds;
  rec.CloseQuery = v.closeQuery;
  rec.Sound = v.sound;
  // A record scale of 500 shows as item 1 and comes back as 400.
  rec.SpeedScale = SpeedScaleFromIx(v.speedItem);
}
