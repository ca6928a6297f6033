// The bare comparison program: a Qt Widgets window with one label, which
// appends each key typed. It logs key-to-screen times as the tutor does
// (TASTOVKA_KEYLOG), so both are measured the same way.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "ui/platform/KeyLatencyLog.h"

namespace {

class KeyLabel : public QLabel {
 public:
  KeyLabel() : QLabel(QStringLiteral("Tastovka bare")) {
    setFocusPolicy(Qt::StrongFocus);
    resize(520, 400);
  }

 protected:
  // Escape ends the program, so that its log is written.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape)
      QApplication::quit();
    else
      setText(text() + event->text());
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  KeyLatencyLog* log = KeyLatencyLog::FromEnvironment();
  KeyLabel label;
  label.show();
  const int code = QApplication::exec();
  delete log;
  return code;
}
