#pragma once
#include <QFont>
#include <QLineEdit>
#include <QRect>
#include <QString>

// A read-only status field: it shows a value, takes the keyboard focus
// without a text cursor, and lets the main window judge the keys that reach
// it (input-method commits included). The value becomes the line edit's own
// text, so that text() and screen readers see it; while a keystroke is
// judged it is only painted, since the line edit lays its text out anew on
// every change and that would double the cost of a keystroke, and the
// window publishes it once a second and whenever typing stops.
class StatusEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit StatusEdit(QWidget* parent);
  void SetHighlighted(bool on);
  void SetTextIfChanged(const QString& text);
  // Hands a value painted during a keystroke to the line edit.
  void Publish();

  // While one exists, changed values are painted but not yet published.
  class KeystrokeScope {
   public:
    KeystrokeScope() { ++depth_; }
    ~KeystrokeScope() { --depth_; }
    KeystrokeScope(const KeystrokeScope&) = delete;
    KeystrokeScope& operator=(const KeystrokeScope&) = delete;
  };
  // Where the value is drawn, and in which font.
  QRect TextRect() const;
  QFont TextFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont FontFor(const QRect& room) const;
  static inline int depth_ = 0;
  QString shown_;
  bool pending_ = false;
  bool highlighted_ = false;
  bool paletteSet_ = false;
};
