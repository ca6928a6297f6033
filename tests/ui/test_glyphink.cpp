#include "ui/display/GlyphInk.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

namespace {

// The ink of each glyph found on a picture of its own and joined: what the
// typing box's cells must hold, measured the slow and plain way.
QRect InkOneByOne(const QFont& font, const QString& chars, qreal dpr) {
  const QFontMetrics fm(font);
  const int em = std::max({fm.height(), fm.maxWidth(), fm.horizontalAdvance(QLatin1Char('M')), 1});
  const QPoint origin(em, 2 * em);
  QRect joined;
  for (const QChar ch : chars) {
    QImage img(QSize(3 * em, 4 * em) * dpr, QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::white);
    {
      QPainter p(&img);
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(origin, QString(ch));
    }
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != qRgb(255, 255, 255)) joined |= QRect(x, y, 1, 1);
  }
  if (joined.isEmpty()) return {};
  const int left = static_cast<int>(std::floor(joined.left() / dpr));
  const int top = static_cast<int>(std::floor(joined.top() / dpr));
  const int right = static_cast<int>(std::ceil((joined.right() + 1) / dpr));
  const int bottom = static_cast<int>(std::ceil((joined.bottom() + 1) / dpr));
  return QRect(QPoint(left, top) - origin, QPoint(right - 1, bottom - 1) - origin);
}

QFont Font(const char* family, int pixels, bool bold, bool italic) {
  QFont f{QString::fromLatin1(family)};
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace

// Measured at once, the ink is the same rectangle as glyph by glyph: the
// widest accent, the deepest descender and the glyph reaching furthest left
// all count, in every font, style and pixel ratio.
TEST(GlyphInk, IsTheUnionOfEveryGlyphsInk) {
  struct Case {
    QFont font;
    QString chars;
    qreal dpr;
  };
  const std::vector<Case> cases = {
      {Font("DejaVu Sans Mono", 16, false, false), Cp1250Printable(), 1.0},
      {Font("Liberation Mono", 13, true, false), Cp1250Printable(), 1.0},
      {Font("DejaVu Serif", 22, false, true), Cp1250Printable(), 1.0},
      {Font("DejaVu Sans Mono", 11, false, false), Cp1250Printable(), 2.0},
      {Font("DejaVu Sans Mono", 16, false, false), QString::fromUtf8("ŘjÅ_"), 1.5},
      {Font("DejaVu Sans Mono", 16, false, false), QStringLiteral("   "), 1.0},
  };
  for (const Case& c : cases) {
    const QRect expected = InkOneByOne(c.font, c.chars, c.dpr);
    EXPECT_EQ(GlyphInk(c.font, c.chars, c.dpr), expected) << c.font.toString().toStdString() << " @" << c.dpr;
  }
  // Accents and descenders reach beyond the plain letters.
  const QFont mono = Font("DejaVu Sans Mono", 16, false, false);
  EXPECT_LT(GlyphInk(mono, QString::fromUtf8("Ř"), 1.0).top(), GlyphInk(mono, QStringLiteral("R"), 1.0).top());
  EXPECT_TRUE(GlyphInk(mono, QStringLiteral("   "), 1.0).isEmpty());
}
