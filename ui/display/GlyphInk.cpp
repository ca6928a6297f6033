#include "ui/display/GlyphInk.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/platform/Cp1250.h"

namespace {

// The device-pixel rows and columns of `img` that differ from `background`,
// as one rectangle; empty when none does.
QRect InkOf(const QImage& img, QRgb background) {
  const int width = img.width();
  int left = width, right = -1, top = img.height(), bottom = -1;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    int first = 0;
    while (first < width && row[first] == background) ++first;
    if (first == width) continue;
    int last = width - 1;
    while (row[last] == background) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

QRect GlyphInk(const QFont& font, const QString& chars, qreal dpr) {
  const QFontMetrics fm(font);
  // Room for a glyph that reaches far beyond its advance and line height.
  const int em = std::max({fm.height(), fm.maxWidth(), fm.horizontalAdvance(QLatin1Char('M')), 1});
  const QPoint origin(em, 2 * em);
  QImage img(QSize(3 * em, 4 * em) * dpr, QImage::Format_RGB32);
  img.setDevicePixelRatio(dpr);
  const QRgb white = qRgb(255, 255, 255);
  img.fill(white);
  {
    // Every glyph over the others at the same origin: black on white only
    // ever darkens a pixel, so the ink of the whole picture is the union of
    // the glyphs' inks, found with one pass over the pixels. Each glyph is
    // still drawn alone, with no neighbour to kern or join with.
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    for (const QChar ch : chars) p.drawText(origin, QString(ch));
  }
  const QRect device = InkOf(img, white);
  if (device.isEmpty()) return {};
  // Device pixels back to whole logical pixels, rounded outwards.
  const int left = static_cast<int>(std::floor(device.left() / dpr));
  const int top = static_cast<int>(std::floor(device.top() / dpr));
  const int right = static_cast<int>(std::ceil((device.right() + 1) / dpr));
  const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / dpr));
  return QRect(QPoint(left, top) - origin, QPoint(right - 1, bottom - 1) - origin);
}

QString Cp1250Printable() {
  QString out;
  for (int b = 32; b < 256; ++b) {
    const QChar ch(cp1250::ToUnicode(static_cast<unsigned char>(b)));
    if (ch.category() != QChar::Other_Control) out += ch;
  }
  return out;
}
