#include <benchmark/benchmark.h>

#include "bench/KeystrokeLoop.h"

#include <QAction>
#include <QApplication>
#include <string>

#include "core/drill/TypingState.h"
#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/settings/Options.h"
#include "ui/app/HOknoPM.h"
#include "ui/keyboard/KeyboardGuide.h"
#include "ui/keyboard/KeyboardWindow.h"

namespace {

// BM_Keystroke with the on-screen keyboard open: every correct key moves the
// carriage, so the lit key changes and two keys of the keyboard repaint.
void BM_KeystrokeKeyboardOpen(benchmark::State& state) {
  const std::string line =
      cp1250::FromQString(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy, když jel večer domů."));
  TFormHOknoPM window;
  OptionsRec.MoveOnError = false;
  OptionsRec.ErrorBeep = false;
  window.show();
  window.findChild<QAction*>(QStringLiteral("ActionKlavesnice"))->setChecked(true);
  QApplication::processEvents();
  if (!window.findChild<KeyboardGuide*>()->Window() || !window.findChild<KeyboardGuide*>()->Window()->isVisible()) {
    state.SkipWithError("the keyboard window did not open");
    return;
  }
  StartTyping(window, line);
  TypeAlternatingKeys(state, window);
  window.findChild<QAction*>(QStringLiteral("ActionKlavesnice"))->setChecked(false);
}
BENCHMARK(BM_KeystrokeKeyboardOpen)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// The keyboard's share of a keystroke: a new expected key lights two keys
// and darkens two, and the window repaints them with the other windows.
void BM_KeyboardShowNext(benchmark::State& state) {
  KeyboardWindow keyboard;
  keyboard.resize(800, 280);
  keyboard.show();
  QApplication::processEvents();
  const unsigned char keys[] = {'f', 'J', 'k', 'D'};
  int64_t n = 0;
  for (auto _ : state) {
    keyboard.ShowNext(keys[n & 3], 0);
    if ((++n & 63) == 0) QApplication::processEvents();
  }
  state.SetItemsProcessed(n);
}
BENCHMARK(BM_KeyboardShowNext)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
