#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "core/drill/Keystroke.h"
#include "core/drill/TypingState.h"
#include "core/platform/Cp1250.h"
#include "core/settings/Options.h"
#include "ui/display/TypingBox.h"

// The character cells of the typing box: every glyph is drawn whole, and a
// cell is exactly as wide as the glyph pitch, so neighbours touch at
// CharSpace 0 and never overlap.

namespace {

const QColor kBase(255, 255, 255), kText(0, 0, 0), kHighlight(0, 0, 255), kHighlightText(255, 255, 0);

QPalette CellPalette() {
  QPalette p;
  p.setColor(QPalette::Base, kBase);
  p.setColor(QPalette::Text, kText);
  p.setColor(QPalette::Highlight, kHighlight);
  p.setColor(QPalette::HighlightedText, kHighlightText);
  p.setColor(QPalette::Dark, QColor(128, 0, 0));
  p.setColor(QPalette::Light, QColor(0, 160, 0));
  p.setColor(QPalette::Button, QColor(0, 0, 128));
  return p;
}

QFont FontOf(const char* family, int pointSize) {
  QFont f(QString::fromLatin1(family));
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSize(pointSize);
  return f;
}

// The ink of `img` inside `area` (pixels unlike `background`), cut out to
// its bounding box; a null image when there is none.
QImage InkCrop(const QImage& img, const QRect& area, const QColor& background) {
  QRect ink;
  const QRect r = area & img.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (img.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
  if (ink.isEmpty()) return {};
  return img.copy(ink).convertToFormat(QImage::Format_RGB32);
}

// The glyph drawn on its own, far from any edge.
QImage Unclipped(const QFont& font, QChar ch, const QColor& fg, const QColor& bg) {
  const QFontMetrics fm(font);
  const int em = std::max(fm.height(), fm.maxWidth());
  QImage img(4 * em, 4 * em, QImage::Format_RGB32);
  img.fill(bg);
  {
    QPainter p(&img);
    p.setFont(font);
    p.setPen(fg);
    p.drawText(QPoint(em, 2 * em), QString(ch));
  }
  return InkCrop(img, img.rect(), bg);
}

class TypingBoxCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = OptionsRec;
    box_.setPalette(CellPalette());
  }
  void TearDown() override { OptionsRec = saved_; }

  const QImage& Draw(const QFont& font) {
    box_.Measure(font, OptionsRec.CharSpace);
    box_.resize(box_.BoxSize());
    box_.PaintBoxTypePaint();
    return box_.Image();
  }

  TOptionsRec saved_;
  RadekPsani line_;
  TypingBox box_{line_};
};

}  // namespace

TEST_F(TypingBoxCellTest, AccentedCapitalsAreDrawnWholeInBothRows) {
  const QString capitals = QString::fromUtf8("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
  // The capitals with a space between them, so that each cell's
  // neighbourhood holds only its own glyph.
  QString spaced;
  for (QChar c : capitals) spaced += QString(c) + QLatin1Char(' ');
  const std::string bytes = cp1250::FromQString(spaced);
  // A typed line that differs everywhere shows every typed cell highlighted.
  QString shifted;
  for (qsizetype i = 0; i < spaced.size(); ++i) shifted += spaced[(i + 2) % spaced.size()];

  for (const char* family : {"Liberation Mono", "DejaVu Sans Mono"}) {
    ASSERT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(family))) << family;
    for (int size : {12, 17}) {
      const QFont font = FontOf(family, size);
      for (bool wrong : {false, true}) {
        line_.NastavPredlohu(bytes);
        line_.NastavNapsano(wrong ? cp1250::FromQString(shifted) : bytes);
        line_.Vozik = static_cast<int>(bytes.size());  // the carriage on the line end
        const QImage& img = Draw(font);
        const int h = box_.VyskaRadku, H = box_.VyskaZnaku, pitch = box_.SirkaBunky;
        for (qsizetype i = 0; i < spaced.size(); i += 2) {
          const int cell = static_cast<int>(i);
          // From the middle of the space before to the middle of the space after.
          const int left = box_.CellX(cell) - pitch / 2, right = box_.CellX(cell + 1) + pitch / 2;
          const QChar typed = wrong ? shifted[i] : spaced[i];
          const QColor fg = wrong ? kHighlightText : kText, bg = wrong ? kHighlight : kBase;
          const QImage typedInk = InkCrop(img, QRect(QPoint(left, h), QPoint(right, 2 * h - 1)), kBase);
          // A highlighted cell is one block of background: its glyph is read
          // against the highlight colour.
          const QImage typedGlyph =
              wrong ? InkCrop(typedInk, typedInk.rect(), kHighlight) : InkCrop(typedInk, typedInk.rect(), kBase);
          EXPECT_EQ(typedGlyph, Unclipped(font, typed, fg, bg))
              << family << " " << size << " typed " << QString(typed).toStdString();
          const QImage expectedInk = InkCrop(img, QRect(QPoint(left, 4 * h), QPoint(right, 4 * h + H - 1)), kBase);
          EXPECT_EQ(expectedInk, Unclipped(font, spaced[i], kText, kBase))
              << family << " " << size << " expected " << QString(spaced[i]).toStdString();
        }
      }
    }
  }
}

// Where an error was typed and then corrected, the typed row keeps a thin
// underline in the error colour across that cell alone, below the glyph.
TEST_F(TypingBoxCellTest, ACorrectedCellIsUnderlinedInTheErrorColour) {
  for (const bool moveOnError : {false, true}) {
    SCOPED_TRACE(moveOnError ? "MoveOnError on" : "MoveOnError off");
    TTypingStats stats{};
    ChybneZnaky chyby;
    line_.NastavPredlohu("abcd");
    line_.SmazNapsano();
    const Pocitadla p{stats, chyby, 0};
    // "a", a wrong "x", Backspace, then the rest right.
    for (unsigned char b : {'a', 'x'}) NapsanyZnak(line_, p, b, moveOnError);
    Backspace(line_, p);
    for (unsigned char b : {'b', 'c', 'd'}) NapsanyZnak(line_, p, b, moveOnError);
    ASSERT_EQ(std::string(line_.Napsano, 4), "abcd");

    const QImage& img = Draw(FontOf("DejaVu Sans Mono", 14));
    const int h = box_.VyskaRadku, H = box_.VyskaZnaku;
    for (int cell = 0; cell < 4; ++cell) {
      int znacka = 0, nejvyse = 2 * h;
      for (int y = h; y < h + H; ++y)
        for (int x = box_.CellX(cell); x <= box_.CellX(cell) + box_.PravyOkrajZnaku; ++x)
          if (img.pixelColor(x, y) == kHighlight) {
            ++znacka;
            nejvyse = std::min(nejvyse, y);
          }
      if (cell != 1) {
        EXPECT_EQ(znacka, 0) << "cell " << cell;
        continue;
      }
      // A line as wide as the cell, in the lowest rows, not a highlighted cell.
      EXPECT_GE(znacka, box_.PravyOkrajZnaku + 1) << "cell 1 must be marked";
      EXPECT_LE(znacka, 3 * (box_.PravyOkrajZnaku + 1));
      EXPECT_GE(nejvyse, h + H - 4);
    }
  }
}

TEST_F(TypingBoxCellTest, CellsAreExactlyTheGlyphPitchWide) {
  // A row of spaces: the carriage cell is a plain block of highlight.
  line_.NastavPredlohu("        ");
  for (const char* family : {"Liberation Mono", "DejaVu Sans Mono"}) {
    for (int space : {0, 1, 3}) {
      OptionsRec.CharSpace = space;
      line_.Vozik = 2;
      Draw(FontOf(family, 12));
      // The carriage moves on as after a keystroke: the new carriage cell
      // is drawn last, over its neighbours.
      line_.Vozik = 3;
      box_.KresliVozik();
      box_.KresliZnakPredlohy(2);
      box_.KresliZnakPredlohy(3);
      const QImage& img = box_.Image();
      const int y = 4 * box_.VyskaRadku + box_.VyskaZnaku / 2;
      const int g = box_.SirkaBunky - space;
      int first = -1, last = -1;
      for (int x = 0; x < img.width(); ++x) {
        if (img.pixelColor(x, y) == kHighlight) {
          if (first < 0) first = x;
          last = x;
        }
      }
      // The highlighted cell covers its glyph width and nothing more; with
      // CharSpace 0 it ends where the next cell begins.
      EXPECT_EQ(first, box_.CellX(3)) << family << " space " << space;
      EXPECT_EQ(last, box_.CellX(3) + g - 1) << family << " space " << space;
      if (space == 0) {
        EXPECT_EQ(last + 1, box_.CellX(4)) << family;
      }
    }
  }
}
