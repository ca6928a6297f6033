#pragma once
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

// Moves a window, once the window system has framed it, to the client
// geometry the owner gives for the frame it found, then goes. Place and size
// go in one request: a window larger than the screen for a moment may be
// put partly off it by the window manager, after the placer has gone. Until a window
// is framed its frame is unknown and a position would be taken as that of
// the client area: the window would creep up by its title bar at every
// start.
class FramePlacer : public QObject {
 public:
  // Whether the window system has said what frame the window has: while it
  // is still framing it, it may answer nothing or a frame that takes the
  // window's own size off its right and bottom.
  static bool Known(const QMargins& frame);

  // `placed` is told the client geometry once the window stands where it
  // should, or nothing once the placer gives up.
  FramePlacer(QWidget* window, std::function<QRect(QMargins)> place,
              std::function<void(std::optional<QRect>)> placed = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<QRect(QMargins)> place_;
  std::function<void(std::optional<QRect>)> placed_;
  void Done(std::optional<QRect> placed);
  int attempts_ = 0;
  static constexpr int kMaxMoves = 3;
  int moves_ = 0;
  static constexpr int kSettleMs = 400;
  QTimer settle_;
  bool settled_ = false;
  std::optional<QRect> placed_at_;
};
