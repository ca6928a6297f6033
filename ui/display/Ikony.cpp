/*
 * Draws button icons from painter callbacks. KreslenyObrazek paints a callback on a transparent
 * pixmap scaled by an integer factor and tags the pixmap with that pixel ratio. KreslenaIkona
 * renders at factors 1 and 2 and adds each result for the normal and active modes, plus a greyed,
 * faded copy from Zasedly for the disabled mode. Each Ikona function passes a lambda that draws in
 * units of a 16 x 16 grid, so the same coordinates serve both densities.
 */
#include "ui/display/Ikony.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

QPixmap KreslenyObrazek(QSize navrh, int meritko, const Kresba& kresba) {
  // At navrh 16 x 16 and meritko 2 the pixmap has 32 x 32 device pixels.
  QPixmap pm(navrh * meritko);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Scaling first lets the callback draw in grid units, so one callback serves every density.
  p.scale(meritko, meritko);
  kresba(p);
  p.end();
  // Set after painting, the ratio makes the pixmap report its grid size as its logical size, so 32
  // x 32 pixels count as 16 x 16.
  pm.setDevicePixelRatio(meritko);
  return pm;
}

namespace {

// Greys and fades each pixel: the grey level is 110 plus half the luminance, so it stays between
// 110 and 237, and alpha drops to three fifths; an opaque black pixel becomes grey 110 at alpha
// 153.
QPixmap Zasedly(const QPixmap& pm) {
  QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* radek = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = radek[x];
      const int seda = 110 + qGray(c) / 2;
      radek[x] = qRgba(seda, seda, seda, qAlpha(c) * 3 / 5);
    }
  }
  QPixmap out = QPixmap::fromImage(img);
  out.setDevicePixelRatio(pm.devicePixelRatio());
  return out;
}

}  // namespace

QIcon KreslenaIkona(const Kresba& kresba) {
  QIcon icon;
  for (int meritko : {1, 2}) {
    const QPixmap pm = KreslenyObrazek(QSize(16, 16), meritko, kresba);
    icon.addPixmap(pm, QIcon::Normal);
    icon.addPixmap(pm, QIcon::Active);
    icon.addPixmap(Zasedly(pm), QIcon::Disabled);
  }
  return icon;
}

QIcon IkonaDalsi() {
  return KreslenaIkona([](QPainter& p) {
    // A green arrow pointing right.
    QPainterPath sipka;
    sipka.moveTo(1.5, 6);
    sipka.lineTo(8, 6);
    sipka.lineTo(8, 2.5);
    sipka.lineTo(14.5, 8);
    sipka.lineTo(8, 13.5);
    sipka.lineTo(8, 10);
    sipka.lineTo(1.5, 10);
    sipka.closeSubpath();
    p.setPen(QPen(QColor(20, 90, 20), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(60, 170, 50));
    p.drawPath(sipka);
  });
}

QIcon IkonaOpakovat() {
  return KreslenaIkona([](QPainter& p) {
    // A blue circular arrow turning clockwise with the gap at the top; its
    // head sits at the end of the arc and points along it.
    const QPointF stred(8, 8.6);
    const double r = 5.4;
    const double zacatek = 55, konec = 125;  // degrees, counter-clockwise from 3 o'clock
    const QRectF kruh(stred.x() - r, stred.y() - r, 2 * r, 2 * r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 60, 140), 3.4, Qt::SolidLine, Qt::FlatCap));
    // drawArc takes sixteenths of a degree, and a negative span turns clockwise: from 55 degrees a
    // 290-degree span ends at 125. The thick dark arc under the thin light one gives the stroke an
    // outline.
    p.drawArc(kruh, int(zacatek * 16), int(-(360 - (konec - zacatek)) * 16));
    p.setPen(QPen(QColor(70, 130, 230), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(kruh, int(zacatek * 16), int(-(360 - (konec - zacatek)) * 16));

    const double uhel = qDegreesToRadians(konec);
    // y is subtracted because screen y grows downwards; at 125 degrees the head's base point is at
    // about (4.9, 4.2).
    const QPointF bod(stred.x() + r * std::cos(uhel), stred.y() - r * std::sin(uhel));
    const QPointF smer(std::sin(uhel), std::cos(uhel));  // clockwise tangent
    const QPointF ven(std::cos(uhel), -std::sin(uhel));  // away from the centre
    QPainterPath hrot;
    hrot.moveTo(bod + smer * 4.2);
    hrot.lineTo(bod - smer * 0.6 + ven * 3.4);
    hrot.lineTo(bod - smer * 0.6 - ven * 3.4);
    hrot.closeSubpath();
    p.setPen(QPen(QColor(20, 60, 140), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(70, 130, 230));
    p.drawPath(hrot);
  });
}

QIcon IkonaDvere() {
  return KreslenaIkona([](QPainter& p) {
    // An open door: the dark doorway, the leaf swung towards the viewer and
    // its knob.
    p.setPen(QPen(QColor(70, 45, 20), 1.0));
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(QRectF(4.5, 1.5, 9, 13));
    QPainterPath kridlo;
    kridlo.moveTo(4.5, 1.5);
    kridlo.lineTo(10, 3.2);
    kridlo.lineTo(10, 16);
    kridlo.lineTo(4.5, 14.5);
    kridlo.closeSubpath();
    p.setBrush(QColor(190, 120, 50));
    p.drawPath(kridlo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(QPointF(8.6, 9.2), 0.9, 0.9);
  });
}

QIcon IkonaVyber(bool fajfka) {
  return KreslenaIkona([fajfka](QPainter& p) {
    QPainterPath tah;
    if (fajfka) {
      tah.moveTo(2.5, 8.5);
      tah.lineTo(6.5, 12.5);
      tah.lineTo(13.5, 3.5);
      p.setPen(QPen(QColor(20, 110, 20), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
      tah.moveTo(3.5, 3.5);
      tah.lineTo(12.5, 12.5);
      tah.moveTo(12.5, 3.5);
      tah.lineTo(3.5, 12.5);
      p.setPen(QPen(QColor(190, 20, 20), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // Without a brush the open tick path is only stroked, not filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tah);
  });
}
