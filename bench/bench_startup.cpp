#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "core/settings/Options.h"
#include "core/settings/SettingsLocation.h"
#include "ui/app/HOknoPM.h"

namespace {

// Set once the watched window gets its first paint event.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& w) { w.installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

// What main does from the toolkit's translations to the main window's first
// paint: the translations are loaded, the window is made (its settings and
// journal read) and shown, and events run until it paints. A fresh start
// has no settings file nor journal; a warm one finds those a window before
// it left. The splash window and the application object are not counted:
// they come before anything of ours and are made once per process.
void StartUp(benchmark::State& state, bool warm) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("Tastovka.ini"));
  SetSettingsPathForTests(ini);
  const TOptionsRec savedOptions = OptionsRec;
  if (warm) {
    TFormHOknoPM before;
    before.show();
    QApplication::processEvents();
  }
  for (auto _ : state) {
    if (!warm) {
      QFile::remove(ini);
      QFile::remove(dir.filePath(QStringLiteral("journal.sqlite")));
    }
    OptionsRec = savedOptions;
    QElapsedTimer clock;
    clock.start();
    QTranslator qtCzech;
    if (qtCzech.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QApplication::installTranslator(&qtCzech);
    auto window = std::make_unique<TFormHOknoPM>();
    FirstPaint first(*window);
    window->show();
    for (int spins = 0; !first.painted && spins < 100000; ++spins) QApplication::processEvents();
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    if (!first.painted) {
      state.SkipWithError("the main window was never painted");
      break;
    }
    window.reset();
    QApplication::removeTranslator(&qtCzech);
    QApplication::processEvents();
  }
  SetSettingsPathForTests(QString());
  OptionsRec = savedOptions;
}

void BM_StartUpFresh(benchmark::State& state) { StartUp(state, false); }
void BM_StartUpWarm(benchmark::State& state) { StartUp(state, true); }
BENCHMARK(BM_StartUpFresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_StartUpWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

}  // namespace
