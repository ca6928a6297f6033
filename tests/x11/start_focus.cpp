// Runs on a real X server without a window manager (xvfb-run gives one):
// there nobody hands the keyboard to a new window, so the program must take
// it itself, or the learner's first keys are lost.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>

#include "core/platform/ProgramDir.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/SplashForm.h"
#include "ui/lessons/ErrInst.h"

namespace {

// Processes events until `done` holds or the X server has had five seconds
// to answer.
template <typename F>
bool WaitFor(F done) {
  QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return done();
}

}  // namespace

TEST(StartFocusTest, MainWindowHasTheKeyboardAfterStartWithoutAWindowManager) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
  SetProblemHook([](bool, const QString&) {});
  SOkno = new TSOkno();
  SOkno->show();
  TFormHOknoPM window;
  window.show();
  EXPECT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }));
  EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("EditCisloRadku"))->hasFocus());
  delete SOkno.data();
  SetProblemHook(nullptr);
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
