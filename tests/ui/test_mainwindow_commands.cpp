#include "tests/support/MainWindowFixture.h"
#include "ui/lessons/LekceForm.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QTest>

// The commands' keys work through the window's shortcut map, also while
// their command is not offered in the menu (stop and continue take turns).
TEST_F(MainWindowTest, CommandShortcutsWorkAlsoWhileTheirActionIsHidden) {
  Present({W("abc")});
  QApplication::setActiveWindow(w_.get());
  ASSERT_TRUE(w_->isActiveWindow());
  ASSERT_FALSE(Find<QMenu>("MenuPsani")->actions().contains(Find<QAction>("ActionPause")));
  QTest::keyClick(Focus(), Qt::Key_F9);
  EXPECT_FALSE(Stopped());
  ASSERT_FALSE(Find<QMenu>("MenuPsani")->actions().contains(Find<QAction>("ActionContinue")));
  QTest::keyClick(Focus(), Qt::Key_F8);
  EXPECT_TRUE(Stopped());
  QTest::keyClick(Focus(), Qt::Key_F10);
  EXPECT_FALSE(Stopped());
  QTest::keyClick(Focus(), Qt::Key_F10);
  EXPECT_TRUE(Stopped());

  // Ctrl+F2 starts the text over.
  Key(Qt::Key_Down);
  ASSERT_EQ(AktLekce.CisloRadku, 1);  // one line only: Down does nothing
  Present({W("ab"), W("cd")});
  Key(Qt::Key_Down);
  ASSERT_EQ(AktLekce.CisloRadku, 2);
  QTest::keyClick(Focus(), Qt::Key_F2, Qt::ControlModifier);
  EXPECT_EQ(AktLekce.CisloRadku, 1);

  // Ctrl+L and Ctrl+O open their choices.
  for (auto [key, isLesson] : {std::pair{Qt::Key_L, true}, std::pair{Qt::Key_O, false}}) {
    bool lesson = false, file = false;
    OnNextModal([&](QWidget* m) {
      lesson = qobject_cast<TFormLekce*>(m) != nullptr;
      file = qobject_cast<QFileDialog*>(m) != nullptr;
      static_cast<QDialog*>(m)->reject();
    });
    QApplication::setActiveWindow(w_.get());
    QTest::keyClick(Focus(), key, Qt::ControlModifier);
    EXPECT_EQ(lesson, isLesson) << key;
    EXPECT_EQ(file, !isLesson) << key;
  }

  // Ctrl+Q closes the window once the close question is answered Yes.
  OnNextModal([](QWidget* m) { static_cast<QDialog*>(m)->accept(); });
  QApplication::setActiveWindow(w_.get());
  QTest::keyClick(Focus(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w_->isVisible());
}

TEST_F(MainWindowTest, AnotherApplicationActivatedStopsTypingWhenAutoStopIsOn) {
  for (bool autoStop : {false, true}) {
    OptionsRec.AutoStop = autoStop;
    Present({W("abc")});
    Find<QAction>("ActionContinue")->trigger();
    ASSERT_FALSE(Stopped());
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(Stopped(), autoStop) << autoStop;
  }
}

// The window's second timer carries the idle pause: typing stops as with F8,
// the menu offers to continue and the time field drops the absence.
TEST_F(MainWindowTest, TypingLeftIdleStopsAtTheSecondTimer) {
  OptionsRec.IdleStop = true;
  OptionsRec.IdleSeconds = 30;
  Present({W("abcdef")});
  Find<QAction>("ActionContinue")->trigger();
  Type(QStringLiteral("ab"));
  ASSERT_FALSE(Stopped());
  clock_.Advance(29000);
  w_->TimerSecTimer();
  ASSERT_FALSE(Stopped());
  clock_.Advance(1000);
  w_->TimerSecTimer();
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(Status0(), QStringLiteral("# STOP - stiskněte F9"));
  EXPECT_EQ(Field("EditDobaPsani")->text(), QStringLiteral("0:00"));
  EXPECT_TRUE(Find<QAction>("ActionContinue")->isVisible());
}

TEST_F(MainWindowTest, StartsMaximizedWhenItClosedMaximized) {
  w_.reset();
  auto w = std::make_unique<TFormHOknoPM>();
  // The options are read while the window is made; the state is applied
  // at its first paint.
  OptionsRec.IsMaximized = true;
  w->show();
  w->update();
  QApplication::processEvents();
  EXPECT_TRUE(w->JeMaximalizovano());
  EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
}

// With MoveOnError the carriage waits at position 69; Backspace there
// erases the last cell on the screen as well as the one before it.
TEST_F(MainWindowTest, BackspaceAtPosition69ErasesTheLastCell) {
  OptionsRec.MoveOnError = true;
  Present({std::string(69, 'a')});
  Find<QAction>("ActionContinue")->trigger();
  Type(QString(69, QLatin1Char('z')));
  ASSERT_EQ(Drill().Radek().Vozik, 69);
  Find<TypingBox>("PaintBoxType")->PaintBoxTypePaint();
  TypingBox& box = *Find<TypingBox>("PaintBoxType");
  auto cellIsBlank = [&box](int i) {
    const QImage cell = box.Image().copy(box.CellX(i), box.VyskaRadku, box.PravyOkrajZnaku + 1, box.VyskaZnaku);
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x)
        if (cell.pixel(x, y) != cell.pixel(0, 0)) return false;
    return true;
  };
  ASSERT_FALSE(cellIsBlank(68));

  Key(Qt::Key_Backspace, QStringLiteral("\b"));
  EXPECT_EQ(Drill().Radek().Vozik, 68);
  EXPECT_EQ(Drill().Radek().Napsano[68], ' ');
  EXPECT_TRUE(cellIsBlank(68));
  EXPECT_TRUE(cellIsBlank(69));
  EXPECT_EQ(TypingStats.UhozyCelkem, 70);
  EXPECT_EQ(TypingStats.ChCelkem, 69);
}
