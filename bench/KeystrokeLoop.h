#pragma once

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <cstdint>
#include <string>
#include <vector>

#include "core/drill/TypingState.h"
#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "ui/app/HOknoPM.h"

// Loads `line` as a one-line text and starts typing it in `window`.
inline void StartTyping(TFormHOknoPM& window, const std::string& line) {
  AktLekce.Vymaz();
  AktLekce.Radky = {line};
  AktLekce.UhozuVLekci = static_cast<int32_t>(line.size() + 1);
  AktLekce.CisloAkt = 1;
  // Every line has errors and comes again: the loop never reaches the report.
  OptionsRec.ErrIsRep = 1;
  OptionsRec.ErrRep = 1;
  NulujStatistiku(TypingStats, tick::Now());
  window.ZacniLekci();
  window.findChild<QAction*>(QStringLiteral("ActionContinue"))->trigger();
  QApplication::processEvents();
}

// Wrong and right keys by turns, as key events to the focused status field
// the way the learner's keys arrive; Enter at the line end gives the line
// again. The repaints run every 64 keys.
inline void TypeAlternatingKeys(benchmark::State& state, TFormHOknoPM& window) {
  QWidget* field = window.findChild<QWidget*>(QStringLiteral("EditCisloRadku"));
  const RadekPsani& radek = window.Engine().Radek();
  std::vector<QString> right;
  for (int i = 0; i < radek.DelkaPredlohy; ++i) right.push_back(cp1250::ToQString(std::string(1, radek.Predloha[i])));
  const QString wrong = QStringLiteral("#");
  const QString enter = QStringLiteral("\r");
  int64_t n = 0;
  for (auto _ : state) {
    if (radek.Vozik >= radek.DelkaPredlohy) {
      QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, enter);
      QApplication::sendEvent(field, &e);
    }
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, (n & 1) == 0 ? wrong : right[radek.Vozik]);
    QApplication::sendEvent(field, &key);
    if ((++n & 63) == 0) QApplication::processEvents();
  }
  state.SetItemsProcessed(n);
}
