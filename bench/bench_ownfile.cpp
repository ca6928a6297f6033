#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "tests/support/PeakMemory.h"

namespace {

constexpr std::size_t kVelikost = 10u << 20;

// Ordinary Czech prose in lines of 40 to 69 characters, with typographic
// quotes and a dash as word processors write them: what a learner's own
// file looks like, about 10 MB of it.
QString Proza() {
  const QString vety[] = {
      QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy, když jel večer domů."),
      QString::fromUtf8("„Kdo jinému jámu kopá, sám do ní padá,“ řekla babička – a šla."),
      QString::fromUtf8("V zahradě rostou jabloně, hrušně a švestky; ořechy jsou u plotu."),
      QString::fromUtf8("Na návsi stál starý dub a pod ním lavička pro unavené poutníky."),
  };
  QString text = QString::fromUtf8("Vlastní text pro měření\r\n");
  text.reserve(static_cast<qsizetype>(kVelikost));
  for (std::size_t i = 0; static_cast<std::size_t>(text.size()) < kVelikost; ++i) text += vety[i % 4] + "\r\n";
  return text;
}

void Zapis(const QString& cesta, const QByteArray& bajty) {
  QFile f(cesta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bajty) != bajty.size()) std::abort();
}

// The memory one load needs at its peak, in bytes: a child process gives
// its free heap back to the system, resets its high-water mark, loads the
// file once and reports how far its resident size rose above where it
// started.
double SpickaPameti(const QString& cesta) {
  const std::optional<long> spicka = SpickaPametiPri([&] {
    LEKCE lekce;
    lekce.NactiSoubor(cesta);
    return true;
  });
  return static_cast<double>(spicka.value_or(-1));
}

// Loading a 10 MB own file into the lesson store, from the file to the
// lines, as the program does it once: on fresh memory. Big blocks always
// come straight from the system and go back to it when freed, and before
// each load the free heap is given back, so no load reuses the pages the
// one before it had already touched. "peak_per_size" is the peak memory of
// one load over the file size.
void NactiVlastni(benchmark::State& state, const QByteArray& bajty) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(QStringLiteral("vlastni.txt"));
  Zapis(cesta, bajty);
  // A fixed threshold: glibc would otherwise raise it after the first big
  // free and keep the buffers of later loads in its warm heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
    LEKCE lekce;
    benchmark::DoNotOptimize(lekce.NactiSoubor(cesta));
    state.PauseTiming();
    lekce.Vymaz();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bajty.size());
  state.counters["peak_per_size"] = SpickaPameti(cesta) / static_cast<double>(bajty.size());
}

void BM_OwnFileUtf8(benchmark::State& state) { NactiVlastni(state, Proza().toUtf8()); }
BENCHMARK(BM_OwnFileUtf8)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_OwnFileWindows1250(benchmark::State& state) {
  const std::string b = cp1250::FromQString(Proza());
  NactiVlastni(state, QByteArray(b.data(), static_cast<qsizetype>(b.size())));
}
BENCHMARK(BM_OwnFileWindows1250)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The worst case for the number of lines: a file just under the size limit
// of one-letter lines, about 33 million of them.
void BM_OwnFileShortLines(benchmark::State& state) {
  QByteArray bajty("Kratke radky\n");
  const qsizetype velikost = (qsizetype{64} << 20) - 1024;
  bajty.reserve(velikost);
  while (bajty.size() + 2 <= velikost) bajty += "a\n";
  NactiVlastni(state, bajty);
}
BENCHMARK(BM_OwnFileShortLines)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
