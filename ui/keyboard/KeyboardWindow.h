#pragma once
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>

#include "core/keyboard/KeyboardMap.h"

// The on-screen keyboard: the Czech keyboard of one variant with every key in
// the colour of its finger, the home row and its bumps, and the key to press
// next lit together with the Shift it needs. It is a tool window that never
// takes the keyboard focus; keys that still reach it go to its key target.
// It is drawn, not copied from a picture, so it is sharp at any size: at
// every new size the plain keyboard is drawn once, and a new expected key
// then repaints only the keys whose look changed, the lit ones drawn anew.
class KeyboardWindow : public QWidget {
  Q_OBJECT
 public:
  // `owner` keeps the window above it; it may be null.
  explicit KeyboardWindow(QWidget* owner = nullptr);

  void SetKeyTarget(QWidget* target) { keyTarget_ = target; }
  void SetVariant(bool qwertz);
  bool Qwertz() const { return map_->Qwertz(); }

  // The expected Windows-1250 byte and how many of its strokes were made;
  // 0 for nothing expected (no key lit).
  void ShowNext(unsigned char expected, int step);

  // Colours every key by its share of the errors instead of by its finger:
  // the more errors, the redder; a key without errors stays pale.
  void SetHeat(const std::array<int, kKeyCount>& errors);
  bool ShowsHeat() const { return heatOn_; }

  enum class Look : uint8_t { Plain, Next };
  Look KeyLook(KeyId id) const { return look_[static_cast<int>(id)]; }
  // Where a key is drawn now, in widget pixels, its lit outline included.
  QRect KeyRect(KeyId id) const {
    if (rectsFor_ != size()) PlaceKeys();
    return rects_[static_cast<int>(id)];
  }

 signals:
  // The learner closed the window with its close box.
  void closedByUser();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Relook();
  void Render();
  void DrawKey(QPainter& p, const KeyInfo& k, bool lit) const;
  QTransform ToWidget() const;
  void PlaceKeys() const;

  QColor KeyFill(const KeyInfo& k) const;

  const KeyboardMap* map_;
  std::array<int, kKeyCount> heat_{};
  int heatMax_ = 0;
  bool heatOn_ = false;  // false: the fingers' colours
  unsigned char expected_ = 0;
  int step_ = 0;
  std::array<Look, kKeyCount> look_{};
  QPointer<QWidget> keyTarget_;
  // The whole keyboard with every key plain at the window's size; null
  // when it must be drawn again.
  QImage plain_;
  // The keys' places, worked out for one window size.
  mutable std::array<QRect, kKeyCount> rects_{};
  mutable QSize rectsFor_;
};
