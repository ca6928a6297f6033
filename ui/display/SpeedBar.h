#pragma once
#include <QWidget>

// The average-speed bar: a smooth bar from a minimum to a maximum. A new
// value only asks for a repaint at the next paint, so a keystroke never
// waits for the bar to be drawn.
class SpeedBar : public QWidget {
  Q_OBJECT
 public:
  explicit SpeedBar(QWidget* parent = nullptr);

  void setMinimum(int v);
  void setMaximum(int v);
  void setRange(int lo, int hi) {
    setMinimum(lo);
    setMaximum(hi);
  }
  void setValue(int v);
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  int value() const { return value_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int min_ = 0, max_ = 100, value_ = 0;
};
