// Drives random keys through the main window's real key path (key events
// with their shortcuts, input-method commits) over a long text and checks the
// drill's invariants after every key, and that memory stays flat.
//   tastovka_soak [--keys=N] [--seed=S]
// Any broken invariant ends the run with a message and exit status 1.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/drill/TypingState.h"
#include "core/lessons/Lekce.h"
#include "core/lessons/Limits.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "ui/app/HOknoPM.h"
#include "ui/lessons/ErrInst.h"

namespace {

// AddressSanitizer holds freed memory in quarantine, so the resident size
// says nothing about leaks there; that build finds leaks by itself.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryIsMeasurable = false;
#else
constexpr bool kMemoryIsMeasurable = true;
#endif
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  return -1;
}

[[noreturn]] void Fail(long key, const std::string& what) {
  std::fprintf(stderr, "soak: after key %ld: %s\n", key, what.c_str());
  std::exit(1);
}

const char* const kCzech[] = {"á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž",
                              "Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"};

// A long text of full lines: words of Czech and ASCII letters, digits and marks.
std::vector<std::string> LongText(std::mt19937& rng, int lines) {
  static const char* const kWords[] = {"kůň",  "žluťoučký", "úpěl",  "ďábelské", "ódy",  "Příliš", "řeka", "a",
                                       "x=1;", "(42)",      "mýdlo", "šťáva",    "Ťuk!", "čtvrť",  "#5",   "ňadro"};
  std::vector<std::string> text;
  std::uniform_int_distribution<int> word(0, static_cast<int>(std::size(kWords)) - 1);
  for (int i = 0; i < lines; ++i) {
    std::string line;
    for (;;) {
      const std::string w = cp1250::FromQString(QString::fromUtf8(kWords[word(rng)]));
      if (line.size() + w.size() + 1 > static_cast<std::size_t>(MaxZnakuRadku)) break;
      if (!line.empty()) line += ' ';
      line += w;
    }
    text.push_back(line);
  }
  return text;
}

// Closes every modal dialog as soon as it is shown: the end-of-lesson report
// mostly with "start again", sometimes with "next lesson" (answer 6), the
// lesson choice and the file dialog with Cancel.
class DialogCloser : public QObject {
 public:
  explicit DialogCloser(std::mt19937& rng) : rng_(rng) {}
  long shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* d = qobject_cast<QDialog*>(watched); d && d->isModal()) {
        ++shown;
        const int answer = (rng_() % 10 == 0) ? 6 : QDialog::Rejected;
        QTimer::singleShot(0, d, [d, answer] { d->done(answer); });
      }
    }
    return false;
  }

 private:
  std::mt19937& rng_;
};

struct Snapshot {
  TTypingStats s;
  int32_t radek;
};

}  // namespace

int main(int argc, char** argv) {
  long keys = 100000;
  unsigned seed = 13;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--keys=", 7) == 0) keys = std::atol(argv[i] + 7);
    if (std::strncmp(argv[i], "--seed=", 7) == 0) seed = static_cast<unsigned>(std::atol(argv[i] + 7));
  }
  if (const char* env = std::getenv("TASTOVKA_SOAK_KEYS")) keys = std::atol(env);

  QApplication app(argc, argv);
  // The 32-bit tick wraps during the run: intervals must stay sane across it.
  tick::ManualClockScope clock(0xFFFFFFFFu - 5'000'000u);
  SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
  SetProblemHook([](bool, const QString&) {});
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  std::mt19937 rng(seed);
  DialogCloser closer(rng);
  app.installEventFilter(&closer);

  TFormHOknoPM w;
  const RadekPsani& radek = w.Engine().Radek();
  OptionsRec.ErrorBeep = false;  // no sound server needed
  OptionsRec.AutoStop = false;   // the offscreen window may lose activation
  OptionsRec.ErrIsRep = 0;       // random keys would repeat every line forever
  w.show();
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();

  AktLekce.Vymaz();
  AktLekce.UvodniRadek = "Soak";
  AktLekce.Radky = LongText(rng, 60);
  int32_t total = 0;
  for (const auto& l : AktLekce.Radky) total += static_cast<int32_t>(l.size()) + 1;
  AktLekce.UhozuVLekci = total;
  AktLekce.CisloAkt = 1;
  AktLekce.Cislo = 1;
  NulujStatistiku(TypingStats, tick::Now());
  w.ZacniLekci();
  w.findChild<QAction*>(QStringLiteral("ActionContinue"))->trigger();

  const auto started = std::chrono::steady_clock::now();
  const long rssStart = ResidentKiB();
  long rssAt10k = rssStart;
  std::uniform_int_distribution<int> chance(0, 9999);
  Snapshot before{TypingStats, AktLekce.CisloRadku};
  long counted = 0;  // keystrokes the drill counted, over all resets
  int32_t maxLine = 0;

  for (long k = 1; k <= keys; ++k) {
    clock.Advance(20 + rng() % 400);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                  : w.findChild<QWidget*>(QStringLiteral("EditCisloRadku"));
    const long dialogsBefore = closer.shown;
    // Chances in ten-thousandths: mostly the expected character and Enter at
    // the line end, so that lines and texts get finished; rarely a reset,
    // which would take the learner back to the first line.
    const int p = chance(rng);
    const bool inLine = radek.Vozik < radek.DelkaPredlohy;
    bool mayReset = false;
    bool mayNewLine = false;
    if (!inLine && p < 5000) {
      QTest::keyClick(target, Qt::Key_Return);
      mayNewLine = true;
    } else if (p < 5000 || p >= 9400) {
      const QString expected =
          inLine ? cp1250::ToQString(std::string(1, radek.Predloha[radek.Vozik])) : QStringLiteral(" ");
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, expected, Qt::NoModifier);
    } else if (p < 6200) {
      const char c = static_cast<char>(32 + rng() % 95);
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(QLatin1Char(c)), Qt::NoModifier);
    } else if (p < 6800) {
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString::fromUtf8(kCzech[rng() % std::size(kCzech)]),
                          Qt::NoModifier);
    } else if (p < 7300) {
      // A dead-key composition arrives as an input-method commit.
      QInputMethodEvent ime;
      ime.setCommitString(QString::fromUtf8(kCzech[rng() % std::size(kCzech)]));
      QApplication::sendEvent(target, &ime);
    } else if (p < 8000) {
      QTest::keyClick(target, Qt::Key_Backspace);
    } else if (p < 8150) {
      QTest::keyClick(target, Qt::Key_Delete);
    } else if (p < 8600) {
      QTest::keyClick(target, Qt::Key_Return);
      mayNewLine = true;
    } else if (p < 8900) {
      QTest::keyClick(target, p < 8800 ? Qt::Key_Down : Qt::Key_Up);
      mayNewLine = true;
    } else if (p < 9000) {
      QTest::keyClick(target, Qt::Key_F8);
    } else if (p < 9300) {
      QTest::keyClick(target, Qt::Key_F9);
    } else if (p < 9398) {
      QTest::keyClick(target, Qt::Key_F10);
    } else {
      QTest::keyClick(target, Qt::Key_F2, Qt::ControlModifier);
      mayReset = true;
    }
    if (k % 16 == 0) QApplication::processEvents();
    if (closer.shown != dialogsBefore) mayReset = true;
    if (mayReset) mayNewLine = true;

    const TTypingStats& s = TypingStats;
    if (radek.Vozik < 0 || radek.Vozik > MaxZnakuRadku) Fail(k, "carriage " + std::to_string(radek.Vozik));
    if (radek.DelkaPredlohy < 0 || radek.DelkaPredlohy > MaxZnakuRadku) Fail(k, "line length");
    if (s.UhozyOK > s.UhozyCelkem) Fail(k, "more correct keystrokes than keystrokes");
    if (s.UhozyOKRadek > s.UhozyRadek) Fail(k, "more correct keystrokes than keystrokes on the line");
    if (s.UhozyRadek > s.UhozyCelkem || s.ChRadek > s.ChCelkem) Fail(k, "a line counter above its total");
    if (s.ChCelkem > s.UhozyCelkem) Fail(k, "more errors than keystrokes");
    const int32_t lines = static_cast<int32_t>(AktLekce.Radky.size());
    if (lines > 0 && (AktLekce.CisloRadku < 1 || AktLekce.CisloRadku > lines))
      Fail(k, "line " + std::to_string(AktLekce.CisloRadku) + " of " + std::to_string(lines));
    if (!mayReset) {
      const TTypingStats& b = before.s;
      if (s.UhozyCelkem < b.UhozyCelkem || s.UhozyOK < b.UhozyOK || s.ChCelkem < b.ChCelkem || s.MsCelkem < b.MsCelkem)
        Fail(k, "a total went down without a reset");
      if (!mayNewLine && (s.UhozyRadek < b.UhozyRadek || s.UhozyOKRadek < b.UhozyOKRadek || s.ChRadek < b.ChRadek))
        Fail(k, "a line counter went down on the same line");
    }
    counted += std::max(0, s.UhozyCelkem - (mayReset ? 0 : before.s.UhozyCelkem));
    maxLine = std::max(maxLine, AktLekce.CisloRadku);
    before = {s, AktLekce.CisloRadku};
    if (k == 10000) rssAt10k = ResidentKiB();
  }
  QApplication::processEvents();
  const long rssEnd = ResidentKiB();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "soak: %ld keys in %.1f s (%ld counted by the drill, furthest line %d, %ld dialogs); resident memory %ld KiB "
      "at start, %ld KiB at key 10000, %ld KiB at the end\n",
      keys, seconds, counted, maxLine, closer.shown, rssStart, rssAt10k, rssEnd);
  // The random keys must have exercised the drill, not bounced off a stopped window.
  if (keys >= 20000 && (counted < keys / 4 || closer.shown == 0)) Fail(keys, "the keys hardly reached the drill");
  if (kMemoryIsMeasurable && keys >= 20000 && rssEnd - rssAt10k >= 2048)
    Fail(keys, "resident memory grew by 2 MB or more after key 10000");
  return 0;
}
