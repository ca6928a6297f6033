#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <string>

#include "ui/app/HOknoPM.h"
#include "core/drill/TypingState.h"
#include "core/lessons/Lekce.h"

// Loads `line` as a one-line text and starts typing it in `window`.
inline void StartTyping(TFormHOknoPM& window, const std::string& line) {
  AktLekce.Vymaz();
  AktLekce.Radky = {line};
  AktLekce.UhozuVLekci = static_cast<int32_t>(line.size() + 1);
  std::string first;
  AktLekce.DalsiRadek(first);
  NulujStatistiku();
  window.ZobrazRadek(&first);
  window.ActionContinue->trigger();
  QApplication::processEvents();
}

// Wrong and right keys by turns through FormKeyPress, the line cleared when
// the carriage reaches its end; the repaints run every 64 keys.
inline void TypeAlternatingKeys(benchmark::State& state, TFormHOknoPM& window) {
  int64_t n = 0;
  for (auto _ : state) {
    if (window.Vozik >= window.DelkaPredlohy) {
      window.SmazNapsano();
      window.PaintBoxType->Invalidate();
    }
    const bool wrong = (n & 1) == 0;
    char key = wrong ? '#' : window.Predloha[window.Vozik];
    window.FormKeyPress(key);
    benchmark::DoNotOptimize(key);
    if ((++n & 63) == 0) QApplication::processEvents();
  }
  state.SetItemsProcessed(n);
}
