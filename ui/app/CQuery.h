#pragma once
#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

// The close confirmation: a picture that carries the whole question, and
// the two answers over it. Yes accepts, No (also Esc and the close box)
// rejects; `closeQuery` 1 puts the focus on Yes, any other value on No.
class TFormCQuery : public QDialog {
  Q_OBJECT
 public:
  TFormCQuery(QWidget* owner, int closeQuery);

  QLabel* Image1 = nullptr;
  QPushButton* BitBtnAno = nullptr;
  QPushButton* BitBtnNe = nullptr;
  bool FokusNastaven = false;

  // Focuses the preset answer on the first paint.
  void FormPaint();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int closeQuery_;
};

// The 320 x 200 picture of the dialog: the product with its version, a
// keyboard, the question and the note about the option.
QPixmap ObrazekCQuery();
