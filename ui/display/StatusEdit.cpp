/*
 * Paints its value itself over the line-edit frame, so QLineEdit's own text and cursor never show.
 * SetTextIfChanged stores and repaints the value and passes it to QLineEdit::setText at once, or,
 * while any KeystrokeScope exists, marks it pending until Publish is called. FontFor shrinks the
 * font until the value fits; paintEvent and TextFont both use it, so callers get the font that is
 * actually drawn.
 */
#include "ui/display/StatusEdit.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/display/FieldPalette.h"

StatusEdit::StatusEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  // A read-only line edit refuses input-method events; the focused status
  // field must take them, or a dead-key letter would arrive without its
  // accent.
  setAttribute(Qt::WA_InputMethodEnabled, true);
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignCenter);
  SetHighlighted(false);
}

QRect StatusEdit::TextRect() const {
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  // Three pixels in from each side of the style's text area.
  return style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(3, 0, -3, 0);
}

QFont StatusEdit::TextFont() const { return FontFor(TextRect()); }

QFont StatusEdit::FontFor(const QRect& room) const {
  // A value wider than its field (a line count of six digits) is drawn
  // smaller rather than cut.
  QFont f = font();
  // Each pass scales by room over need, capped at 0.95 so that every pass shrinks: a 12-pixel font
  // needing 130 pixels in 100 becomes 9 pixels, and is measured again. It stops at 6 pixels or 5
  // points, and never starts when the room has no width.
  for (int need = QFontMetrics(f).horizontalAdvance(shown_); need > room.width() && room.width() > 0;
       need = QFontMetrics(f).horizontalAdvance(shown_)) {
    const qreal k = std::min(0.95, static_cast<qreal>(room.width()) / need);
    // pixelSize() is -1 for a font sized in points, so the other branch scales the point size.
    if (f.pixelSize() > 0) {
      if (f.pixelSize() <= 6) break;
      f.setPixelSize(std::max(6, static_cast<int>(f.pixelSize() * k)));
    } else {
      if (f.pointSizeF() <= 5) break;
      f.setPointSizeF(std::max(5.0, f.pointSizeF() * k));
    }
  }
  return f;
}

void StatusEdit::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  // Only the frame comes from the style; the value is drawn below in its fitted font.
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p, this);
  const QRect r = TextRect();
  p.setPen(palette().color(QPalette::Text));
  p.setFont(FontFor(r));
  p.setClipRect(r);
  p.drawText(r, static_cast<int>(alignment()), shown_);
}

void StatusEdit::SetTextIfChanged(const QString& text) {
  if (text == shown_) return;
  shown_ = text;
  update();
  // depth_ is static: a scope defers every StatusEdit, not just one.
  if (depth_ > 0)
    pending_ = true;
  else
    Publish();
}

void StatusEdit::Publish() {
  pending_ = false;
  if (QLineEdit::text() != shown_) setText(shown_);
}

void StatusEdit::SetHighlighted(bool on) {
  // paletteSet_ makes the first call apply the palette even though highlighted_ already starts
  // false.
  if (on == highlighted_ && paletteSet_) return;
  highlighted_ = on;
  paletteSet_ = true;
  setPalette(HighlightedFieldPalette(palette(), QApplication::palette(), on));
}
