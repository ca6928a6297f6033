#include "ui/app/Application.h"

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
  return false;
}
