/*
 * Paints one line of plain text inside a sunken panel and caches the layouts of the last two
 * texts, so switching back and forth between two texts never lays either out again. The size hint
 * depends on the font alone, and setText repaints only the contents rectangle. A font change
 * empties both caches and updates the geometry.
 */
#include "ui/display/StateField.h"

#include <QEvent>
#include <QPainter>

StateField::StateField(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Plain text: a string that looks like markup is drawn as written.
  for (QStaticText& t : laidOut_) t.setTextFormat(Qt::PlainText);
}

void StateField::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text_);
  update(contentsRect());
}

QSize StateField::sizeHint() const {
  const QFontMetrics fm(font());
  const int frame = 2 * frameWidth();
  // Twenty average characters wide and one line high, plus the frame on both sides.
  return {20 * fm.averageCharWidth() + frame, fm.height() + frame};
}

QSize StateField::minimumSizeHint() const { return sizeHint(); }

const QStaticText& StateField::LaidOut() {
  for (const QStaticText& t : laidOut_)
    if (t.text() == text_) return t;
  // Slots are replaced in turn: texts A then B fill slots 0 and 1, and a third text, C, takes slot
  // 0 again.
  QStaticText& t = laidOut_[older_];
  older_ = 1 - older_;
  t.setText(text_);
  t.prepare(QTransform(), font());
  return t;
}

void StateField::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (text_.isEmpty()) return;
  QPainter p(this);
  p.setPen(palette().color(foregroundRole()));
  p.setFont(font());
  const QRect r = contentsRect();
  p.setClipRect(r);
  // Where a label with a frame puts its text: half an x in, centred in
  // height.
  const QFontMetrics fm(font());
  p.drawStaticText(
      QPoint(r.left() + fm.horizontalAdvance(QLatin1Char('x')) / 2, r.top() + (r.height() - fm.height()) / 2),
      LaidOut());
}

void StateField::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // Laid out anew in the new font when next drawn.
    for (QStaticText& t : laidOut_) t.setText(QString());
    updateGeometry();
  }
}
