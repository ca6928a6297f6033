#pragma once
#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;

// The about box: one picture and a close button. It has no close box and
// Escape does not close it; the button does.
class TFormAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAbout(QWidget* owner);

  QLabel* Image2 = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The licence the program is distributed under, as the about box names it.
inline constexpr char LicenceProgramu[] = "GNU GPL verze 3 nebo novější";

// A line of text of the about box's picture, in the place and font it is
// drawn with (it wraps within its place).
struct RadekOAplikaci {
  QString text;
  QRect misto;
  QFont pismo;
  bool nadpis;  // drawn in the heading colour
};
std::vector<RadekOAplikaci> RadkyOAplikaci();

// The picture of the about box, 320 x 240.
QPixmap ObrazekOAplikaci();
