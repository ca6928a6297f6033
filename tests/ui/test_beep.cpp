#include <gtest/gtest.h>

#include <string>

#include "core/settings/OptionsDialogRules.h"
#include "ui/platform/Beep.h"

// The six kinds of error signal map to the sound theme's events, and the
// options dialog names each after what it plays; any other index has no
// sound, and playing it (or playing on a machine without a sound device)
// returns without failing.
TEST(BeepTest, KindsMapToThemeSoundsNamedAfterThemAndOthersPlayNothing) {
  struct Case {
    int sound;
    const char* event;
    const char* name;
  } cases[] = {{0, "bell", "Zvonek"},
               {1, "dialog-information", "Zvuk prostředí – informace"},
               {2, "dialog-warning", "Zvuk prostředí – varování"},
               {3, "dialog-error", "Zvuk prostředí – chyba"},
               {4, "window-question", "Zvuk prostředí – otázka"},
               {5, "message", "Zvuk prostředí – zpráva"},
               {-1, nullptr, nullptr},
               {6, nullptr, nullptr}};
  const QStringList names = ZvukyChyby();
  EXPECT_EQ(names.size(), 6);
  for (const Case& c : cases) {
    const char* got = ZvukovaUdalost(c.sound);
    if (c.event) {
      ASSERT_NE(got, nullptr) << c.sound;
      EXPECT_EQ(std::string(got), c.event) << c.sound;
      ASSERT_LT(c.sound, names.size());
      EXPECT_EQ(names[c.sound], QString::fromUtf8(c.name)) << c.sound;
    } else {
      EXPECT_EQ(got, nullptr) << c.sound;
    }
    ChybovyZvuk(c.sound);
  }
}
