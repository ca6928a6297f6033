#include <benchmark/benchmark.h>

#include "bench/KeystrokeLoop.h"

#include <QApplication>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/drill/Speed.h"
#include "core/drill/TypingState.h"
#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/settings/Options.h"
#include "ui/app/HOknoPM.h"

// Every allocation of the process is counted, so that a benchmark can show
// how many its loop made.
static std::atomic<long> g_allocations{0};

void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const std::string kLine =
    cp1250::FromQString(QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy, když jel večer domů."));

// One printable keystroke through the main window's key handler, with the
// typing box drawing into its image: correct and wrong keys alternate over a
// real line, so every other key moves the carriage.
void BM_Keystroke(benchmark::State& state) {
  TFormHOknoPM window;
  OptionsRec.MoveOnError = false;
  OptionsRec.ErrorBeep = false;  // measure the judging and drawing, not the sound server
  window.show();
  QApplication::processEvents();
  StartTyping(window, kLine);
  TypeAlternatingKeys(state, window);
}
BENCHMARK(BM_Keystroke)->Repetitions(5)->ReportAggregatesOnly(true);

// The counting path alone: one measured keystroke. "allocations" is the
// number of heap allocations the loop made per keystroke.
void BM_ZmerRychlost(benchmark::State& state) {
  TTypingStats s{};
  NulujStatistiku(s, 0);
  uint32_t now = 0;
  const long before = g_allocations.load();
  for (auto _ : state) {
    ZmerRychlost(s, now += 150, true);
    benchmark::DoNotOptimize(s.RychlostPrumer);
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ZmerRychlost);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
