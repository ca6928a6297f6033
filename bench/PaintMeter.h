#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <cstdint>

// Counts what the widgets of the application are asked to paint: paint
// events and the pixels of their regions. A tick or a key that repaints
// more than the fields it changed shows up here, whatever the platform.
class PaintMeter : public QObject {
 public:
  PaintMeter() { qApp->installEventFilter(this); }
  ~PaintMeter() override { qApp->removeEventFilter(this); }
  PaintMeter(const PaintMeter&) = delete;
  PaintMeter& operator=(const PaintMeter&) = delete;

  int64_t events = 0;
  int64_t pixels = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++events;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += int64_t{r.width()} * r.height();
    }
    return QObject::eventFilter(watched, event);
  }
};
