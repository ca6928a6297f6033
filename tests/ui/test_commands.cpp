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
#include <functional>

#include "ui/app/About.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/HelpWindow.h"
#include "ui/lessons/ErrInst.h"
#include "core/lessons/Lekce.h"
#include "ui/lessons/LekceForm.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "ui/settings/OptionsForm.h"
#include "tests/support/MainWindowFixture.h"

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
      w_->ActionContinue->trigger();
    else
      w_->ActionPause->trigger();
    ASSERT_EQ(w_->Stop, !running);
  }
};

QStringList Captions(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return out;
}

}  // namespace

// Every command: its texts and key, and where it is presented.
TEST_F(CommandsTest, EveryActionWithItsTextsKeyAndPlaces) {
  TFormHOknoPM& w = *w_;
  struct Row {
    QAction* action;
    const char* caption;
    const char* tooltip;
    const char* statusTip;
    QKeySequence key;
    QMenu* menu;
    bool popup;
    QPushButton* button;
  } rows[] = {
      {w.ActionLekce, "&Otevřít lekci", "Otevřít soubor s lekcí", "Otevřít soubor s lekcí", QKeySequence("Ctrl+L"),
       nullptr, false, nullptr},
      {w.ActionOpenFile, "&Vlastní text", "Otevři textový soubor s vlastní lekcí ",
       " Načíst vlastní textový soubor s kódováním češtiny Windows nebo UTF-8", QKeySequence("Ctrl+O"), nullptr, true,
       nullptr},
      {w.ActionClose, "&Konec", "Finito ", " Konec práce s programem", QKeySequence("Ctrl+Q"), nullptr, true, nullptr},
      {w.ActionPause, "Přerušit psaní", "Pozastavit dočasně psaní", "Pozastavit dočasně psaní", QKeySequence("F8"),
       w.MenuPsani, false, w.BitBtnPause},
      {w.ActionContinue, "Pokračovat", "Pokračovat v psaní", "Pokračovat v psaní", QKeySequence("F9"), w.MenuPsani,
       false, w.BitBtnContinue},
      {w.ActionMenuPauseContinue, "&Start/Stop psaní", "Pozastavit či pokračovat v psaní lekce či souboru",
       "Pozastavit či pokračovat v psaní lekce či souboru", QKeySequence("F10"), w.MenuPsani, false, nullptr},
      {w.ActionResetLekci, "&Začít znovu", "Začít psát otevřený soubor nebo lekci od začátku",
       "Začít psát otevřený soubor nebo lekci od začátku", QKeySequence("Ctrl+F2"), w.MenuPsani, false, nullptr},
      {w.ActionFont, "&Font", "Font použitý při psaní ", " Výběr druhu a velikosti fontu v okně psaní",
       QKeySequence("Ctrl+F"), w.MenuProgram, false, nullptr},
      {w.ActionOptions, "&Nastavení možností", "Nastavení možností chování programu ",
       " Možnost volby zobrazení, zvuků, chování při zavření programu apod.", QKeySequence("Ctrl+N"), w.MenuProgram,
       false, nullptr},
      {w.ActionKlavesnice, "&Klávesnice", "Klávesnice na obrazovce",
       "Ukázat či skrýt klávesnici s barvami prstů a klávesou, kterou máte stisknout", QKeySequence("Ctrl+K"),
       w.MenuProgram, false, nullptr},
      {w.ActionProcvicit, "Procvičit &chybné klávesy", "Procvičit chybné klávesy",
       "Sestavit z probraných lekcí text se znaky, ve kterých nejčastěji chybujete", QKeySequence(), w.MenuPsani, false,
       nullptr},
  };
  ASSERT_EQ(w.ActionList1.size(), static_cast<qsizetype>(std::size(rows)));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.caption);
    EXPECT_TRUE(w.ActionList1.contains(r.action));
    EXPECT_EQ(r.action->text(), QString::fromUtf8(r.caption));
    EXPECT_EQ(r.action->toolTip(), QString::fromUtf8(r.tooltip));
    EXPECT_EQ(r.action->statusTip(), QString::fromUtf8(r.statusTip));
    EXPECT_EQ(r.action->shortcut(), r.key);
    if (r.menu) {
      EXPECT_TRUE(r.menu->actions().contains(r.action));
    }
    EXPECT_EQ(w.PopupMenu1->actions().contains(r.action), r.popup);
    if (r.button) {
      EXPECT_EQ(r.button->text(), r.action->text());
      EXPECT_EQ(r.button->toolTip(), r.action->toolTip());
    }
  }

  QStringList menus;
  QList<QList<QAction*>> items;
  for (QAction* m : w.menuBar()->actions()) {
    menus << m->text();
    items << m->menu()->actions();
  }
  EXPECT_EQ(menus, QStringList({"&Soubor lekce", "&Psaní", "&Program", "&Help"}));
  EXPECT_EQ(Captions(items[0]), QStringList({"&Otevřít lekci", "&Vlastní text", "-", "&Konec"}));
  EXPECT_EQ(Captions(items[1]), QStringList({"Přerušit psaní", "Pokračovat", "&Start/Stop psaní", "-", "&Začít znovu",
                                             "-", "Procvičit &chybné klávesy"}));
  EXPECT_EQ(Captions(items[2]), QStringList({"&Font", "&Nastavení možností", "&Klávesnice"}));
  EXPECT_EQ(Captions(items[3]), QStringList({"&Nápověda", "&O aplikaci"}));
  EXPECT_EQ(w.Napoveda11->shortcut(), QKeySequence("F1"));
  EXPECT_EQ(Captions(w.PopupMenu1->actions()), QStringList({"&Vlastní text", "&Konec"}));
}

// Each key reaches its command whichever of the window's controls has the
// keyboard: a status field, the typing box or the continue button.
TEST_F(CommandsTest, EveryShortcutWorksFromEveryControl) {
  TFormHOknoPM& w = *w_;
  std::map<QAction*, int> fired;
  for (QAction* a : w.ActionList1) QObject::connect(a, &QAction::triggered, [&fired, a] { ++fired[a]; });
  QObject::connect(w.Napoveda11, &QAction::triggered, [&] { ++fired[w.Napoveda11]; });
  struct Key {
    QAction* action;
    int key;
    Qt::KeyboardModifiers mods;
    bool modal;
  } keys[] = {
      {w.ActionLekce, Qt::Key_L, Qt::ControlModifier, true},
      {w.ActionOpenFile, Qt::Key_O, Qt::ControlModifier, true},
      {w.ActionFont, Qt::Key_F, Qt::ControlModifier, true},
      {w.ActionOptions, Qt::Key_N, Qt::ControlModifier, true},
      {w.ActionPause, Qt::Key_F8, Qt::NoModifier, false},
      {w.ActionContinue, Qt::Key_F9, Qt::NoModifier, false},
      {w.ActionMenuPauseContinue, Qt::Key_F10, Qt::NoModifier, false},
      {w.ActionResetLekci, Qt::Key_F2, Qt::ControlModifier, false},
      {w.Napoveda11, Qt::Key_F1, Qt::NoModifier, false},
      {w.ActionClose, Qt::Key_Q, Qt::ControlModifier, false},
  };
  for (QWidget* target : {static_cast<QWidget*>(w.EditChybyLekce), static_cast<QWidget*>(w.PaintBoxType),
                          static_cast<QWidget*>(w.BitBtnContinue)}) {
    for (const Key& k : keys) {
      SCOPED_TRACE(k.action->text().toStdString() + " from " + target->metaObject()->className());
      if (!w.isVisible()) w.show();
      QApplication::setActiveWindow(&w);
      w.ActionPause->trigger();
      w.BitBtnContinue->setVisible(true);
      target->setFocus();
      const int before = fired[k.action];
      if (k.modal) OnNextModal(Reject);
      QTest::keyClick(target, static_cast<Qt::Key>(k.key), k.mods);
      EXPECT_EQ(fired[k.action], before + 1);
    }
  }
  EXPECT_FALSE(w.isVisible());  // Ctrl+Q closed the window
}

// Every modal command stops typing while its window is open and continues it
// afterwards only if it was running.
TEST_F(CommandsTest, ModalCommandsStopTypingAroundTheirWindow) {
  TFormHOknoPM& w = *w_;
  struct Command {
    const char* name;
    std::function<void()> run;
    const char* windowClass;
  } commands[] = {
      {"options", [&] { w.ActionOptions->trigger(); }, "TFormOptions"},
      {"font", [&] { w.ActionFont->trigger(); }, "TFontDialog"},
      {"about", [&] { w.MenuOaplikaci->trigger(); }, "TFormAbout"},
      {"lesson", [&] { w.ActionLekce->trigger(); }, "TFormLekce"},
      {"file", [&] { w.ActionOpenFile->trigger(); }, "TOpenDialogFile"},
  };
  for (const Command& c : commands) {
    for (bool running : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (running ? " while typing" : " while stopped"));
      Typing(running);
      bool stoppedInside = false;
      QString shown;
      OnNextModal([&](QWidget* m) {
        stoppedInside = w.Stop;
        shown = QString::fromLatin1(m->metaObject()->className());
        if (auto* about = qobject_cast<TFormAbout*>(m))
          about->BitBtn1->click();
        else
          Reject(m);
      });
      c.run();
      EXPECT_EQ(shown, QString::fromLatin1(c.windowClass));
      EXPECT_TRUE(stoppedInside);
      EXPECT_EQ(w.Stop, !running);
      EXPECT_EQ(w.StatusPanel0->text().mid(1),
                running ? QStringLiteral(" PSANÍ") : QStringLiteral(" STOP - stiskněte F9"));
    }
  }
  // Saving the options goes on as cancelling does, and saving without
  // changes keeps the gauge scale.
  for (bool running : {true, false}) {
    Typing(running);
    OptionsRec.SpeedScale = running ? 400 : 600;
    OnNextModal([](QWidget* m) { static_cast<TFormOptions*>(m)->BitBtnOptionOK->click(); });
    w.ActionOptions->trigger();
    EXPECT_EQ(w.Stop, !running);
    EXPECT_EQ(OptionsRec.SpeedScale, running ? 400 : 600);
    EXPECT_EQ(w.LabelSpeed[8]->text(), QString::number(OptionsRec.SpeedScale));
  }
}

// Saved options shape the window at once: a new spacing re-lays the typing
// box, the speed group follows its option and the gauge its scale.
TEST_F(CommandsTest, SavedOptionsReshapeTheWindowAtOnce) {
  TFormHOknoPM& w = *w_;
  const int cell = w.PaintBoxType->SirkaBunky;
  const int boxWidth = w.PaintBoxType->width();
  const int spacing = OptionsRec.CharSpace;
  OnNextModal([](QWidget* m) {
    auto* d = static_cast<TFormOptions*>(m);
    d->UpDownCharSpace->setValue(d->UpDownCharSpace->value() + 4);
    d->CheckBoxSpeed->setChecked(false);
    d->RadioGroupSpeed->SetItemIndex(2);
    d->BitBtnOptionOK->click();
  });
  w.ActionOptions->trigger();
  QApplication::processEvents();
  EXPECT_EQ(OptionsRec.CharSpace, spacing + 4);
  EXPECT_EQ(w.PaintBoxType->SirkaBunky, cell + 4);
  EXPECT_GT(w.PaintBoxType->width(), boxWidth);
  EXPECT_FALSE(w.GroupBoxSpeed->isVisible());
  EXPECT_TRUE(w.ButtonShowSpeed->isVisible());
  EXPECT_EQ(w.LabelSpeed[8]->text(), QStringLiteral("600"));

  // Cancelling changes nothing.
  OnNextModal([](QWidget* m) {
    auto* d = static_cast<TFormOptions*>(m);
    d->UpDownCharSpace->setValue(0);
    d->reject();
  });
  w.ActionOptions->trigger();
  EXPECT_EQ(w.PaintBoxType->SirkaBunky, cell + 4);
}

// A right click anywhere in the window, the text fields included, opens the
// program's popup menu and never a text field's own menu.
TEST_F(CommandsTest, RightClickOpensTheWindowsPopupMenu) {
  TFormHOknoPM& w = *w_;
  for (QWidget* target : {static_cast<QWidget*>(w.EditChybyRadek), static_cast<QWidget*>(w.EditNapoveda),
                          static_cast<QWidget*>(w.PaintBoxType), static_cast<QWidget*>(w.StatusPanel1)}) {
    SCOPED_TRACE(target->metaObject()->className());
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(3, 3), target->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(target, &ev);
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, w.PopupMenu1);
    if (popup) popup->close();
  }
}

TEST_F(CommandsTest, AboutBoxClosesOnlyByItsButton) {
  bool checked = false;
  OnNextModal([&](QWidget* m) {
    auto* about = qobject_cast<TFormAbout*>(m);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(FormAbout, about);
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
  w_->MenuOaplikaci->trigger();
  EXPECT_TRUE(checked);
  EXPECT_EQ(FormAbout, nullptr);
}

// F1 opens the help inside the program at its contents, with its pictures;
// a link inside it leads on and back returns. Typing goes on.
TEST_F(CommandsTest, HelpOpensAtTheContentsAndItsLinksWork) {
  ASSERT_TRUE(QImageReader::supportedImageFormats().contains("svg")) << "Qt's SVG image plugin is missing";
  Typing(true);
  w_->Napoveda11->trigger();
  EXPECT_FALSE(w_->Stop);
  HelpWindow* help = w_->OknoNapovedy;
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
  w_->Napoveda11->trigger();
  EXPECT_EQ(w_->OknoNapovedy, help);
  EXPECT_EQ(b->source().fragment(), QStringLiteral("CONTENTS"));
  EXPECT_TRUE(problems_.empty());
}

// The help window taking the activation is like switching to another
// program: AutoStop decides.
TEST_F(CommandsTest, HelpWindowActivationFollowsAutoStop) {
  w_->Napoveda11->trigger();
  for (bool autoStop : {false, true}) {
    OptionsRec.AutoStop = autoStop;
    Typing(true);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w_->OknoNapovedy, &activate);
    EXPECT_EQ(w_->Stop, autoStop);
  }
}

TEST_F(CommandsTest, MissingHelpFileIsReportedByName) {
  QTemporaryDir empty;
  SetProgramDirForTests(empty.path());
  w_->Napoveda11->trigger();
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].first);
  EXPECT_TRUE(problems_[0].second.contains(QStringLiteral("ZEKO.html"))) << problems_[0].second.toStdString();
  EXPECT_EQ(w_->OknoNapovedy, nullptr);
}
