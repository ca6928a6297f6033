// The teacher's overview window against a private PostgreSQL cluster: thirty
// pupils with a thousand texts each, from the command to the first paint.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QUuid>

#include "bench/FirstPaint.h"
#include "core/trida/PrehledTridy.h"
#include "core/trida/SpojeniTridy.h"
#include "core/trida/ZaznamyNaServeru.h"
#include "tests/support/PostgresCluster.h"
#include "ui/trida/ClassWindow.h"

namespace {

constexpr int kZaku = 30;
constexpr int kTextuZaka = 1000;

// Text i is dated kTextuZaka - i minutes before now, so i = 0 lies 1,000 minutes back and the last
// one minute back. Every hundredth text also carries an exam.
ZaznamTextu Text(int i) {
  ZaznamTextu z;
  z.kdy = QDateTime::currentDateTimeUtc().addSecs(-60 * (kTextuZaka - i));
  z.cisloLekce = 1 + i % 44;
  z.uhozy = 300 + i % 50;
  z.spravne = 290 + i % 50;
  z.chyby = 10;
  z.ms = 60000;
  z.rychlostAbsolutni = 100 + i % 80;
  z.frekvenceChyb = 33;
  z.chybyZnaku = {{static_cast<unsigned char>('a'), 3}, {0xE8, 1 + i % 7}, {0x9A, i % 3}};
  if (i % 100 == 0) z.zkouska = ZaznamTextu::Zkouska{3000, 2900, 145, 1 + i % 5, QStringLiteral("základní")};
  return z;
}

// A class of thirty pupils, each with their thousand texts sent as they
// would be; the database's name, or empty with the reason in *chyba.
std::string Trida(PostgresCluster& c, std::string* chyba) {
  // Pupil and teacher names are built from the database name, so each class gets its own accounts.
  const std::string db = c.NovaTrida();
  std::vector<std::pair<std::string, std::string>> zaci;
  for (int z = 0; z < kZaku; ++z) zaci.push_back({db + "_zak" + std::to_string(z), "heslo"});
  if (db.empty() || !c.PridejZaky(db, zaci) || !c.PridejUcitele(db, db + "_ucitel", "heslo")) {
    *chyba = c.Vystup();
    return {};
  }
  // Each pupil signs in on its own connection and sends a thousand texts with fresh ids. The first
  // failure stops the setup, reporting the sign-in error or the upload's message, whichever step
  // failed.
  for (const auto& [jmeno, heslo] : zaci) {
    SpojeniTridy s(c.Nastaveni(QString::fromStdString(db)));
    const auto p = s.Prihlas(QString::fromStdString(jmeno), QString::fromStdString(heslo));
    std::vector<OdesilanyZaznam> texty;
    for (int i = 0; i < kTextuZaka; ++i) texty.push_back({QUuid::createUuid().toString(QUuid::Id128), Text(i)});
    QString proc;
    if (!p.ok || !VlozNaServer(s.Databaze(), texty, &proc)) {
      *chyba = (p.ok ? proc : p.chyba).toStdString();
      return {};
    }
  }
  return db;
}

void BM_ClassOverviewFirstPaint(benchmark::State& state) {
  PostgresCluster& c = PostgresCluster::Sdileny();
  if (!c.Bezi()) {
    state.SkipWithError(("no PostgreSQL can be started: " + c.Duvod()).c_str());
    return;
  }
  std::string chyba;
  // Static, so the class is built once per process and reused by every repetition; a failed build
  // is not tried again.
  static const std::string db = Trida(c, &chyba);
  if (db.empty()) {
    state.SkipWithError(("the class could not be made: " + chyba).c_str());
    return;
  }
  SpojeniTridy ucitel(c.Nastaveni(QString::fromStdString(db)));
  if (!ucitel.Prihlas(QString::fromStdString(db + "_ucitel"), QStringLiteral("heslo")).ok) {
    state.SkipWithError("the teacher cannot sign in");
    return;
  }
  // The sources the main window's command gives the window.
  ClassWindow::Zdroj zdroj;
  // Both sources capture ucitel by reference, and it outlives every window the loop makes.
  zdroj.prehled = [&ucitel](QString* ch) {
    return PrehledTridy(ucitel.Databaze(), QDateTime::currentDateTimeUtc(), ch);
  };
  zdroj.zaznamyZaka = [&ucitel](const QString& zak, QString* ch) { return ZaznamyZaka(ucitel.Databaze(), zak, ch); };
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    // The window is made, filled by Obnov and shown inside the timed span; its destruction at the
    // end of the iteration falls after SetIterationTime and is not counted.
    ClassWindow w(nullptr, zdroj);
    w.Obnov();
    w.show();
    auto* view = w.findChild<QTableWidget*>(QStringLiteral("TabulkaTridy"));
    WaitForFirstPaint(view);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    // Checked after the time is recorded, so the check does not add to the measurement.
    if (w.Radky().size() != kZaku) state.SkipWithError("the overview does not hold every pupil");
  }
}
BENCHMARK(BM_ClassOverviewFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
