#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

// A measuring aid, on only when the environment names a log file
// (TASTOVKA_KEYLOG): for every key pressed, the times from its arrival to
// the end of the first window repaint after it and of the last one before
// the next key, each repaint's flush to the screen included, in
// microseconds, a key a line; and, when
// TASTOVKA_KEYLOG_T0 gives the wall-clock nanoseconds at which the process
// was launched, a first line "start <µs>" to the end of the first window
// repaint. It is written when the program ends: nothing on the key's path
// touches the disk. Header-only, so that a bare comparison program can log
// the same way.
class KeyLatencyLog : public QObject {
 public:
  // The log the environment asks for, installed on the application, or
  // nothing.
  static KeyLatencyLog* FromEnvironment() {
    const QString path = qEnvironmentVariable("TASTOVKA_KEYLOG");
    if (path.isEmpty()) return nullptr;
    return new KeyLatencyLog(path, qEnvironmentVariable("TASTOVKA_KEYLOG_T0").toLongLong());
  }
  ~KeyLatencyLog() override { Write(); }
  KeyLatencyLog(const KeyLatencyLog&) = delete;
  KeyLatencyLog& operator=(const KeyLatencyLog&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      // A key event travels from the focus widget to its parents: counted
      // once, at its first delivery.
      const auto* key = static_cast<const QKeyEvent*>(event);
      const std::pair<uint64_t, int> which{key->timestamp(), key->key()};
      if (which == lastKey_) return false;
      lastKey_ = which;
      Close();
      keyAt_ = clock_.nsecsElapsed();
      return false;
    }
    if (event->type() != QEvent::UpdateRequest || !watched->isWidgetType() ||
        !static_cast<QWidget*>(watched)->isWindow())
      return false;
    // The window paints and flushes within its update request: delivered
    // here, so that the time after the flush is known.
    const bool done = watched->event(event);
    const int64_t now = clock_.nsecsElapsed();
    if (keyAt_ >= 0) {
      if (firstPaint_ < 0) firstPaint_ = now;
      lastPaint_ = now;
    }
    if (!startLogged_ && launchedAt_ > 0) {
      startLogged_ = true;
      const int64_t wall =
          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
      start_ = (wall - launchedAt_) / 1000;
    }
    return done;
  }

 private:
  KeyLatencyLog(const QString& path, int64_t launchedAt) : path_(path), launchedAt_(launchedAt) {
    clock_.start();
    QCoreApplication::instance()->installEventFilter(this);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { Write(); });
  }
  void Close() {
    if (keyAt_ >= 0 && firstPaint_ >= keyAt_)
      latencies_.push_back({(firstPaint_ - keyAt_) / 1000, (lastPaint_ - keyAt_) / 1000});
    keyAt_ = -1;
    firstPaint_ = -1;
    lastPaint_ = -1;
  }
  void Write() {
    if (written_) return;
    written_ = true;
    Close();
    QFile f(path_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    if (start_ >= 0) f.write("start " + QByteArray::number(static_cast<qlonglong>(start_)) + '\n');
    for (const auto& [first, last] : latencies_)
      f.write(QByteArray::number(static_cast<qlonglong>(first)) + ' ' +
              QByteArray::number(static_cast<qlonglong>(last)) + '\n');
  }

  QString path_;
  int64_t launchedAt_ = 0;
  QElapsedTimer clock_;
  std::pair<uint64_t, int> lastKey_{0, 0};
  int64_t keyAt_ = -1;
  int64_t firstPaint_ = -1;
  int64_t lastPaint_ = -1;
  int64_t start_ = -1;
  bool startLogged_ = false;
  bool written_ = false;
  std::vector<std::pair<int64_t, int64_t>> latencies_;
};
