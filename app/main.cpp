/*
 * Resets the typing statistics, shows the splash window and processes events so it is drawn before
 * the main window is built, then runs the application. An exception thrown before or during the
 * event loop is shown in a message, and the exit code is then 1.
 */
#include <QTimer>

#include "app/Application.h"
#include "app/HOknoPM.h"
#include "app/SplashForm.h"
#include "drill/TypingState.h"
#include "platform/ProgramDir.h"

int main(int argc, char** argv) {
  NulujStatistiku();
  TApplication app(argc, argv);
  try {
    SOkno = new TSOkno();
    SOkno->show();
    SOkno->repaint();
    TApplication::processEvents();
    app.Title = QStringLiteral("Tastovka");
    app.HelpFile = ProgramDir() + QStringLiteral("ZEKO.html");
    TFormHOknoPM window;
    window.show();
    return TApplication::exec();
  } catch (const std::exception& e) {
    TApplication::ShowException(QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
