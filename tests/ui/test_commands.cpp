#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileDialog>

#include <QImageReader>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/app/About.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/HelpWindow.h"
#include "ui/lessons/ErrInst.h"
#include "ui/lessons/LekceForm.h"
#include "ui/settings/OptionsForm.h"

namespace {

void Reject(QWidget* m) { static_cast<QDialog*>(m)->reject(); }

class CommandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    OptionsRec.CloseQuery = 0;  // Ctrl+Q and the report close without asking
    QApplication::setActiveWindow(w_.get());
    QApplication::processEvents();
  }
  void Typing(bool running) {
    if (running)
      Find<QAction>("ActionContinue")->trigger();
    else
      Find<QAction>("ActionPause")->trigger();
    ASSERT_EQ(Stopped(), !running);
  }
};

// The window's commands: every action but those that stand for a menu.
QList<QAction*> Commands(const TFormHOknoPM& w) {
  QList<QAction*> out;
  for (QAction* a : w.findChildren<QAction*>())
    if (!a->menu() && !a->isSeparator()) out << a;
  return out;
}

// The letter after '&' in a caption, lower case; none without one.
QChar Accelerator(const QString& caption) {
  const qsizetype amp = caption.indexOf(QLatin1Char('&'));
  return amp >= 0 && amp + 1 < caption.size() ? caption.at(amp + 1).toLower() : QChar();
}

}  // namespace

// The command table keeps its rules: every command is in a menu of the menu
// bar, has a tooltip and a status-bar text without stray spaces, no two share
// a key, no two menus and no two items of one menu share an Alt letter, and
// the popup offers only commands of the menus.
TEST_F(CommandsTest, TheCommandTableKeepsItsRules) {
  const QList<QAction*> commands = Commands(*w_);
  ASSERT_GE(commands.size(), 13);
  // Stop and continue take turns in the menu: both states are looked at.
  QList<QAction*> inMenus;
  for (bool running : {true, false}) {
    Typing(running);
    for (QAction* m : w_->menuBar()->actions()) inMenus << m->menu()->actions();
  }
  std::set<QChar> menuLetters;
  for (QAction* m : w_->menuBar()->actions()) {
    ASSERT_NE(m->menu(), nullptr);
    EXPECT_FALSE(Accelerator(m->text()).isNull()) << m->text().toStdString();
    EXPECT_TRUE(menuLetters.insert(Accelerator(m->text())).second) << m->text().toStdString();
    std::set<QChar> letters;
    for (QAction* a : m->menu()->actions()) {
      if (a->isSeparator()) continue;
      const QChar letter = Accelerator(a->text());
      if (!letter.isNull()) {
        EXPECT_TRUE(letters.insert(letter).second) << a->text().toStdString();
      }
    }
  }
  std::set<QString> keys;
  for (QAction* a : commands) {
    SCOPED_TRACE(a->objectName().toStdString());
    EXPECT_FALSE(a->objectName().isEmpty());
    EXPECT_TRUE(inMenus.contains(a));
    EXPECT_FALSE(a->toolTip().isEmpty());
    EXPECT_FALSE(a->statusTip().isEmpty());
    for (const QString& text : {a->toolTip(), a->statusTip()}) EXPECT_EQ(text, text.trimmed());
    if (!a->shortcut().isEmpty()) {
      EXPECT_TRUE(keys.insert(a->shortcut().toString()).second);
    }
  }
  for (QAction* a : Find<QMenu>("PopupMenu1")->actions()) EXPECT_TRUE(inMenus.contains(a)) << a->text().toStdString();
  // The two big buttons present their commands.
  for (const char* name : {"ActionPause", "ActionContinue"}) {
    QAction* a = Action(name);
    const QPushButton* b = Find<QPushButton>(name == std::string("ActionPause") ? "BitBtnPause" : "BitBtnContinue");
    EXPECT_EQ(b->text(), a->text());
    EXPECT_EQ(b->toolTip(), a->toolTip());
  }
}

// A menu item that opens a dialog says so with "…", and no other item does.
// Quitting is left out: it ends the test's window.
TEST_F(CommandsTest, ItemsThatOpenADialogEndWithAnEllipsis) {
  for (QAction* a : Commands(*w_)) {
    if (a == Action("ActionClose")) continue;
    SCOPED_TRACE(a->objectName().toStdString());
    QApplication::setActiveWindow(w_.get());
    const ModalWatcher close([](QWidget* m) {
      if (auto* about = qobject_cast<TFormAbout*>(m))
        about->BitBtn1->click();
      else
        Reject(m);
    });
    a->trigger();
    QApplication::processEvents();
    EXPECT_EQ(a->text().endsWith(QChar(0x2026)), close.Ran()) << a->text().toStdString();
    if (HelpWindow* help = w_->findChild<HelpWindow*>()) help->close();
  }
}

// A command key runs its command once the menu bar has had the keyboard too
// (Alt, or a menu opened and closed): the key has one registration only, and
// two would cancel each other out.
TEST_F(CommandsTest, CommandKeysWorkWhileTheMenuBarHasTheKeyboard) {
  Typing(false);
  QApplication::setActiveWindow(w_.get());
  w_->menuBar()->setFocus();
  ASSERT_TRUE(w_->menuBar()->hasFocus());
  QTest::keyClick(w_->menuBar(), Qt::Key_F9);
  EXPECT_FALSE(Stopped());
  w_->menuBar()->setFocus();
  QTest::keyClick(w_->menuBar(), Qt::Key_F8);
  EXPECT_TRUE(Stopped());
  w_->menuBar()->setFocus();
  QTest::keyClick(w_->menuBar(), Qt::Key_F10);
  EXPECT_FALSE(Stopped());
}

// Each key reaches its command whichever of the window's controls has the
// keyboard: a status field, the typing box or the continue button.
TEST_F(CommandsTest, EveryShortcutWorksFromEveryControl) {
  std::map<QAction*, int> fired;
  QList<QAction*> keyed;
  for (QAction* a : Commands(*w_)) {
    if (a->shortcut().isEmpty()) continue;
    keyed << a;
    QObject::connect(a, &QAction::triggered, [&fired, a] { ++fired[a]; });
  }
  // Ctrl+Q last: it closes the window.
  std::stable_partition(keyed.begin(), keyed.end(), [this](QAction* a) { return a != Action("ActionClose"); });
  for (QWidget* target : {static_cast<QWidget*>(Field("EditChybyLekce")), static_cast<QWidget*>(Find("PaintBoxType")),
                          static_cast<QWidget*>(Find("BitBtnContinue"))}) {
    for (QAction* a : keyed) {
      SCOPED_TRACE(a->objectName().toStdString() + " from " + target->objectName().toStdString());
      if (!w_->isVisible()) w_->show();
      QApplication::setActiveWindow(w_.get());
      Action("ActionPause")->trigger();
      Find<QPushButton>("BitBtnContinue")->setVisible(true);
      target->setFocus();
      const int before = fired[a];
      // A command that opens a modal window finds it cancelled.
      const ModalWatcher cancel(Reject);
      const QKeySequence key = a->shortcut();
      QTest::keyClick(target, static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
      EXPECT_EQ(fired[a], before + 1);
    }
  }
  EXPECT_FALSE(w_->isVisible());  // Ctrl+Q closed the window
}

// Every modal command stops typing while its window is open and continues it
// afterwards only if it was running.
TEST_F(CommandsTest, ModalCommandsStopTypingAroundTheirWindow) {
  struct Command {
    const char* name;
    std::function<void()> run;
    const char* windowClass;
  } commands[] = {
      {"options", [&] { Find<QAction>("ActionOptions")->trigger(); }, "TFormOptions"},
      {"font", [&] { Find<QAction>("ActionFont")->trigger(); }, "TFontDialog"},
      {"about", [&] { Find<QAction>("MenuOaplikaci")->trigger(); }, "TFormAbout"},
      {"lesson", [&] { Find<QAction>("ActionLekce")->trigger(); }, "TFormLekce"},
      {"file", [&] { Find<QAction>("ActionOpenFile")->trigger(); }, "TOpenDialogFile"},
  };
  for (const Command& c : commands) {
    for (bool running : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (running ? " while typing" : " while stopped"));
      Typing(running);
      bool stoppedInside = false;
      QString shown;
      OnNextModal([&](QWidget* m) {
        stoppedInside = Stopped();
        shown = QString::fromLatin1(m->metaObject()->className());
        if (auto* about = qobject_cast<TFormAbout*>(m))
          about->BitBtn1->click();
        else
          Reject(m);
      });
      c.run();
      EXPECT_EQ(shown, QString::fromLatin1(c.windowClass));
      EXPECT_TRUE(stoppedInside);
      EXPECT_EQ(Stopped(), !running);
      EXPECT_EQ(Find<StateField>("StatusPanel0")->text().mid(1),
                running ? QStringLiteral(" PSANÍ") : QStringLiteral(" STOP - stiskněte F9"));
    }
  }
  // Saving the options goes on as cancelling does, and saving without
  // changes keeps the gauge scale.
  for (bool running : {true, false}) {
    Typing(running);
    OptionsRec.SpeedScale = running ? 400 : 600;
    OnNextModal([](QWidget* m) { static_cast<TFormOptions*>(m)->BitBtnOptionOK->click(); });
    Find<QAction>("ActionOptions")->trigger();
    EXPECT_EQ(Stopped(), !running);
    EXPECT_EQ(OptionsRec.SpeedScale, running ? 400 : 600);
    EXPECT_EQ(Find<QLabel>("LabelSpeed8")->text(), QString::number(OptionsRec.SpeedScale));
  }
}

// Saved options shape the window at once: a new spacing re-lays the typing
// box, the speed group follows its option and the gauge its scale.
TEST_F(CommandsTest, SavedOptionsReshapeTheWindowAtOnce) {
  // A small font: the wider spacing still fits the screen.
  QFont small(QStringLiteral("Liberation Mono"));
  small.setPixelSize(8);
  w_->PouzijFont(small);
  const int cell = Find<TypingBox>("PaintBoxType")->SirkaBunky;
  const int boxWidth = Find<TypingBox>("PaintBoxType")->width();
  const int spacing = OptionsRec.CharSpace;
  OnNextModal([](QWidget* m) {
    auto* d = static_cast<TFormOptions*>(m);
    d->UpDownCharSpace->setValue(d->UpDownCharSpace->value() + 4);
    d->CheckBoxSpeed->setChecked(false);
    d->RadioGroupSpeed->SetItemIndex(2);
    d->BitBtnOptionOK->click();
  });
  Find<QAction>("ActionOptions")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(OptionsRec.CharSpace, spacing + 4);
  EXPECT_EQ(Find<TypingBox>("PaintBoxType")->SirkaBunky, cell + 4);
  EXPECT_GT(Find<TypingBox>("PaintBoxType")->width(), boxWidth);
  EXPECT_FALSE(Find<QGroupBox>("GroupBoxSpeed")->isVisible());
  EXPECT_TRUE(Find<QPushButton>("ButtonShowSpeed")->isVisible());
  EXPECT_EQ(Find<QLabel>("LabelSpeed8")->text(), QStringLiteral("600"));

  // Cancelling changes nothing.
  OnNextModal([](QWidget* m) {
    auto* d = static_cast<TFormOptions*>(m);
    d->UpDownCharSpace->setValue(0);
    d->reject();
  });
  Find<QAction>("ActionOptions")->trigger();
  EXPECT_EQ(Find<TypingBox>("PaintBoxType")->SirkaBunky, cell + 4);
}

// A right click anywhere in the window, the text fields included, opens the
// program's popup menu and never a text field's own menu.
TEST_F(CommandsTest, RightClickOpensTheWindowsPopupMenu) {
  for (QWidget* target :
       {static_cast<QWidget*>(Find<StatusEdit>("EditChybyRadek")),
        static_cast<QWidget*>(Find<StatusEdit>("EditNapoveda")), static_cast<QWidget*>(Find<TypingBox>("PaintBoxType")),
        static_cast<QWidget*>(Find<QLabel>("StatusPanel1"))}) {
    SCOPED_TRACE(target->metaObject()->className());
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(3, 3), target->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(target, &ev);
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, Find<QMenu>("PopupMenu1"));
    if (popup) popup->close();
  }
}

TEST_F(CommandsTest, AboutBoxClosesOnlyByItsButton) {
  bool checked = false;
  OnNextModal([&](QWidget* m) {
    auto* about = qobject_cast<TFormAbout*>(m);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("O programu"));
    EXPECT_EQ(about->BitBtn1->text(), QStringLiteral("&Zavřít okno"));
    EXPECT_FALSE(about->windowFlags() & Qt::WindowCloseButtonHint);
    // The button is the only control that takes the keyboard.
    for (QWidget* c : about->findChildren<QWidget*>())
      EXPECT_EQ(c->focusPolicy() != Qt::NoFocus, c == about->BitBtn1) << c->metaObject()->className();
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_TRUE(about->isVisible());
    checked = true;
    about->BitBtn1->click();
  });
  Find<QAction>("MenuOaplikaci")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_EQ(w_->findChild<TFormAbout*>(), nullptr);
}

// F1 opens the help inside the program at its contents, with its pictures;
// a link inside it leads on and back returns. Typing goes on.
TEST_F(CommandsTest, HelpOpensAtTheContentsAndItsLinksWork) {
  ASSERT_TRUE(QImageReader::supportedImageFormats().contains("svg")) << "Qt's SVG image plugin is missing";
  Typing(true);
  Find<QAction>("Napoveda11")->trigger();
  EXPECT_FALSE(Stopped());
  HelpWindow* help = w_->findChild<HelpWindow*>(QStringLiteral("OknoNapovedy"));
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Tastovka – nápověda"));
  QTextBrowser* b = help->Browser;
  EXPECT_EQ(b->source().fileName(), QStringLiteral("ZEKO.html"));
  EXPECT_EQ(b->source().fragment(), QStringLiteral("CONTENTS"));
  EXPECT_FALSE(b->document()->isEmpty());

  // The finger map is drawn from its picture file.
  const QUrl map = b->source().resolved(QUrl(QStringLiteral("ZEKO-klavesnice.svg")));
  const QVariant picture = b->loadResource(QTextDocument::ImageResource, map);
  QImage img;
  EXPECT_TRUE(img.loadFromData(picture.toByteArray()));
  EXPECT_GT(img.width(), 300);

  // The page's named colours reach the browser: the headings are in the
  // page's accent colour, not in plain text colour.
  const QTextCursor heading = b->document()->find(QStringLiteral("Obsah"));
  ASSERT_FALSE(heading.isNull());
  EXPECT_EQ(heading.charFormat().foreground().color(), QColor(0x1d, 0x6b, 0x74));

  // Steps numbered by the page's stylesheet keep numbers in the browser.
  const QTextCursor step = b->document()->find(QStringLiteral("Zvolte lekci."));
  ASSERT_FALSE(step.isNull());
  ASSERT_NE(step.block().textList(), nullptr);
  EXPECT_EQ(step.block().textList()->format().style(), QTextListFormat::ListDecimal);

  help->resize(800, 500);
  QApplication::processEvents();
  const int contents = b->verticalScrollBar()->value();
  b->setSource(b->source().resolved(QUrl(QStringLiteral("#VLASTNI"))));
  QApplication::processEvents();
  EXPECT_GT(b->verticalScrollBar()->value(), contents);
  EXPECT_TRUE(help->ButtonBack->isEnabled());
  help->ButtonBack->click();
  EXPECT_EQ(b->source().fragment(), QStringLiteral("CONTENTS"));

  // F1 again brings the same window back at the contents.
  b->setSource(b->source().resolved(QUrl(QStringLiteral("#VLASTNI"))));
  Find<QAction>("Napoveda11")->trigger();
  EXPECT_EQ(w_->findChild<HelpWindow*>(QStringLiteral("OknoNapovedy")), help);
  EXPECT_EQ(b->source().fragment(), QStringLiteral("CONTENTS"));
  EXPECT_TRUE(problems_.empty());
}

// The help window taking the activation is like switching to another
// program: AutoStop decides.
TEST_F(CommandsTest, HelpWindowActivationFollowsAutoStop) {
  Find<QAction>("Napoveda11")->trigger();
  for (bool autoStop : {false, true}) {
    OptionsRec.AutoStop = autoStop;
    Typing(true);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w_->findChild<HelpWindow*>(QStringLiteral("OknoNapovedy")), &activate);
    EXPECT_EQ(Stopped(), autoStop);
  }
}

TEST_F(CommandsTest, MissingHelpFileIsReportedByName) {
  QTemporaryDir empty;
  SetProgramDirForTests(empty.path());
  Find<QAction>("Napoveda11")->trigger();
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].first);
  EXPECT_TRUE(problems_[0].second.contains(QStringLiteral("ZEKO.html"))) << problems_[0].second.toStdString();
  EXPECT_EQ(w_->findChild<HelpWindow*>(QStringLiteral("OknoNapovedy")), nullptr);
}
