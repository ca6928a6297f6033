#include "ui/app/EndSignals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

namespace {

// [0] is written by the handler, [1] read by the event loop. One pair per
// process: the handler can reach nothing else.
int g_pair[2] = {-1, -1};

void OnSignal(int signo) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(signo);
  // A full socket already holds an unread request to end: losing this one
  // changes nothing.
  [[maybe_unused]] const ssize_t n = ::write(g_pair[0], &byte, 1);
  errno = saved;
}

}  // namespace

const std::vector<int>& EndSignals::Handled() {
  static const std::vector<int> handled{SIGTERM, SIGHUP, SIGINT};
  return handled;
}

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
  if (g_pair[0] >= 0) return;  // another object handles them already
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0) {
    g_pair[0] = g_pair[1] = -1;
    return;
  }
  notifier_ = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Read);
  for (int signo : Handled()) {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction old {};
    ::sigaction(signo, &action, &old);
    previous_.push_back(old);
  }
}

EndSignals::~EndSignals() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < previous_.size(); ++i) ::sigaction(Handled()[i], &previous_[i], nullptr);
  delete notifier_;
  ::close(g_pair[0]);
  ::close(g_pair[1]);
  g_pair[0] = g_pair[1] = -1;
}

void EndSignals::Read() {
  unsigned char byte = 0;
  while (::read(g_pair[1], &byte, 1) == 1) emit received(byte);
}
