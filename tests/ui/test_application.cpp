#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "ui/app/Application.h"

namespace {

class Throwing : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Soubor nelze přečíst");
    return QObject::event(e);
  }
};

}  // namespace

// An error escaping a handler is shown in the standard error box, and the
// program goes on delivering events.
TEST(ApplicationTest, HandlerErrorIsShownAndTheLoopGoesOn) {
  QString shown;
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [&shown, timer] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      timer->stop();
      timer->deleteLater();
      box->accept();
    }
  });
  timer->start();
  Throwing target;
  QEvent user(QEvent::User);
  EXPECT_FALSE(QApplication::sendEvent(&target, &user));
  EXPECT_EQ(shown, QString::fromUtf8("Soubor nelze přečíst"));
  // The same object still takes events afterwards.
  QEvent other(QEvent::None);
  QApplication::sendEvent(&target, &other);
}
