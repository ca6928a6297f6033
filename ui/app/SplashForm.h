#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// The splash window: shown at once at start, it stays at least two seconds
// and closes at the first tick after the main window has finished loading,
// or by its count-down at the latest.
class TSOkno : public QWidget {
  Q_OBJECT
 public:
  explicit TSOkno(QWidget* parent = nullptr);

  bool Hotovo = false;  // set by the main window when its loading step is done
  int Odpocet = 10;     // ticks left before the splash closes anyway

  QTimer Timer2;

  void Timer2Timer();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  uint32_t shownAt_ = 0;       // tick at creation
  bool minimumShown_ = false;  // the two seconds are over
};

// The splash while it exists; it frees itself when closed.
extern QPointer<TSOkno> SOkno;

// The splash picture, drawn at any size: a yellow window with the product
// name, its version and a keyboard.
void KresliSplash(class QPainter& p, const QRectF& area);
