#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/platform/Tick.h"
#include "ui/app/SplashForm.h"

// The splash closes at the first tick after loading, but never before its
// first tick at 2 s, and by itself after ten more ticks of 500 ms.
TEST(SplashTest, ClosesAtTheFirstTickAfterLoadingOrByCountDown) {
  tick::ManualClockScope clock(1000);
  {
    clock.Set(1000);
    TSOkno s;
    clock.Advance(2000);
    EXPECT_EQ(s.Timer2.interval(), 2000);
    EXPECT_TRUE(s.Timer2.isActive());
    s.Hotovo = true;
    s.Timer2Timer();
    EXPECT_FALSE(s.Timer2.isActive());
  }
  {
    clock.Set(1000);
    TSOkno s;
    clock.Advance(2000);
    int ticks = 0;
    while (s.Timer2.isActive() && ticks < 20) {
      s.Timer2Timer();
      ++ticks;
      if (s.Timer2.isActive()) {
        EXPECT_EQ(s.Timer2.interval(), 500);
      }
    }
    EXPECT_EQ(ticks, 11);  // 2000 ms + 10 x 500 ms
    EXPECT_EQ(s.Odpocet, 0);
  }
}

TEST(SplashTest, PictureIsYellowAtAnyScale) {
  for (double scale : {1.0, 2.0}) {
    QImage img(QSize(511, 326) * scale, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    KresliSplash(p, QRectF(0, 0, img.width(), img.height()));
    p.end();
    const QColor corner = img.pixelColor(10 * scale, 300 * scale);
    EXPECT_GT(corner.red(), 200);
    EXPECT_GT(corner.green(), 180);
    EXPECT_LT(corner.blue(), 120);
  }
}

// Qt's coarse timers may fire up to 5 % early: a first tick before the two
// seconds are up waits for the rest of them.
TEST(SplashTest, StaysTwoSecondsEvenWhenItsTimerFiresEarly) {
  tick::ManualClockScope clock(5000);
  TSOkno s;
  EXPECT_EQ(s.Timer2.timerType(), Qt::PreciseTimer);
  s.Hotovo = true;
  clock.Set(5000 + 1900);
  s.Timer2Timer();
  EXPECT_TRUE(s.Timer2.isActive());
  EXPECT_EQ(s.Timer2.interval(), 100);
  clock.Set(5000 + 2000);
  s.Timer2Timer();
  EXPECT_FALSE(s.Timer2.isActive());
}
