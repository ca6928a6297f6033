#include <benchmark/benchmark.h>

#include "bench/KeystrokeLoop.h"
#include "bench/PaintMeter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <string>

#include "core/platform/Cp1250.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "ui/app/HOknoPM.h"

namespace {

const std::string kTickLine = cp1250::FromQString(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy."));

// One idle second as the window lives it: the second's tick, then the
// repaints it asked for. "paints" and "pixels" are the paint events and the
// pixels repainted per tick.
void TickSeconds(benchmark::State& state, TFormHOknoPM& window, tick::ManualClockScope& clock) {
  QApplication::processEvents();
  PaintMeter meter;
  int64_t n = 0;
  for (auto _ : state) {
    clock.Advance(1000);
    window.TimerSecTimer();
    QApplication::processEvents();
    ++n;
  }
  state.counters["paints"] = benchmark::Counter(static_cast<double>(meter.events) / static_cast<double>(n));
  state.counters["pixels"] = benchmark::Counter(static_cast<double>(meter.pixels) / static_cast<double>(n));
}

// Stopped: only the STOP mark blinks.
void BM_TickStopped(benchmark::State& state) {
  tick::ManualClockScope clock(1000);
  TFormHOknoPM window;
  OptionsRec.ErrorBeep = false;
  window.show();
  QApplication::processEvents();
  StartTyping(window, kTickLine);
  window.findChild<QAction*>(QStringLiteral("ActionPause"))->trigger();
  TickSeconds(state, window, clock);
}
BENCHMARK(BM_TickStopped)->Repetitions(5)->ReportAggregatesOnly(true);

// Typing, but the learner pauses without stopping: the writing time goes on
// and the speed falls.
void BM_TickTypingWithoutKey(benchmark::State& state) {
  tick::ManualClockScope clock(1000);
  TFormHOknoPM window;
  OptionsRec.ErrorBeep = false;
  OptionsRec.IdleStop = false;  // the pause is the benchmark's, not the learner's walking away
  window.show();
  QApplication::processEvents();
  StartTyping(window, kTickLine);
  QWidget* field = window.findChild<QWidget*>(QStringLiteral("EditCisloRadku"));
  QKeyEvent key(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("P"));
  QApplication::sendEvent(field, &key);
  TickSeconds(state, window, clock);
}
BENCHMARK(BM_TickTypingWithoutKey)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
