#pragma once
#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>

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

  FramePlacer(QWidget* window, std::function<QRect(QMargins)> place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<QRect(QMargins)> place_;
  int attempts_ = 0;
  static constexpr int kMaxMoves = 3;
  int moves_ = 0;
};
