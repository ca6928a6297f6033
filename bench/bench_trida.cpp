// The class journal against a private PostgreSQL cluster on the loopback:
// one result from the local journal to the server, and the teacher's
// overview of 30 pupils with 1,000 texts each.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/journal/Denik.h"
#include "core/trida/PrehledTridy.h"
#include "core/trida/SpojeniTridy.h"
#include "core/trida/SynchronizaceTridy.h"
#include "tests/support/PostgresCluster.h"

namespace {

// Started only when one of these benchmarks runs.
PostgresCluster& Cluster() {
  // A function-local static, so both benchmarks share one cluster; it is made on the first call
  // and lives until the process ends.
  static PostgresCluster c;
  return c;
}

// Builds a synthetic result dated one second later for each n, so every row has its own time. The
// lesson cycles through 1 to 44 and the speed through 150 to 199; e.g. n = 45 gives lesson 2 and
// speed 195.
ZaznamTextu Vysledek(int n) {
  ZaznamTextu z;
  z.kdy = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC).addSecs(n);
  z.cisloLekce = 1 + n % 44;
  z.uhozy = 900;
  z.spravne = 880;
  z.chyby = 20;
  z.rychlostAbsolutni = 150 + n % 50;
  z.chybyZnaku = {{'a', 2}, {0xE8, 3}, {' ', 1}};
  return z;
}

// Times one upload round per iteration. Writing the result to the local journal is kept out of the
// timing, and a failed round ends the benchmark with the sync's error text.
void BM_TridaSyncJednohoVysledku(benchmark::State& state) {
  if (!Cluster().Bezi()) return state.SkipWithError(Cluster().Duvod().c_str());
  const std::string db = Cluster().NovaTrida();
  // Each run makes a fresh class database with a single pupil, so no earlier run's rows are sent
  // again. On failure, the cluster's captured output becomes the skip reason.
  if (db.empty() || !Cluster().PridejZaky(db, {{"bench_sync", "heslo"}}))
    return state.SkipWithError(Cluster().Vystup().c_str());
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("journal.sqlite"));
  Denik denik(soubor);
  denik.NastavPisatele(QStringLiteral("bench_sync"));  // only a pupil's own texts are sent
  SynchronizaceTridy sync(Cluster().Nastaveni(QString::fromStdString(db)), QStringLiteral("bench_sync"),
                          QStringLiteral("heslo"), soubor);
  // The first round signs in; the program does that at start.
  if (!sync.Dokonci(10000)) return state.SkipWithError(sync.Chyba().toUtf8().constData());
  // n is pre-incremented, so the first result is Vysledek(1) and each write has a distinct time.
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    denik.Zapis(Vysledek(++n));
    state.ResumeTiming();
    if (!sync.Dokonci(10000)) return state.SkipWithError(sync.Chyba().toUtf8().constData());
  }
  // Reported once after the loop, as the total Odeslano gives for the whole run.
  state.counters["odeslano"] = sync.Odeslano();
}
BENCHMARK(BM_TridaSyncJednohoVysledku)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the overview query is timed; the class setup, the bulk insert and the teacher's sign-in all
// come before the loop.
void BM_TridaPrehled30x1000(benchmark::State& state) {
  if (!Cluster().Bezi()) return state.SkipWithError(Cluster().Duvod().c_str());
  const std::string db = Cluster().NovaTrida();
  std::vector<std::pair<std::string, std::string>> zaci;
  for (int i = 0; i < 30; ++i) zaci.push_back({"bench_zak_" + std::to_string(i), "heslo"});
  if (db.empty() || !Cluster().PridejZaky(db, zaci) || !Cluster().PridejUcitele(db, "bench_ucitel", "heslo"))
    return state.SkipWithError(Cluster().Vystup().c_str());
  // 30,000 texts written by the administrator in one statement: a term of
  // a class's work, each pupil's spread over four months.
  std::string out;
  // Sql returns nonzero on failure and leaves its output in out. The cross join of 30 z by 1,000 t
  // gives 30,000 rows, and the exam columns are filled only where t is a multiple of 50. ANALYZE
  // refreshes the planner's statistics so the timed query is planned against the filled table.
  if (Cluster().Sql(db, R"(
      INSERT INTO texty(id, zak, kdy, druh, lekce, qwertz, soubor, uhozy, spravne, chyby, doba_ms, uhozu_v_textu,
        rychlost_zdanliva, rychlost_absolutni, rychlost_min, rychlost_prumer, rychlost_max, rychlost_abs_prumer,
        frekvence_chyb, stupen_chyb, stupen_rychlosti, pokracovat, zkouska_hrube, zkouska_ciste,
        zkouska_cistych_za_minutu, zkouska_znamka, zkouska_uroven, chyby_znaky, chyby_pocty)
      SELECT gen_random_uuid(), 'bench_zak_' || z, now() - (t * interval '3 hours'),
        CASE WHEN t % 50 = 0 THEN 'opis' ELSE 'lekce' END, 1 + t % 44, true, '', 900, 880, 20, 300000, 1000,
        180, 150 + (t * 7 + z) % 90, 90, 160, 260, 150, (t + z) % 60, 1 + t % 5, 1 + t % 4, t % 3 = 0,
        CASE WHEN t % 50 = 0 THEN 1000 END, CASE WHEN t % 50 = 0 THEN 950 END,
        CASE WHEN t % 50 = 0 THEN 150 + t % 40 END, CASE WHEN t % 50 = 0 THEN 1 + t % 5 END,
        CASE WHEN t % 50 = 0 THEN 'dobrá' END,
        ARRAY[97, 101, 232 + z % 5, 32, 48 + t % 10]::smallint[], ARRAY[1 + t % 3, 2, 1 + t % 5, 1, 3]
      FROM generate_series(0, 29) z, generate_series(0, 999) t;
      ANALYZE texty;)",
                    &out) != 0)
    return state.SkipWithError(out.c_str());
  SpojeniTridy ucitel(Cluster().Nastaveni(QString::fromStdString(db)));
  const auto p = ucitel.Prihlas(QStringLiteral("bench_ucitel"), QStringLiteral("heslo"));
  if (!p.ok) return state.SkipWithError(p.chyba.toUtf8().constData());
  size_t radku = 0;
  for (auto _ : state) {
    const auto radky = PrehledTridy(ucitel.Databaze(), QDateTime::currentDateTime());
    radku = radky.size();
    benchmark::DoNotOptimize(radky.data());
  }
  // Checked on the last iteration's rows: any count other than 30 marks the whole run as an error.
  if (radku != 30) state.SkipWithError("the overview did not list the 30 pupils");
}
BENCHMARK(BM_TridaPrehled30x1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
