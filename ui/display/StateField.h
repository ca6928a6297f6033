#pragma once
#include <QFrame>
#include <QStaticText>
#include <QString>
#include <array>

// The status bar's typing-state field: a sunken panel with one line of
// text, drawn as a label draws it. While typing is stopped its mark blinks
// once a second, so the field keeps the two texts it last showed laid out
// and a new one repaints the field alone: its size does not follow its
// text (the window gives it its width), so a blink neither lays the text
// out again nor makes the status bar lay out and repaint its fields.
class StateField : public QFrame {
  Q_OBJECT
 public:
  explicit StateField(QWidget* parent);

  const QString& text() const { return text_; }
  void setText(const QString& text);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  const QStaticText& LaidOut();
  QString text_;
  std::array<QStaticText, 2> laidOut_;
  int older_ = 0;  // the one of the two a third text replaces
};
