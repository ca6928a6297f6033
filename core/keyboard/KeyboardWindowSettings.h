#pragma once

class IniFile;

// Section [Klavesnice] of the settings file: whether the on-screen keyboard
// was open and where it stood. Without stored bounds the window takes its
// own size and the window manager places it.
struct KeyboardWindowSettings {
  bool open = false;
  bool hasBounds = false;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  static KeyboardWindowSettings Read(const IniFile& ini);
  void Write(IniFile& ini) const;
};
