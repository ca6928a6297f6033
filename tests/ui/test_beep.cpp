#include <gtest/gtest.h>

#include <string>

#include "ui/platform/Beep.h"

// The six kinds of error signal map to the sound theme's events; any other
// index has no sound, and playing it (or playing on a machine without a
// sound device) returns without failing.
TEST(BeepTest, KindsMapToThemeSoundsAndOthersPlayNothing) {
  struct Case {
    int sound;
    const char* event;
  } cases[] = {{0, "bell"},
               {1, "dialog-information"},
               {2, "dialog-warning"},
               {3, "dialog-error"},
               {4, "window-question"},
               {5, "message"},
               {-1, nullptr},
               {6, nullptr}};
  for (const Case& c : cases) {
    const char* got = ZvukovaUdalost(c.sound);
    if (c.event) {
      ASSERT_NE(got, nullptr) << c.sound;
      EXPECT_EQ(std::string(got), c.event) << c.sound;
    } else {
      EXPECT_EQ(got, nullptr) << c.sound;
    }
    ChybovyZvuk(c.sound);
  }
}
