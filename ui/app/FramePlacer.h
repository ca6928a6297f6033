#pragma once
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// Moves a window's frame to a given position once the window system has
// framed it, tells what frame it found, then goes. Until a window is framed
// its frame is unknown and a position would be taken as that of the client
// area: the window would creep up by its title bar at every start.
class FramePlacer : public QObject {
 public:
  FramePlacer(QWidget* window, QPoint framePosition, std::function<void(QMargins)> framed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QPoint position_;
  std::function<void(QMargins)> framed_;
  int attempts_ = 0;
  bool moved_ = false;
};
