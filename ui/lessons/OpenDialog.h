#pragma once
#include <QFileDialog>
#include <QPointer>
#include <utility>
#include <vector>

class QCompleter;
class QLineEdit;

// The open dialog of the own-text command. Text files on Linux often have
// no extension, so "txt" is added to a typed name only when the name as
// typed does not exist and the name with ".txt" does.
class TOpenDialogFile : public QFileDialog {
  Q_OBJECT
 public:
  explicit TOpenDialogFile(QWidget* parent);

  void accept() override;
  void done(int result) override;

  // Where the dialog first opens: the folder of the last own file (that file
  // chosen when it is still there), else the user's home folder. The
  // practice of weak keys is the program's own file and leads nowhere.
  void StartAt(const QString& lastOwnFile);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The name column never gets narrower than this to fit the screen.
  static constexpr int kLeastNameWidth = 200;
  void FitColumns();
  // The name completer is taken off while the dialog is hidden: its list
  // can pop up after a quick Enter has closed the dialog and would then hold
  // the keyboard.
  std::vector<std::pair<QPointer<QLineEdit>, QCompleter*>> completers_;
};
