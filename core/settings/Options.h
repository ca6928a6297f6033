#pragma once

#include <cstdint>

class IniFile;

// The options that steer the typing drill and the display. The member
// initialisers are the defaults: the values the program starts with and
// what LoadOptions takes for a key the settings file lacks or spoils.
struct TOptionsRec {
  int32_t CharSpace = 1;     // extra pixels between characters, 0..15
  bool ErrorBeep = true;     // signal a wrong keystroke
  bool Caret = true;         // draw the carriage marker
  bool Speed = true;         // show the typing-speed group
  int32_t SpeedScale = 200;  // top of the speed gauge: 200, 400 or 600
  int32_t CloseQuery = 2;    // 0 close at once, 1 ask with Yes focused, 2 ask with No focused
  bool IsMaximized = false;  // main window was maximized at the last close
  int32_t Sound = 0;         // error signal: 0 speaker .. 5 default sound
  int32_t ErrRep = 1;        // a line with more errors than this is given again
  int32_t ErrIsRep = 1;      // line repetition on (1) or off (0)
  bool MoveOnError = false;  // the carriage moves on after a wrong keystroke
  bool AutoStop = true;      // stop typing when another application is activated
  bool IdleStop = true;      // stop typing after IdleSeconds without a key
  int32_t IdleSeconds = 30;  // MinIdleSeconds..MaxIdleSeconds

  bool operator==(const TOptionsRec&) const = default;
};

extern TOptionsRec OptionsRec;

// The range of the pause without a key that stops typing: shorter would stop
// a learner looking for a key, longer lets an absence count as writing time.
inline constexpr int32_t MinIdleSeconds = 5;
inline constexpr int32_t MaxIdleSeconds = 600;

// The gauge scale is kept in the file, and chosen in the options, as an index
// into 200, 400, 600: 0 for 200 and below, 1 up to 599, 2 from 600; and back,
// where every index but 1 and 2 is 200.
int32_t SpeedIxFromScale(int32_t scale);
int32_t SpeedScaleFromIx(int32_t ix);

// Both work on the [Options] section of an open settings file and do nothing
// without one. SaveOptions changes the file in memory; the caller saves it.
void LoadOptions(TOptionsRec& rec, const IniFile* ini);
void SaveOptions(const TOptionsRec& rec, IniFile* ini);
