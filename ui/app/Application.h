#pragma once
#include <QApplication>
#include <QString>

// The application object: it keeps the title shown for the program and the
// help file, and reports an error escaping any event handler in a standard
// error box, after which the event loop goes on.
class TApplication : public QApplication {
  Q_OBJECT
 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  QString Title = QStringLiteral("Tastovka");
  QString HelpFile;

  static void ShowException(const QString& message);
};
