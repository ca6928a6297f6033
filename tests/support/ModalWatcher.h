#pragma once
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

// Runs an action on the next modal window that opens while the watcher
// lives, found by polling the event loop, so that a call that shows one does
// not block the test. The watcher ends with its owner: none outlives a test.
class ModalWatcher {
 public:
  explicit ModalWatcher(std::function<void(QWidget*)> action) : timer_(std::make_unique<QTimer>()) {
    timer_->setInterval(5);
    QTimer* t = timer_.get();
    QObject::connect(t, &QTimer::timeout, [this, t, action = std::move(action)] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        t->stop();
        ran_ = true;
        action(m);
      }
    });
    t->start();
  }
  ModalWatcher(const ModalWatcher&) = delete;
  ModalWatcher& operator=(const ModalWatcher&) = delete;

  bool Ran() const { return ran_; }

 private:
  std::unique_ptr<QTimer> timer_;
  bool ran_ = false;
};

// The watcher for a test that keeps it alive with a name of its own.
[[nodiscard]] inline std::unique_ptr<ModalWatcher> OnNextModal(std::function<void(QWidget*)> action) {
  return std::make_unique<ModalWatcher>(std::move(action));
}
