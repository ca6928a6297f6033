#include "core/keyboard/KeyboardWindowSettings.h"

#include "core/platform/IniFile.h"

namespace {
constexpr const char* kSekce = "Klavesnice";
// Smaller than this the keys cannot be told apart; such a size is a damaged
// file, not the learner's wish.
constexpr int kMinWidth = 120;
constexpr int kMinHeight = 40;
}  // namespace

KeyboardWindowSettings KeyboardWindowSettings::Read(const IniFile& ini) {
  KeyboardWindowSettings s;
  s.open = ini.ReadBool(kSekce, "Open", false);
  s.left = ini.ReadInteger(kSekce, "Left", 0);
  s.top = ini.ReadInteger(kSekce, "Top", 0);
  s.width = ini.ReadInteger(kSekce, "Width", 0);
  s.height = ini.ReadInteger(kSekce, "Height", 0);
  s.hasBounds = ini.ValueExists(kSekce, "Width") && s.width >= kMinWidth && s.height >= kMinHeight;
  return s;
}

void KeyboardWindowSettings::Write(IniFile& ini) const {
  ini.WriteBool(kSekce, "Open", open);
  if (!hasBounds) return;
  ini.WriteInteger(kSekce, "Left", left);
  ini.WriteInteger(kSekce, "Top", top);
  ini.WriteInteger(kSekce, "Width", width);
  ini.WriteInteger(kSekce, "Height", height);
}
