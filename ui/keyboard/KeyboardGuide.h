#pragma once
#include <QObject>
#include <QPointer>

#include "core/drill/TypingState.h"

class IniFile;
class KeyboardWindow;
class QAction;
class QWidget;

// The main window's side of the on-screen keyboard: opens and closes it with
// its command, keeps it on the key expected at the carriage (the dead key of
// a two-stroke letter first, then the letter) and keeps its place in the
// settings file. The window is made the first time it is opened.
class KeyboardGuide : public QObject {
  Q_OBJECT
 public:
  // `owner` is the main window: it gets the keys that reach the keyboard
  // window. `toggle` is the checkable command that opens and closes it.
  KeyboardGuide(QWidget* owner, const RadekPsani& line, QAction* toggle);

  // The line whose next key is shown: the drill's, or a copy test's.
  void SetLine(const RadekPsani& line) {
    line_ = &line;
    Follow();
  }

  // After every judged key, Backspace and line change: cheap while the
  // window is closed, and only the keys that change look are repainted.
  void Follow() {
    deadKey_ = false;
    if (window_ && visible_) Show();
  }
  // A dead key went down (or an input method began to compose): the
  // second stroke of the letter is next.
  void DeadKey() {
    deadKey_ = true;
    if (window_ && visible_) Show();
  }
  // The keyboard variant of the text loaded.
  void SetVariant(bool qwertz);

  void Read(const IniFile& ini);  // opens the window when it was open at exit
  // The program's close is granted: the window is closed along with the
  // main one, and stays recorded as open when it was.
  void ProgramEnds() { ending_ = true; }
  void Write(IniFile& ini) const;

  KeyboardWindow* Window() const { return window_; }

 private:
  void SetOpen(bool open);
  void Show();
  void PlaceBelowOwner();
  KeyboardWindow* Make();

  QWidget* owner_;
  const RadekPsani* line_;
  QAction* toggle_;
  KeyboardWindow* window_ = nullptr;  // a child of the owner, made when first opened
  bool visible_ = false;
  bool deadKey_ = false;
  bool qwertz_ = true;
  bool placed_ = false;  // the window has a place of its own
  bool ending_ = false;
};

// Whether a Qt key code is one of the dead (accent) keys.
bool IsDeadKey(int qtKey);
