#pragma once
#include <QObject>

#include <csignal>
#include <vector>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a shutdown, a closed terminal, Ctrl+C) turned
// into a Qt signal delivered by the event loop: the handler itself only
// writes the signal's number into a socket pair, since nothing else is safe
// there. While an object lives the three signals do not kill the program;
// its destruction puts the previous handlers back.
class EndSignals : public QObject {
  Q_OBJECT
 public:
  explicit EndSignals(QObject* parent = nullptr);
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  static const std::vector<int>& Handled();

 signals:
  void received(int signo);

 private:
  void Read();

  QSocketNotifier* notifier_ = nullptr;
  std::vector<struct sigaction> previous_;
};
