/*
 * Keeps a range and a value and paints a framed bar filled in proportion to the value; the setters
 * only store and call update().
 */
#include "ui/display/SpeedBar.h"

#include <QPainter>
#include <QStyleOption>
#include <algorithm>

SpeedBar::SpeedBar(QWidget* parent) : QWidget(parent) {}

void SpeedBar::setMinimum(int v) {
  min_ = v;
  update();
}

void SpeedBar::setMaximum(int v) {
  max_ = v;
  update();
}

void SpeedBar::setValue(int v) {
  if (v == value_) return;
  value_ = v;
  update();
}

void SpeedBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const QRect r = rect();
  p.setPen(pal.color(QPalette::Mid));
  p.setBrush(pal.color(QPalette::Base));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  // Equal bounds count as a span of 1. A width of 102 leaves 100 inner pixels, and range 0 to 100
  // with value 50 fills 50 of them.
  const int span = std::max(1, max_ - min_);
  const int v = std::clamp(value_, min_, max_) - min_;
  const int w = (r.width() - 2) * v / span;
  if (w > 0) p.fillRect(QRect(1, 1, w, r.height() - 2), pal.color(QPalette::Highlight));
}
