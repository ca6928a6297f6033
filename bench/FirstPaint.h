#pragma once
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Runs the event loop until the view's viewport has been painted once: a
// window's first paint, as the learner sees it, ends the measured time.
inline void WaitForFirstPaint(QAbstractScrollArea* view) {
  struct PaintWatch : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) painted = true;
      return false;
    }
  } watch;
  view->viewport()->installEventFilter(&watch);
  while (!watch.painted) QApplication::processEvents();
  view->viewport()->removeEventFilter(&watch);
}
