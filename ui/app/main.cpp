#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QTranslator>
#include <memory>

#include "core/exam/ZkusebniOpis.h"
#include "core/platform/ProgramDir.h"
#include "core/settings/SettingsLocation.h"
#include "ui/app/Application.h"
#include "ui/app/EndSignals.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/SplashForm.h"
#include "ui/exam/ExamStart.h"
#include "ui/platform/KeyLatencyLog.h"

int main(int argc, char** argv) {
  // On X11 the toolkit sends the window's pixels through shared memory, and
  // before it repaints a place it sent so it waits for the server to have
  // read it: a round trip for every blink of the STOP mark and every key.
  // The few pixels a key or a tick changes go through the socket quicker.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  TApplication app(argc, argv);
  const std::unique_ptr<KeyLatencyLog> keyLog(KeyLatencyLog::FromEnvironment());
  // The whole interface is Czech, so the toolkit's own texts (file dialog,
  // standard buttons, context menus) are too, whatever the desktop's locale.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  QTranslator qtCzech;
  if (qtCzech.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    TApplication::installTranslator(&qtCzech);
  // A wrong copy test on the command line ends the program before it
  // reads or writes anything.
  if (const std::optional<int> kod = OdmitniChybnyOpis(TApplication::arguments())) return *kod;
  const SpusteniOpisu opis = CtiSpusteniOpisu(TApplication::arguments());
  // The lock lies beside the settings file, whose folder may not exist
  // yet. Nothing is made in a folder others control: nothing is saved there.
  const QString settings = SettingsPath();
  const QString folder = QFileInfo(settings).absolutePath();
  QLockFile lock(settings + QStringLiteral(".lock"));
  if (!NeduveryhodnaSlozka(folder)) {
    QDir().mkpath(folder);
    if (!TApplication::JedinaKopie(lock, settings)) return 0;
  }
  try {
    SOkno = new TSOkno();
    SOkno->show();
    SOkno->repaint();
    TApplication::processEvents();
    app.Title = QStringLiteral("Tastovka");
    app.HelpFile = ProgramDir() + QStringLiteral("ZEKO.html");
    TFormHOknoPM window;
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::received, &window, &TFormHOknoPM::KonecNaSignal);
    if (opis.uroven) window.ZacniOpis(*opis.uroven, opis.cisloTextu);
    window.show();
    return TApplication::exec();
  } catch (const std::exception& e) {
    TApplication::ShowException(QString::fromLocal8Bit(e.what()));
    return 1;
  }
}
