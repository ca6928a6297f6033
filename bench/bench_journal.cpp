#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/FirstPaint.h"
#include "core/journal/Denik.h"
#include "core/journal/Pokrok.h"
#include "ui/progress/ProgressWindow.h"

namespace {

// A text as the drill records it, different for each n, a day's worth of
// texts apart by the hour.
ZaznamTextu Text(int n) {
  ZaznamTextu z;
  z.kdy = QDateTime(QDate(2020, 1, 1), QTime(8, 0), QTimeZone::utc()).addSecs(qint64(n) * 1800);
  z.druh = n % 5 == 0 ? ZaznamTextu::Druh::Soubor : ZaznamTextu::Druh::Lekce;
  z.cisloLekce = z.druh == ZaznamTextu::Druh::Lekce ? 1 + n % 44 : 0;
  z.soubor = z.druh == ZaznamTextu::Druh::Soubor ? QStringLiteral("/home/žák/Dokumenty/vlastní text %1.txt").arg(n % 7)
                                                 : QString();
  z.uhozy = 900 + n % 300;
  z.spravne = z.uhozy - n % 40;
  z.chyby = n % 40;
  z.ms = 300000 + n % 60000;
  z.uhozuVTextu = 1000;
  z.rychlostZdanliva = 150 + n % 120;
  z.rychlostAbsolutni = 140 + n % 120;
  z.rychlostMin = 90;
  z.rychlostPrumer = 160;
  z.rychlostMax = 260;
  z.rychlostAbsPrumer = 150;
  z.frekvenceChyb = n % 60;
  z.stupenChyb = 1 + n % 5;
  z.stupenRychlosti = 1 + n % 4;
  z.pokracovat = n % 3 == 0;
  z.chybyZnaku = {{'a', 1 + n % 3}, {'e', 2}, {0xF8, 1 + n % 5}, {0xEC, 1}, {' ', 3}};
  return z;
}

void Napln(Denik& d, int pocet) {
  std::vector<ZaznamTextu> davka;
  for (int n = 0; n < pocet; ++n) {
    davka.push_back(Text(n));
    if (davka.size() == 5000 || n + 1 == pocet) {
      if (!d.ZapisVse(davka)) std::abort();
      davka.clear();
    }
  }
}

// Recording one finished text (one transaction) in a journal of a thousand.
void BM_RecordText(benchmark::State& state) {
  QTemporaryDir dir;
  Denik d(dir.path() + QStringLiteral("/journal.sqlite"));
  Napln(d, 1000);
  int n = 1000;
  for (auto _ : state) {
    if (!d.Zapis(Text(n++))) state.SkipWithError("not recorded");
  }
}
BENCHMARK(BM_RecordText)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// From the command to the first paint of the chart, the journal holding
// ten thousand texts and not opened yet, as after the start of the program.
void BM_ProgressWindowFirstPaint(benchmark::State& state) {
  QTemporaryDir dir;
  const QString soubor = dir.path() + QStringLiteral("/journal.sqlite");
  {
    Denik d(soubor);
    Napln(d, 10000);
  }
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    Denik d(soubor);
    ProgressWindow w(nullptr, d);
    w.Obnov();
    w.show();
    auto* view = w.findChild<QChartView*>();
    WaitForFirstPaint(view);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(BM_ProgressWindowFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A journal of a hundred thousand texts: its size on disk and the time to
// open it and read what the progress window draws.
void BM_Open100kJournal(benchmark::State& state) {
  QTemporaryDir dir;
  const QString soubor = dir.path() + QStringLiteral("/journal.sqlite");
  {
    Denik d(soubor);
    Napln(d, 100000);
  }
  size_t pocet = 0;
  for (auto _ : state) {
    Denik d(soubor);
    pocet = d.ZaznamyProPrehled(kPosledniTextyChyb).size();
  }
  if (pocet != 100000) state.SkipWithError("records missing");
  state.counters["MB_on_disk"] = double(QFileInfo(soubor).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Open100kJournal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
