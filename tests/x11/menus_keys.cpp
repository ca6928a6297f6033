// Runs on a real X server with real key and mouse events (xdotool): the
// menus grab the keyboard and the pointer there, and the menu bar keeps the
// keyboard after a menu closes, which no offscreen test shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>

#include "core/platform/IniFile.h"
#include "core/platform/ProgramDir.h"
#include "core/settings/Options.h"
#include "core/settings/SettingsLocation.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/HelpWindow.h"
#include "ui/keyboard/KeyboardWindow.h"
#include "ui/lessons/ErrInst.h"

namespace {

template <typename F>
bool WaitFor(F done, int ms = 3000) {
  QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  return done();
}

// Real input through the X server.
void Xdotool(const QStringList& args) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << args.join(QLatin1Char(' ')).toStdString();
}
void Keys(const QString& keys) { Xdotool({QStringLiteral("key"), keys}); }
void Click(QPoint global, int times = 1) {
  Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
           QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"),
           QStringLiteral("80"), QStringLiteral("1")});
}

// A window over the shipped lessons with a settings file of the test's own,
// written before the start when the test gives its text.
class X11Window : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) GTEST_SKIP() << "xdotool is missing";
    saved_ = OptionsRec;
    SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
    SetSettingsPathForTests(dir_.filePath(QStringLiteral("tastovka.ini")));
    SetProblemHook([](bool, const QString&) {});
  }
  void TearDown() override {
    w_.reset();
    SetProblemHook(nullptr);
    SetSettingsPathForTests(QString());
    SetProgramDirForTests(QString());
    OptionsRec = saved_;
  }
  void Start(const QByteArray& ini = {}) {
    if (!ini.isEmpty()) {
      QFile f(dir_.filePath(QStringLiteral("tastovka.ini")));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(ini);
    }
    w_ = std::make_unique<TFormHOknoPM>();
    OptionsRec.CloseQuery = 0;
    OptionsRec.AutoStop = false;
    OptionsRec.ErrorBeep = false;
    w_->show();
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == w_->windowHandle(); }));
  }
  void Activate() {
    w_->activateWindow();
    w_->raise();
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == w_->windowHandle(); }));
  }
  QAction* Action(const char* name) const { return w_->findChild<QAction*>(QLatin1String(name)); }

  QTemporaryDir dir_;
  TOptionsRec saved_;
  std::unique_ptr<TFormHOknoPM> w_;
};

// A command key and the xdotool name of it.
struct CommandKey {
  const char* action;
  const char* key;
};
constexpr CommandKey kKeys[] = {
    {"ActionContinue", "F9"},           {"ActionPause", "F8"},
    {"ActionMenuPauseContinue", "F10"}, {"ActionResetLekci", "ctrl+F2"},
    {"ActionKlavesnice", "ctrl+k"},     {"ActionLekce", "ctrl+l"},
    {"ActionOpenFile", "ctrl+o"},       {"ActionFont", "ctrl+f"},
    {"ActionOptions", "ctrl+n"},        {"Napoveda11", "F1"},
};

}  // namespace

// Each menu opened and closed by the mouse, or reached by Alt alone and the
// arrows and closed by Esc, leaves every command key working.
TEST_F(X11Window, EveryCommandKeyWorksAfterAnyMenuWasOpenedAndClosed) {
  Start();
  std::map<QAction*, int> fired;
  for (const CommandKey& k : kKeys) {
    QAction* a = Action(k.action);
    ASSERT_NE(a, nullptr) << k.action;
    QObject::connect(a, &QAction::triggered, [&fired, a] { ++fired[a]; });
  }
  // A dialog a key opens is closed as soon as it shows.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  closer.start(20);

  const QList<QAction*> menus = w_->menuBar()->actions();
  ASSERT_EQ(menus.size(), 4);
  for (int m = 0; m < menus.size(); ++m) {
    for (bool byMouse : {true, false}) {
      for (const CommandKey& k : kKeys) {
        SCOPED_TRACE(menus[m]->text().toStdString() + (byMouse ? " by mouse, then " : " by Alt, then ") + k.key);
        Activate();
        if (byMouse) {
          Click(w_->menuBar()->mapToGlobal(w_->menuBar()->actionGeometry(menus[m]).center()));
        } else {
          // A menu closed by Esc leaves its title highlighted, as on other
          // desktops, and Alt would then leave the bar: a second Esc does.
          if (w_->menuBar()->activeAction()) Keys(QStringLiteral("Escape"));
          ASSERT_TRUE(WaitFor([&] { return w_->menuBar()->activeAction() == nullptr; }));
          Keys(QStringLiteral("alt"));
          for (int i = 0; i < m; ++i) Keys(QStringLiteral("Right"));
          Keys(QStringLiteral("Down"));
        }
        ASSERT_TRUE(WaitFor([&] { return QApplication::activePopupWidget() == menus[m]->menu(); }));
        Keys(QStringLiteral("Escape"));
        ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        QAction* a = Action(k.action);
        const int before = fired[a];
        Keys(QString::fromLatin1(k.key));
        EXPECT_TRUE(WaitFor([&] { return fired[a] == before + 1; }, 1500));
        if (HelpWindow* help = w_->findChild<HelpWindow*>()) help->close();
        // The keyboard window Ctrl+K shows may lie over the menu bar, where
        // the next round clicks.
        if (auto* keyboard = w_->findChild<KeyboardWindow*>(); keyboard && keyboard->isVisible()) {
          Action("ActionKlavesnice")->trigger();
          EXPECT_TRUE(WaitFor([&] { return !keyboard->isVisible(); }));
        }
        QApplication::processEvents();
      }
    }
  }
}

// A number field of the options dialog takes digits, Backspace and Delete
// from the keyboard.
TEST_F(X11Window, OptionsNumberFieldsTakeTypedKeys) {
  Start();
  OptionsRec.CharSpace = 3;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(WaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    QWidget* d = QApplication::activeModalWidget();
    d->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == d->windowHandle(); }));
    Keys(QStringLiteral("alt+m"));  // the spacing's label
    Keys(QStringLiteral("End"));
    Keys(QStringLiteral("BackSpace"));
    Keys(QStringLiteral("1"));
    Keys(QStringLiteral("2"));
    Keys(QStringLiteral("Home"));
    Keys(QStringLiteral("Delete"));
    Keys(QStringLiteral("Return"));
    seen = WaitFor([&] { return !d->isVisible(); });
  });
  Action("ActionOptions")->trigger();
  EXPECT_TRUE(seen);
  EXPECT_EQ(OptionsRec.CharSpace, 2);
}

// With a window manager (openbox in the test's script): the window stays on
// the screen whatever was saved and however large its font, and the
// window manager can maximise and restore it.
class X11WindowManager : public X11Window {
 protected:
  void SetUp() override {
    X11Window::SetUp();
    if (IsSkipped()) return;
    if (qEnvironmentVariable("TASTOVKA_TEST_WM").isEmpty()) GTEST_SKIP() << "no window manager runs";
  }
  // The window manager has framed the window and the window has settled.
  void WaitFramed() {
    // A loaded machine may take a while to frame it.
    ASSERT_TRUE(WaitFor([&] { return !w_->windowHandle()->frameMargins().isNull(); }, 15000));
    QDeadlineTimer settle(500);
    while (!settle.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  QRect Area() const { return w_->screen()->availableGeometry(); }
};

TEST_F(X11WindowManager, TheWindowOpensWhollyOnTheScreen) {
  struct Case {
    const char* name;
    const char* ini;
  } cases[] = {
      {"a saved Top near the bottom", "[Window]\r\nLeft=100\r\nTop=700\r\nWidth=520\r\nHeight=420\r\n"},
      {"a wide font and spacing",
       "[Window]\r\nLeft=300\r\nTop=40\r\nWidth=520\r\nHeight=420\r\n[Font]\r\nName=Liberation Mono\r\n"
       "Size=30\r\n[Options]\r\nCharSpace=15\r\n"},
      {"a huge font", "[Window]\r\nLeft=0\r\nTop=0\r\nWidth=520\r\nHeight=420\r\n[Font]\r\nSize=200\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w_.reset();
    Start(c.ini);
    WaitFramed();
    const QRect outer = w_->frameGeometry();
    EXPECT_TRUE(Area().contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                        << outer.height();
  }
}

TEST_F(X11WindowManager, TheWindowManagerMaximisesAndRestoresTheWindow) {
  Start();
  WaitFramed();
  const QSize normal = w_->size();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // A double click on the title bar, as the learner maximises.
    const QRect outer = w_->frameGeometry();
    Click(QPoint(outer.center().x(), outer.top() + w_->windowHandle()->frameMargins().top() / 2), 2);
    EXPECT_TRUE(WaitFor([&] { return w_->JeMaximalizovano() && w_->width() > normal.width(); }));
    Click(QPoint(w_->frameGeometry().center().x(),
                 w_->frameGeometry().top() + w_->windowHandle()->frameMargins().top() / 2),
          2);
    EXPECT_TRUE(WaitFor([&] { return !w_->JeMaximalizovano() && w_->size() == normal; }));
  }
}

// The normal bounds read at start are the ones saved again, however the
// window was maximised: by the settings at start or by the window manager,
// and closed while maximised, restart after restart.
TEST_F(X11WindowManager, ClosingMaximisedKeepsTheNormalBounds) {
  QByteArray ini = "[Window]\r\nLeft=50\r\nTop=60\r\nWidth=700\r\nHeight=480\r\n[Options]\r\nIsMaximized=1\r\n";
  QSize first;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    const bool byWindowManager = round >= 2;
    if (byWindowManager) ini.replace("IsMaximized=1", "IsMaximized=0");
    Start(ini);
    WaitFramed();
    if (byWindowManager) {
      const QRect outer = w_->frameGeometry();
      Click(QPoint(outer.center().x(), outer.top() + w_->windowHandle()->frameMargins().top() / 2), 2);
    }
    EXPECT_TRUE(WaitFor([&] { return w_->JeMaximalizovano(); }));
    w_->close();
    w_.reset();
    QFile f(dir_.filePath(QStringLiteral("tastovka.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ini = f.readAll();
    const IniFile saved(dir_.filePath(QStringLiteral("tastovka.ini")).toStdString());
    EXPECT_EQ(saved.ReadInteger("Window", "Left", 0), 50);
    EXPECT_EQ(saved.ReadInteger("Window", "Top", 0), 60);
    const QSize size(saved.ReadInteger("Window", "Width", 0), saved.ReadInteger("Window", "Height", 0));
    if (round == 0) first = size;
    EXPECT_EQ(size, first);
    EXPECT_GT(size.width(), 300);
    EXPECT_TRUE(saved.ReadBool("Options", "IsMaximized", false));
  }
}
