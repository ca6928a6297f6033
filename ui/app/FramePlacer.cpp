#include "ui/app/FramePlacer.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

FramePlacer::FramePlacer(QWidget* window, std::function<QRect(QMargins)> place,
                         std::function<void(std::optional<QRect>)> placed)
    : QObject(window), window_(window), place_(std::move(place)), placed_(std::move(placed)) {
  window->installEventFilter(this);
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    settled_ = true;
    Done(placed_at_);
  });
}

bool FramePlacer::Known(const QMargins& frame) {
  return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

bool FramePlacer::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowActivate: break;
    default: return false;
  }
  QWindow* native = window_->windowHandle();
  if (++attempts_ > 200) {  // a window without a frame, or one the window system keeps elsewhere
    Done(std::nullopt);
    return false;
  }
  if (!window_->isVisible() || !native || !Known(native->frameMargins())) return false;
  if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
  // Once it stood there, only a move away matters: the owner is not asked
  // again, and a paint changes nothing.
  const bool watching = settle_.isActive();
  if (watching && event->type() != QEvent::Move && event->type() != QEvent::Resize) return false;
  // A new size is the owner's new layout, which places the window itself.
  if (watching && window_->size() != placed_at_->size()) {
    Done(std::nullopt);
    return false;
  }
  // The client area goes where the frame leaves it: the widget's own idea
  // of its frame may date from before the window was framed.
  const QRect client = watching ? *placed_at_ : place_(native->frameMargins());
  placed_at_ = client;
  if (window_->geometry() == client) {
    // A request the window system has not answered yet may still move the
    // window: it stays watched a little longer before it counts as placed.
    if (!settle_.isActive() && !settled_) settle_.start();
  } else if (moves_ < kMaxMoves) {
    // The window manager may still place the window after the first move:
    // a few more tries put it back, without fighting it for ever.
    ++moves_;
    window_->setGeometry(client);
  }
  return false;
}

void FramePlacer::Done(std::optional<QRect> placed) {
  settle_.stop();
  window_->removeEventFilter(this);
  deleteLater();
  if (placed_) std::exchange(placed_, nullptr)(placed);
}
