#pragma once
#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The help window: the help document inside the program, with its links,
// back and forward, and a button back to the contents. It is not modal; the
// main window keeps one and shows it again on every call.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* owner);

  QTextBrowser* Browser = nullptr;
  QToolButton* ButtonBack = nullptr;
  QToolButton* ButtonForward = nullptr;
  QToolButton* ButtonContents = nullptr;

  // Shows the document at the topic (an element id of the document).
  void Open(const QString& file, const QString& topic);
  // Back and forward in the history of the pages shown.
  void Zpet();
  void Vpred();

 signals:
  // The window has become the active one: for the main window, like the
  // learner switching to another program.
  void Activated();

 protected:
  bool event(QEvent* event) override;

 private:
  void BezOdkazu();
  QString file_;
};

// The topic the help opens at.
inline constexpr char TemaObsah[] = "CONTENTS";
