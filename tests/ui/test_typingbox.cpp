#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "core/drill/TypingState.h"
#include "core/platform/Cp1250.h"
#include "core/settings/Options.h"
#include "ui/display/TypingBox.h"
#include "ui/platform/Canvas.h"

namespace {

// Distinct colours for every role, so that a pixel tells who drew it.
QPalette TestPalette() {
  QPalette p;
  p.setColor(QPalette::Base, QColor(255, 255, 255));
  p.setColor(QPalette::Text, QColor(0, 0, 0));
  p.setColor(QPalette::Highlight, QColor(0, 0, 255));
  p.setColor(QPalette::HighlightedText, QColor(255, 255, 0));
  p.setColor(QPalette::Dark, QColor(128, 0, 0));
  p.setColor(QPalette::Light, QColor(0, 160, 0));
  p.setColor(QPalette::Button, QColor(0, 0, 128));
  return p;
}

QFont TestFont() {
  QFont f(QStringLiteral("Liberation Mono"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(16);
  return f;
}

class TypingBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { box_.setPalette(TestPalette()); }

  const QImage& Draw() {
    box_.Measure(TestFont(), TOptionsRec{}.CharSpace);
    box_.resize(box_.BoxSize());
    box_.PaintBoxTypePaint();
    return box_.Image();
  }
  QColor At(int x, int y) { return box_.Image().pixelColor(x, y); }

  RadekPsani line_;
  TypingBox box_{line_};
};

const QColor kBase(255, 255, 255), kHighlight(0, 0, 255), kHighlightText(255, 255, 0), kText(0, 0, 0), kDark(128, 0, 0),
    kLight(0, 160, 0), kFace(0, 0, 128);

}  // namespace

TEST(CanvasTest, LinesStopShortAndRectanglesExcludeTheirFarEdges) {
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    Canvas c(p);
    c.SetPen(Qt::black, 1);
    c.Line({2, 2}, {6, 2});    // covers x 2..5
    c.Line({10, 9}, {10, 5});  // covers y 9..6
    c.SetPen(Qt::red, 2);
    c.Line({3, 15}, {4, 15});  // one point, 2 wide: x 2..3, y 14..15
    c.SetBrush(Qt::blue);
    c.FillRect(12, 12, 15, 14);  // x 12..14, y 12..13
    EXPECT_EQ(c.TakeDirty(), QRect(QPoint(2, 2), QPoint(14, 15)));
  }
  EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(5, 2), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(6, 2), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(10, 9), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(10, 6), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(10, 5), QColor(Qt::white));
  for (QPoint pt : {QPoint(2, 14), QPoint(3, 14), QPoint(2, 15), QPoint(3, 15)})
    EXPECT_EQ(img.pixelColor(pt), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(4, 15), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(3, 16), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(12, 12), QColor(Qt::blue));
  EXPECT_EQ(img.pixelColor(14, 13), QColor(Qt::blue));
  EXPECT_EQ(img.pixelColor(15, 13), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(14, 14), QColor(Qt::white));
}

TEST_F(TypingBoxTest, GeometryFollowsTheFontAndCharSpace) {
  const QFontMetrics fm(TestFont());
  int g = 0;
  for (int space : {0, 1, 15}) {
    box_.Measure(TestFont(), space);
    // The glyph width is at least the sample line's average advance (more
    // where some glyph's ink is wider), the same whatever the space.
    if (g == 0) g = box_.PravyOkrajZnaku + 1;
    EXPECT_GE(g, fm.horizontalAdvance(cp1250::ToQString(VzorovyRadek)) / 68);
    EXPECT_EQ(box_.PravyOkrajZnaku, g - 1);
    EXPECT_EQ(box_.SirkaBunky, g + space);
    EXPECT_EQ(box_.LevyOkraj, 2 * box_.SirkaBunky);
    // Rows are at least the font's height (taller where accents rise above it).
    EXPECT_GE(box_.VyskaZnaku, fm.height());
    EXPECT_EQ(box_.VyskaRadku, box_.VyskaZnaku);
    EXPECT_EQ(box_.BoxSize(), QSize(69 * box_.SirkaBunky + 2 * box_.LevyOkraj, 6 * box_.VyskaZnaku));
  }
}

TEST_F(TypingBoxTest, SampleLineWithTheCarriageAtCellZero) {
  line_.NastavPredlohu(VzorovyRadek);
  Draw();
  const int h = box_.VyskaRadku;
  // The expected cell under the carriage is highlighted ...
  EXPECT_EQ(At(box_.CellX(0), 4 * h), kHighlight);
  EXPECT_EQ(At(box_.CellX(1), 4 * h), kBase);
  // ... and underlined by the two-pixel stroke at 5h.
  const int c0 = box_.CellCentre(0);
  EXPECT_EQ(At(c0, 5 * h), kDark);
  EXPECT_EQ(At(c0, 5 * h + 1), kDark);
  EXPECT_EQ(At(c0, 5 * h + 2), kBase);
  // The raised marker: its body in the button face colour above the dots.
  EXPECT_EQ(At(c0, 3 * h - box_.VyskaZnaku / 2), kFace);
  // The sunken frame: shadow on the left and top, light on the right.
  EXPECT_EQ(At(0, 10), kDark);
  EXPECT_EQ(At(1, 10), kDark);
  EXPECT_EQ(At(10, 0), kDark);
  EXPECT_EQ(At(box_.width() - 1, 10), kLight);
  EXPECT_EQ(At(10, box_.height() - 1), kLight);
}

TEST_F(TypingBoxTest, EveryTenthDotIsDoubled) {
  line_.NastavPredlohu("abc");
  line_.Vozik = 0;
  Draw();
  const int y = 3 * box_.VyskaRadku;
  for (int i : {8, 9, 19, 68, 69}) {
    const int c = box_.CellCentre(i);
    EXPECT_EQ(At(c, y), kFace) << i;
    EXPECT_EQ(At(c - 1, y - 1), kFace) << i;
    const bool doubled = (i + 1) % 10 == 0;
    EXPECT_EQ(At(c, y + 2), doubled ? kFace : kBase) << i;
    EXPECT_EQ(At(c, y + 3), kBase) << i;
  }
}

TEST_F(TypingBoxTest, LineEndSymbolIsHighlightedOnlyWithTheCarriage) {
  line_.NastavPredlohu("abc");
  for (int vozik : {0, 3, 5}) {
    line_.Vozik = vozik;
    Draw();
    const int h = box_.VyskaRadku;
    const int a = std::max(1, (box_.SirkaBunky + 3) / 4);
    const int xl = box_.CellX(3) + a;
    const int ym = 4 * h + box_.VyskaZnaku / 2;
    const bool hl = vozik >= 3;
    // The shaft of the arrow and the cell's background.
    EXPECT_EQ(At(xl + 1, ym), hl ? kHighlightText : kText) << vozik;
    EXPECT_EQ(At(xl - 1, 4 * h), hl ? kHighlight : kBase) << vozik;
    // Nothing is drawn after the line end.
    EXPECT_EQ(At(box_.CellX(4) + box_.SirkaBunky / 2, ym), kBase) << vozik;
  }
}

TEST_F(TypingBoxTest, WithoutCaretTheDotUnderTheCarriageIsDark) {
  box_.SetCaretShown(false);
  line_.NastavPredlohu("abcdef");
  line_.Vozik = 2;
  Draw();
  const int h = box_.VyskaRadku;
  const int c = box_.CellCentre(2);
  EXPECT_EQ(At(c, 3 * h), kDark);
  EXPECT_EQ(At(box_.CellCentre(1), 3 * h), kFace);
  EXPECT_EQ(At(c, 3 * h - box_.VyskaZnaku / 2), kBase);  // no marker body
  EXPECT_EQ(At(c, 5 * h), kDark);                        // the underline stays
}

TEST_F(TypingBoxTest, WrongTypedCellIsInvertedAndRedrawsOnlyItsCell) {
  line_.NastavPredlohu("abc");
  line_.Napsano[0] = 'x';
  line_.Napsano[1] = 'b';
  line_.Vozik = 2;
  Draw();
  const int h = box_.VyskaRadku;
  EXPECT_EQ(At(box_.CellX(0), h), kHighlight);
  EXPECT_EQ(At(box_.CellX(1), h), kBase);
  // Typing the right letter over the wrong one redraws that cell plainly.
  line_.Napsano[0] = 'a';
  box_.KresliNapsanyZnak(0);
  EXPECT_EQ(At(box_.CellX(0), h), kBase);
  // A character without a code-page byte shows as a wrong cell even where
  // a '?' is expected.
  line_.Predloha[1] = '?';
  line_.Napsano[1] = RadekPsani::BezKodu;
  box_.KresliNapsanyZnak(1);
  EXPECT_EQ(At(box_.CellX(1), h), kHighlight);
  // Cells past the line end are never drawn in the typed row.
  line_.Napsano[5] = 'q';
  box_.KresliNapsanyZnak(5);
  EXPECT_EQ(At(box_.CellX(5), h), kBase);
}

TEST_F(TypingBoxTest, MovingTheCarriageErasesTheOldMarker) {
  line_.NastavPredlohu("abcdef");
  line_.Vozik = 1;
  Draw();
  const int h = box_.VyskaRadku;
  const int old = box_.CellCentre(1);
  ASSERT_EQ(At(old, 5 * h), kDark);
  line_.Vozik = 4;
  box_.KresliVozik();
  box_.KresliZnakPredlohy(3);
  box_.KresliZnakPredlohy(4);
  EXPECT_EQ(box_.VozikKreslen, 4);
  EXPECT_EQ(At(old, 5 * h), kBase);
  EXPECT_EQ(At(old, 3 * h - box_.VyskaZnaku / 2), kBase);
  EXPECT_EQ(At(old, 3 * h), kFace);  // the dot under the old place is back
  EXPECT_EQ(At(box_.CellCentre(4), 5 * h), kDark);
  EXPECT_EQ(At(box_.CellX(4), 4 * h), kHighlight);
}
