/*
 * Keeps the typing line's picture in an offscreen image and copies the exposed part to the screen.
 * Drawing runs inside Batch objects: the outermost opens a QPainter and Canvas on the image and,
 * on closing, repaints only the rectangle the Canvas reports dirty. Measure sets the cell size
 * from the font and must come before any drawing beyond the background. Ukaz redraws only the
 * cells a change lists. Invalidate, called on resize, palette and caret changes, makes the next
 * paintEvent redraw everything through DrawFull. Rows sit at multiples of VyskaRadku: typed text
 * at 1, dots at 3, the template at 4 and the carriage's base lines at 5.
 */
#include "ui/display/TypingBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "core/platform/Cp1250.h"
#include "ui/display/GlyphInk.h"

TypingBox::TypingBox(const RadekPsani& line, QWidget* parent) : QWidget(parent), line_(&line) {
  // The paint event covers its whole rectangle from the image, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void TypingBox::SetLine(const RadekPsani& line) {
  line_ = &line;
  Invalidate();
}

void TypingBox::Ukaz(const ZmenaBunek& z) {
  if (z.vse) {
    Invalidate();
    return;
  }
  if (z.Nic()) return;
  // One batch for all changes gives one painter and one repaint of their joint dirty rectangle.
  // Template cells come after the carriage, whose erase rectangle reaches the template row's
  // bottom pixel row, so they are painted over it.
  Batch batch(*this);
  for (int8_t i : z.smazane)
    if (i != ZmenaBunek::Zadna) SmazNapsanyZnak(i);
  if (z.napsana != ZmenaBunek::Zadna) KresliNapsanyZnak(z.napsana);
  if (z.vozik) KresliVozik();
  for (int8_t i : z.predloha)
    if (i != ZmenaBunek::Zadna) KresliZnakPredlohy(i);
}

void TypingBox::Measure(const QFont& font, int charSpace) {
  font_ = font;
  // A new font makes every cached glyph cell stale.
  for (auto& row : cells_)
    for (QImage& img : row) img = QImage();
  const QFontMetrics fm(font_);
  const QString sample = cp1250::ToQString(VzorovyRadek);
  const int wt = fm.horizontalAdvance(sample);
  // Accents over capitals rise above the ascent and some glyphs reach past
  // their advance: the cell is sized by the ink of every character a line
  // can hold, so that none is cut. Its bottom pixel row stays free, since
  // moving the carriage marker wipes it.
  const QRect ink = GlyphInk(font_, Cp1250Printable(), devicePixelRatioF());
  const int left = std::min(ink.left(), 0);
  // The cell is the wider of the sample's average advance and the ink's width, counted from the
  // leftmost ink or from the pen, whichever lies further left. An average of 10 with ink from -1
  // to 9 gives 11, and the glyph origin moves 1 pixel right so that the ink starts at the cell's
  // edge.
  const int g = std::max(wt / static_cast<int>(VzorovyRadek.size()), ink.right() + 1 - left);
  const int ascent = std::max(fm.ascent(), -ink.top());
  // Below the baseline there are ink.bottom() + 1 rows plus the one free row: ink reaching row 3
  // gives a descent of at least 5.
  const int descent = std::max(fm.descent(), ink.bottom() + 2);
  glyphOrigin_ = QPoint(-left, ascent);
  SirkaBunky = g + charSpace;
  PravyOkrajZnaku = g - 1;
  VyskaZnaku = ascent + descent;
  // The margin is two cells; a row is exactly one glyph high, so rows touch.
  LevyOkraj = 2 * SirkaBunky;
  VyskaRadku = VyskaZnaku;
  Invalidate();
}

// Room for MaxZnakuRadku cells plus LevyOkraj on either side, and six rows.
QSize TypingBox::BoxSize() const { return QSize(MaxZnakuRadku * SirkaBunky + 2 * LevyOkraj, 6 * VyskaZnaku); }

void TypingBox::Invalidate() {
  fullPending_ = true;
  update();
}

void TypingBox::EnsureImage() {
  const qreal dpr = devicePixelRatioF();
  const QSize want = size() * dpr;
  // A new size or pixel ratio means a new image with undefined contents, hence the full redraw.
  if (image_.size() != want || image_.devicePixelRatio() != dpr) {
    image_ = QImage(want, QImage::Format_RGB32);
    image_.setDevicePixelRatio(dpr);
    fullPending_ = true;
  }
}

void TypingBox::Open() {
  // Only the outermost batch opens; the palette colours are read once per batch.
  if (batchDepth_++ > 0) return;
  EnsureImage();
  const QPalette& pal = palette();
  col_ = {pal.color(QPalette::Base),      pal.color(QPalette::Text),
          pal.color(QPalette::Highlight), pal.color(QPalette::HighlightedText),
          pal.color(QPalette::Dark),      pal.color(QPalette::Light),
          pal.color(QPalette::Button)};
  painter_ = std::make_unique<QPainter>(&image_);
  canvas_ = std::make_unique<Canvas>(*painter_);
  canvas_->SetFont(font_);
  canvas_->SetBrush(col_.window);
}

void TypingBox::Close() {
  if (--batchDepth_ > 0) return;
  const QRect dirty = canvas_->TakeDirty();
  // The Canvas is built on the painter, so it is destroyed first.
  canvas_.reset();
  painter_.reset();
  if (!dirty.isEmpty()) update(dirty);
}

TypingBox::Batch::Batch(TypingBox& box) : box_(box) { box_.Open(); }
TypingBox::Batch::~Batch() { box_.Close(); }

const QImage& TypingBox::Cell(unsigned char byte, bool highlighted) {
  const QColor colours[4] = {col_.window, col_.windowText, col_.highlight, col_.highlightText};
  // Cached cells are keyed by these four colours; when any of them differs, all cells are dropped
  // and drawn anew on demand.
  if (!std::equal(colours, colours + 4, cellColours_)) {
    std::copy(colours, colours + 4, cellColours_);
    for (auto& row : cells_)
      for (QImage& img : row) img = QImage();
  }
  QImage& img = cells_[highlighted ? 1 : 0][byte];
  const qreal dpr = image_.devicePixelRatio();
  if (img.isNull() || img.devicePixelRatio() != dpr) {
    // Exactly one cell: as wide as the glyph pitch, so that neighbours touch
    // at CharSpace 0 and never overlap.
    const QSize size(std::max(1, PravyOkrajZnaku + 1), std::max(1, VyskaZnaku));
    img = QImage(size * dpr, QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(highlighted ? col_.highlight : col_.window);
    QPainter p(&img);
    p.setFont(font_);
    p.setPen(highlighted ? col_.highlightText : col_.windowText);
    // Byte 0 is drawn as a space.
    p.drawText(glyphOrigin_, QString(QChar(byte == 0 ? u' ' : cp1250::ToUnicode(byte))));
  }
  return img;
}

void TypingBox::DrawCell(int x, int y, unsigned char byte, bool highlighted) {
  C().DrawImage(x, y, Cell(byte, highlighted));
}

void TypingBox::KresliNapsanyZnak(int i) {
  // Index DelkaPredlohy, one past the last template character, is still accepted.
  if (i < 0 || i > line_->DelkaPredlohy) return;
  Batch b(*this);
  const unsigned char typed = line_->Typed(i);
  const bool bezKodu = typed == static_cast<unsigned char>(RadekPsani::BezKodu);
  // A byte without a code shows as '?' and counts as wrong. Wrong cells are drawn highlighted, and
  // a right one that was once wrong gets the correction underline.
  const bool wrong = bezKodu || typed != line_->Expected(i);
  DrawCell(CellX(i), VyskaRadku, bezKodu ? '?' : typed, wrong);
  if (!wrong && line_->Chybna[i]) KresliZnackuOpravy(i);
}

void TypingBox::KresliZnackuOpravy(int i) {
  // A thin underline in the error colour, just above the cell's bottom pixel
  // row, which the carriage marker wipes when it moves.
  const int tloustka = std::max(1, VyskaZnaku / 14);
  const int spodek = VyskaRadku + VyskaZnaku - 1;
  C().SetBrush(col_.highlight);
  C().FillRect(CellX(i), spodek - tloustka, CellX(i) + PravyOkrajZnaku + 1, spodek);
  // Back to the background brush the batch starts with.
  C().SetBrush(col_.window);
}

void TypingBox::SmazNapsanyZnak(int i) {
  if (i < 0 || i > MaxZnakuRadku) return;
  Batch b(*this);
  DrawCell(CellX(i), VyskaRadku, ' ', false);
}

bool TypingBox::KresliZnakPredlohy(int i) {
  // Positions past the template end show its line end. Returning false, for the line-end symbol or
  // an index out of range, ends DrawFull's loop.
  if (i > line_->DelkaPredlohy) i = line_->DelkaPredlohy;
  if (i < 0 || i > MaxZnakuRadku) return false;
  Batch b(*this);
  const int h = VyskaRadku, H = VyskaZnaku;
  const unsigned char ch = line_->Expected(i);
  if (ch != static_cast<unsigned char>(RadekPsani::LineFeed)) {
    DrawCell(CellX(i), 4 * h, ch, i == line_->Vozik);
    return true;
  }
  // The line-end symbol: an arrow pointing left whose tail rises at its right.
  const int a = std::max(1, (SirkaBunky + 3) / 4);
  const int xl = CellX(i) + a;
  const int ym = 4 * h + H / 2;
  const int xr = xl + (4 * SirkaBunky + 4) / 5;
  const int yt = ym - H / 3;
  // Also highlighted when the carriage stands beyond the template's end.
  const bool hl = i == line_->Vozik || (line_->Vozik > i && i == line_->DelkaPredlohy);
  C().SetPen(hl ? col_.highlightText : col_.windowText, 1);
  C().SetBrush(hl ? col_.highlight : col_.window);
  C().FillRect(xl - 1, 4 * h, xr + 1, 4 * h + H);
  C().Line({xl, ym}, {xl + a, ym + a});
  C().Line({xl, ym}, {xl + a, ym - a});
  C().Line({xl, ym}, {xr, ym});
  C().LineTo(xr, yt);
  return false;
}

void TypingBox::KresliTecky(int first, int last, bool dark) {
  Batch b(*this);
  const int y = 3 * VyskaRadku;
  C().SetPen(dark ? col_.btnShadow : col_.btnFace, 2);
  for (int i = first; i <= last; ++i) {
    if (i < 0 || i > MaxZnakuRadku) continue;
    const int c = CellCentre(i);
    C().Line({c, y}, {c + 1, y});
    // Positions 9, 19, 29 and so on get a second dot 2 pixels lower, marking every tenth column.
    if ((i + 1) % 10 == 0) C().Line({c, y + 2}, {c + 1, y + 2});
  }
}

// Points 0 to 6 outline the marker, with 6 repeating 0 to close it: half-width q at the top, s at
// the dot row, and flat at y3 + t. Points 7 to 10 are two base lines under the template row.
// SirkaBunky 10 gives q = 3 and s = 5.
std::array<QPoint, 11> TypingBox::SpoctiObrysVoziku(int i) const {
  const int cx = CellCentre(i);
  const int q = (SirkaBunky + 3) / 4;
  const int s = (SirkaBunky + 1) / 2;
  const int H = VyskaZnaku;
  const int t = (H + 1) / 2;
  const int y3 = 3 * VyskaRadku, y5 = 5 * VyskaRadku;
  return {QPoint(cx - q, y3 - H),     QPoint(cx + q, y3 - H),     QPoint(cx + s, y3),        QPoint(cx + s - 1, y3 + t),
          QPoint(cx - s + 1, y3 + t), QPoint(cx - s, y3),         QPoint(cx - q, y3 - H),    QPoint(cx - s + 1, y5),
          QPoint(cx + s - 1, y5),     QPoint(cx - s + 1, y5 + 1), QPoint(cx + s - 1, y5 + 1)};
}

void TypingBox::KresliVozik() {
  Batch b(*this);
  C().SetPen(col_.window, 1);
  // Erases the old marker with a margin of one or two pixels around its outline and base lines,
  // then redraws the dots at the old position and at the one on either side.
  if (VozikKreslen >= 0) {
    const auto& S = ObrysVoziku;
    C().SetBrush(col_.window);
    C().FillRect(S[5].x() - 2, S[0].y() - 1, S[2].x() + 2, S[4].y() + 1);
    C().FillRect(S[7].x() - 2, S[7].y() - 1, S[8].x() + 2, S[8].y() + 2);
    KresliTecky(VozikKreslen - 1, VozikKreslen + 1, false);
  }
  C().SetPen(col_.btnFace, 1);
  C().SetBrush(col_.btnFace);
  VozikKreslen = line_->Vozik;
  const auto P = SpoctiObrysVoziku(line_->Vozik);
  ObrysVoziku = P;
  const bool caret = caretShown_;
  // With the caret shown, the marker is a filled polygon with shadow on its right and bottom edges
  // and highlight on its top and left; with the caret hidden, only the carriage's dot is drawn
  // dark. The base lines are drawn either way.
  if (caret)
    C().Polygon(P.data(), 7);
  else
    KresliTecky(line_->Vozik, line_->Vozik, true);
  C().SetPen(col_.btnShadow, 1);
  C().Line(P[7], P[8]);
  C().Line(P[9], P[10]);
  if (caret) {
    C().MoveTo(P[1].x(), P[1].y());
    C().LineTo(P[2].x(), P[2].y());
    C().LineTo(P[3].x(), P[3].y());
    C().LineTo(P[4].x(), P[4].y());
    C().SetPen(col_.btnHighlight, 1);
    C().MoveTo(P[1].x(), P[1].y());
    C().LineTo(P[0].x(), P[0].y());
    C().LineTo(P[5].x(), P[5].y());
    C().LineTo(P[4].x(), P[4].y());
  }
}

void TypingBox::DrawFull() {
  const int W = width(), Hb = height();
  C().SetBrush(col_.window);
  C().FillRect(0, 0, W, Hb);
  // The fill wiped any marker, so KresliVozik must not erase one.
  VozikKreslen = -1;
  C().SetPen(col_.btnShadow, 2);
  // A sunken edge: shadow on the left and top, highlight on the right and bottom.
  C().MoveTo(1, Hb);
  C().LineTo(1, 1);
  C().LineTo(W, 1);
  C().SetPen(col_.btnHighlight, 1);
  C().MoveTo(1, Hb - 1);
  C().LineTo(W - 1, Hb - 1);
  C().LineTo(W - 1, 0);
  if (!Measured()) return;  // no font measured yet: only the background
  C().SetFont(font_);
  for (int i = 0; i < line_->Vozik && i <= MaxZnakuRadku; ++i) KresliNapsanyZnak(i);
  for (int i = 0; KresliZnakPredlohy(i); ++i) {
  }
  KresliTecky(0, MaxZnakuRadku, false);
  KresliVozik();
}

// Redraws everything into the image at once rather than at the next paint, then asks for the whole
// widget to be repainted.
void TypingBox::PaintBoxTypePaint() {
  {
    Batch b(*this);
    fullPending_ = false;
    DrawFull();
  }
  update();
}

void TypingBox::paintEvent(QPaintEvent* event) {
  EnsureImage();
  if (fullPending_) {
    Batch b(*this);
    fullPending_ = false;
    DrawFull();
  }
  QPainter p(this);
  const QRect r = event->rect();
  // The source is in device pixels: at ratio 2, an exposed rectangle at (10, 0) sized 20 x 5 reads
  // (20, 0) sized 40 x 10.
  p.drawImage(r, image_, QRectF(r.topLeft() * image_.devicePixelRatio(), r.size() * image_.devicePixelRatio()));
}

void TypingBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Invalidate();
}

void TypingBox::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // With new colours, Cell also drops its cached cells the next time it runs.
  if (event->type() == QEvent::PaletteChange) Invalidate();
}

void TypingBox::SetCaretShown(bool shown) {
  if (shown == caretShown_) return;
  caretShown_ = shown;
  Invalidate();
}
