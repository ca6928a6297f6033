/*
 * Sets the application's name and version, turns an exception thrown while an event is delivered
 * into an error box, and takes a lock beside the settings file so that only one copy works on it.
 */
#include "ui/app/Application.h"

#include <QLockFile>
#include <QMessageBox>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Tastovka"));
  setApplicationVersion(QStringLiteral(TASTOVKA_VERSION));
}

void TApplication::ShowException(const QString& message) {
  QMessageBox::critical(activeWindow(), QStringLiteral("Tastovka"), message);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowException(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    ShowException(QStringLiteral("Neznámá chyba"));
  }
  // An event whose handler threw counts as not handled, and the loop goes on to the next event.
  return false;
}

bool TApplication::JedinaKopie(QLockFile& lock, const QString& settingsFile) {
  // Stale only when the copy that made it is gone, however long it runs.
  lock.setStaleLockTime(0);
  // One try without waiting. A failure other than another copy holding the lock, such as a folder
  // that cannot be written, still lets the program run.
  if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError) return true;
  QMessageBox::information(nullptr, QStringLiteral("Tastovka"),
                           QStringLiteral("Tastovka už běží se souborem nastavení %1.\r\n"
                                          "Přepněte se do jejího okna. Tato druhá kopie se ukončí, "
                                          "aby nepřepsala vaši práci.")
                               .arg(settingsFile));
  return false;
}
