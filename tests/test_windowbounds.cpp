#include "display/WindowBounds.h"

#include <gtest/gtest.h>

TEST(WindowBoundsTest, ReadBoundsAreCorrectedOntoTheScreen) {
  const QSize screen(1024, 768);
  struct Case {
    int l, t, w, h;
    QRect expect;
  } cases[] = {
      {10, 10, 5000, 600, QRect(10, 10, 924, 600)},     // too wide: screen - 100
      {-1, -1, 800, 600, QRect(112, 84, 800, 600)},     // missing: centred
      {100, 700, 800, 600, QRect(100, 700, 800, 600)},  // top only tested against the screen height
      {300, 800, 800, 600, QRect(112, 84, 800, 600)},
  };
  for (const Case& c : cases) EXPECT_EQ(OpravMezeOkna(c.l, c.t, c.w, c.h, screen), c.expect);
  // The layout pass then brings a window reaching past the bottom back.
  EXPECT_EQ(PolohaNaObrazovce(QRect(100, 700, 800, 600), QSize(1024, 768)), QPoint(100, 84));
  EXPECT_EQ(PolohaNaObrazovce(QRect(-20, -5, 800, 600), QSize(1024, 768)), QPoint(0, 0));
  EXPECT_EQ(PolohaNaObrazovce(QRect(0, 0, 1500, 600), QSize(1024, 768)), QPoint(0, 0));
}
