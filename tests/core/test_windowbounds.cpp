#include "core/display/WindowBounds.h"

#include <gtest/gtest.h>

TEST(WindowBoundsTest, ReadBoundsAreCorrectedOntoTheScreen) {
  const QRect screen(0, 0, 1024, 768);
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
  EXPECT_EQ(PolohaNaObrazovce(QRect(100, 700, 800, 600), QRect(0, 0, 1024, 768)), QPoint(100, 84));
  EXPECT_EQ(PolohaNaObrazovce(QRect(-20, -5, 800, 600), QRect(0, 0, 1024, 768)), QPoint(0, 0));
  EXPECT_EQ(PolohaNaObrazovce(QRect(0, 0, 1500, 600), QRect(0, 0, 1024, 768)), QPoint(0, 0));
}

TEST(WindowBoundsTest, CorrectionsWorkOnTheScreenTheWindowBelongsTo) {
  // A second monitor right of a 1920-pixel one, and one left of it.
  const QRect right(1920, 0, 1280, 1024), left(-1280, 100, 1280, 1024);
  EXPECT_EQ(OpravMezeOkna(2000, 50, 700, 500, right), QRect(2000, 50, 700, 500));
  EXPECT_EQ(OpravMezeOkna(-1, -1, 800, 600, right), QRect(1920 + 240, 212, 800, 600));
  EXPECT_EQ(OpravMezeOkna(-1200, 150, 700, 500, left), QRect(-1200, 150, 700, 500));
  EXPECT_EQ(OpravMezeOkna(3000, 50, 700, 500, right), QRect(1920 + 290, 50, 700, 500));  // past its right edge
  EXPECT_EQ(PolohaNaObrazovce(QRect(2000, 50, 700, 500), right), QPoint(2000, 50));
  EXPECT_EQ(PolohaNaObrazovce(QRect(2000, 900, 700, 500), right), QPoint(2000, 262));
  EXPECT_EQ(PolohaNaObrazovce(QRect(-1300, 90, 700, 500), left), QPoint(-1280, 100));
}

TEST(WindowBoundsTest, TheDialogGoesUnderTheBoxAndTheWindowMakesRoom) {
  const QRect screen(0, 0, 1024, 768);
  const QRect box(100, 130, 600, 90);  // bottom edge at 220
  struct Case {
    int top;
    QSize dialog;
    int expectTop;
    QPoint expectDialog;
  } cases[] = {
      {100, QSize(400, 300), 100, QPoint(200, 220)},  // fits below the box
      {100, QSize(400, 600), 48, QPoint(200, 168)},   // the window moves up by 52
      {30, QSize(400, 700), 0, QPoint(200, 68)},      // not above the screen: the dialog sits on the bottom edge
  };
  for (const Case& c : cases) {
    QRect b = box;
    if (c.top == 30) b.translate(0, -70);
    const TUmisteniFontu u = UmisteniDialoguFontu(c.top, b, c.dialog, screen);
    EXPECT_EQ(u.OknoTop, c.expectTop) << c.top;
    EXPECT_EQ(u.Dialog, c.expectDialog) << c.top;
  }
}
