#pragma once
#include <QDialog>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The problem report window and the two calls that open it: problem mode
// for faults of the installation or of file access, information mode for
// notices about an own text file. Both return when the learner has closed
// the window. A CR LF in the text starts a new line.
void ZobrazChybu(const QString& text);
void ZobrazInfo(const QString& text);

struct Hlaseni;
// Shows what a loader reported, in the mode of its kind.
void ZobrazHlaseni(const Hlaseni& h);

// Tests put a function in place of the window (nullptr restores it).
using ProblemHook = std::function<void(bool jeChyba, const QString& text)>;
void SetProblemHook(ProblemHook hook);

// The window itself. Its controls sit at fixed places; when the window is
// resized the text area grows with it and the controls below it keep their
// distance to the bottom edge.
class TFormErr : public QDialog {
  Q_OBJECT
 public:
  TFormErr(QWidget* owner, bool jeChyba);

  bool JeChyba;  // true: problem mode, false: information mode

  QLabel* ImageReport = nullptr;
  QLabel* ImageChyba = nullptr;
  QLabel* LabelNapoveda = nullptr;  // problem mode: where to look for advice
  QPlainTextEdit* MemoChyba = nullptr;
  QPushButton* BitBtnZavritOkno = nullptr;

  // Puts the text in the text area as its only content.
  void NastavText(const QString& text);
  // Sizes the text area and shows the controls of the mode; runs whenever
  // the window is shown.
  void FormShow();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A control's place at the design size of the window and the edges besides
  // left and top that it keeps its distance to.
  struct Anchor {
    QWidget* control;
    QRect design;
    bool right;
    bool bottom;
    bool top;
  };
  std::vector<Anchor> anchors_;
  QSize designClient_;

  Anchor& AnchorOf(const QWidget* w);
  void Arrange();
};

// The two pictures of the window, at their design sizes.
QPixmap ObrazekReport();
QPixmap ObrazekChyba();
