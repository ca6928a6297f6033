#pragma once
#include <QApplication>
#include <QString>

class QLockFile;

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

  // One running copy per settings file: takes the lock beside it, or says
  // that the program already runs and answers false, so that this copy ends
  // without touching the file. A lock that cannot be made at all (a folder
  // that cannot be written) does not stop the program.
  static bool JedinaKopie(QLockFile& lock, const QString& settingsFile);
};
