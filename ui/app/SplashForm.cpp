/*
 * Shows the splash window centred on the primary screen, paints it through KresliSplash and closes
 * it from a precise timer. The timer first waits out a two-second minimum, measured from
 * GetTickCount at construction. After that it checks every 500 ms whether the main window has set
 * Hotovo or Odpocet has run out, and lowers Odpocet on each tick. WA_DeleteOnClose deletes the
 * widget once it closes, so the SOkno QPointer turns null. KresliSplash draws in fixed design
 * coordinates that it scales to any rectangle it is given.
 */
#include "ui/app/SplashForm.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "core/platform/Tick.h"

// Guarded pointer: it becomes null when the widget is deleted, so callers must test it before they
// touch the splash.
QPointer<TSOkno> SOkno;

TSOkno::TSOkno(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // Closing also deletes the widget, which is what lets SOkno go null without anyone resetting it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(511, 326);
  setWindowTitle(QStringLiteral("Tastovka"));
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect g = s->geometry();
    // Centres on the primary screen's full geometry: on a 1920x1080 screen at the origin this
    // gives x = (1920-511)/2 = 704 and y = (1080-326)/2 = 377. With no primary screen the window
    // keeps its default position.
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
  }
  // A coarse timer may fire up to 5 % early; the two seconds are a promise.
  Timer2.setTimerType(Qt::PreciseTimer);
  Timer2.setInterval(2000);
  connect(&Timer2, &QTimer::timeout, this, &TSOkno::Timer2Timer);
  // Taken just before the timer starts, so the minimum is counted from the same moment as the
  // first interval.
  shownAt_ = GetTickCount();
  Timer2.start();
}

// Example of an early first tick: if 1990 is measured, the interval becomes 10 and the tick
// returns; the following tick passes the check and sets minimumShown_, so the check is done only
// until the minimum is over.
void TSOkno::Timer2Timer() {
  if (!minimumShown_) {
    const uint32_t shown = tick::Since(shownAt_, GetTickCount());
    if (shown < 2000) {
      Timer2.setInterval(static_cast<int>(2000 - shown));
      return;
    }
    minimumShown_ = true;
  }
  // After the minimum, with Odpocet 10, the first tick lowers it to 9 and ticks at 500 ms bring it
  // to 0 by about 6.5 s; the tick at about 7 s closes the window if Hotovo never came.
  if (Hotovo || Odpocet <= 0) {
    Timer2.stop();
    close();
    return;
  }
  Timer2.setInterval(500);
  --Odpocet;
}

void TSOkno::paintEvent(QPaintEvent*) {
  QPainter p(this);
  KresliSplash(p, QRectF(rect()));
}

// Wrapped in save and restore, so the caller's painter keeps its transform, pen, brush, font and
// hints.
void KresliSplash(QPainter& p, const QRectF& area) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // Everything is laid out on a 511 x 326 design and scaled to the area.
  p.translate(area.topLeft());
  // An area of 1022x652 gives a factor of 2 on both axes; an area of another proportion stretches
  // the picture unevenly.
  p.scale(area.width() / 511.0, area.height() / 326.0);

  QLinearGradient bg(0, 0, 0, 326);
  bg.setColorAt(0, QColor(255, 236, 90));
  bg.setColorAt(1, QColor(250, 206, 40));
  p.fillRect(QRectF(0, 0, 511, 326), bg);
  p.setPen(QPen(QColor(160, 120, 0), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, 509, 324));

  // Name and version.
  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(54);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(90, 50, 0, 70));
  // The translucent copy, 3 px right and 3 px lower, is drawn first so the solid title lands on
  // top of it as a shadow.
  p.drawText(QRectF(3, 25, 511, 70), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Tastovka"));
  p.setPen(QColor(60, 30, 0));
  p.drawText(QRectF(0, 22, 511, 70), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Tastovka"));
  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(16);
  p.setFont(small);
  p.drawText(QRectF(0, 90, 511, 24), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("psaní všemi deseti · verze ") + QStringLiteral(TASTOVKA_VERSION));

  // The keyboard: a case with four rows of keys and a space bar; the home
  // row keys of the index fingers carry their bumps.
  const QRectF body(45, 132, 421, 168);
  QPainterPath casePath;
  casePath.addRoundedRect(body, 14, 14);
  p.setPen(QPen(QColor(70, 70, 80), 2));
  QLinearGradient caseGrad(0, body.top(), 0, body.bottom());
  caseGrad.setColorAt(0, QColor(95, 98, 110));
  caseGrad.setColorAt(1, QColor(55, 57, 66));
  p.setBrush(caseGrad);
  p.drawPath(casePath);

  // Pitch is 30, so each row starts 30 px below the previous one at y 144; the left edges are
  // staggered per row.
  const double key = 26, gap = 4, pitch = key + gap;
  const double rowsLeft[4] = {62, 70, 77, 91};
  const int rowsKeys[4] = {13, 12, 12, 10};
  const char* rowText[4] = {"+ěščřžýáíé=´", "QWERTZUIOPú)", "ASDFGHJKLů§¨", "YXCVBNM,.-"};
  QFont keyFont(QStringLiteral("DejaVu Sans"));
  keyFont.setPixelSize(11);
  keyFont.setBold(true);
  p.setFont(keyFont);
  for (int r = 0; r < 4; ++r) {
    const QString labels = QString::fromUtf8(rowText[r]);
    for (int k = 0; k < rowsKeys[r]; ++k) {
      const QRectF kr(rowsLeft[r] + k * pitch, 144 + r * pitch, key, key);
      // A key whose right edge would pass 456 (10 px inside the case edge at 466) ends its row,
      // whatever rowsKeys says.
      if (kr.right() > body.right() - 10) break;
      const bool home = r == 2 && (k == 3 || k == 6);
      QLinearGradient kg(0, kr.top(), 0, kr.bottom());
      kg.setColorAt(0, home ? QColor(255, 250, 215) : QColor(248, 248, 250));
      kg.setColorAt(1, home ? QColor(235, 220, 150) : QColor(205, 207, 214));
      p.setPen(QPen(QColor(30, 30, 35), 1));
      p.setBrush(kg);
      p.drawRoundedRect(kr, 4, 4);
      // Keys beyond the length of the row's text are drawn without a label.
      if (k < labels.size()) {
        p.setPen(QColor(40, 40, 50));
        p.drawText(kr.adjusted(0, -2, 0, 0), Qt::AlignCenter, labels.mid(k, 1));
      }
      if (home)
        p.drawLine(QPointF(kr.center().x() - 4, kr.bottom() - 5), QPointF(kr.center().x() + 4, kr.bottom() - 5));
    }
  }
  // Sits below the fourth row at y 144 + 4*30 = 264 and is 24 high, so it ends at 288, inside the
  // case bottom at 300.
  const QRectF space(150, 144 + 4 * pitch, 210, key - 2);
  QLinearGradient sg(0, space.top(), 0, space.bottom());
  sg.setColorAt(0, QColor(248, 248, 250));
  sg.setColorAt(1, QColor(205, 207, 214));
  p.setPen(QPen(QColor(30, 30, 35), 1));
  p.setBrush(sg);
  p.drawRoundedRect(space, 4, 4);
  p.restore();
}
