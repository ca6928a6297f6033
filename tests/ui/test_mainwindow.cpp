/*
 * Checks the main window while it runs: how key events, input-method commits and dead keys feed
 * TypingStats and the status fields; how the stopped and running states show in the buttons, the
 * menu and the blinking status mark; the caption; the answers to the end-of-lesson report; the
 * lesson choice, including one whose load fails; the layout against font width; the speed gauge;
 * and hints split between tooltip and status bar. The fixture's Present loads given lines, Find
 * reaches widgets and actions by object name, and OnNextModal answers the next dialog, so it is
 * set before the action that opens one. Times come from clock_, which only the tests move, so
 * durations and speeds are exact.
 */
#include "tests/support/MainWindowFixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFileDialog>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTemporaryDir>

#include "core/drill/DrillFlow.h"
#include "ui/lessons/LekceForm.h"

TEST_F(MainWindowTest, StartsOnLessonOneStopped) {
  EXPECT_EQ(AktLekce.CisloAkt, 1);
  EXPECT_TRUE(AktLekce.QWERTZ);
  EXPECT_EQ(AktLekce.CisloRadku, 1);
  EXPECT_TRUE(Stopped());
  // Start is stopped with the prompt mark, and the one-second timer already runs, because it
  // drives the blinking mark.
  EXPECT_EQ(Status0(), QString::fromUtf8("# STOP - stiskněte F9"));
  EXPECT_EQ(w_->windowTitle(), QStringLiteral("Tastovka lekce 1 (QWERTZ)"));
  EXPECT_TRUE(Find<QTimer>("TimerSec")->isActive());
  EXPECT_TRUE(problems_.empty());
}

TEST_F(MainWindowTest, TypingALineThroughKeyEventsCountsAndShows) {
  Present({W("Řeka a"), W("dům")});
  Find<QAction>("ActionContinue")->trigger();
  EXPECT_EQ(Status0(), QString::fromUtf8("* PSANÍ"));
  // The clock moves before the first key, so the time typed so far does not start at the Continue.
  clock_.Advance(500);
  Type(QString::fromUtf8("Řeka"));
  // A wrong key counts as one keystroke and one error. The carriage stays at 4, the space, until
  // the right key comes.
  Type(QStringLiteral("x"));  // wrong: the carriage stays on the space
  EXPECT_EQ(Drill().Radek().Vozik, 4);
  Type(QStringLiteral(" a"));
  // Four letters, the wrong x and the two right keys make 7 keystrokes, 6 of them correct.
  EXPECT_EQ(TypingStats.UhozyCelkem, 7);
  EXPECT_EQ(TypingStats.UhozyOK, 6);
  EXPECT_EQ(TypingStats.ChRadek, 1);
  EXPECT_EQ(Drill().Radek().Vozik, 6);
  // While typing, the fields are painted at once and published each second.
  EXPECT_EQ(Find<StatusEdit>("EditChybyFreq")->text(), QStringLiteral("0,0"));
  w_->TimerSecTimer();
  EXPECT_EQ(Find<StatusEdit>("EditChybyRadek")->text(), QStringLiteral("1"));
  EXPECT_EQ(Find<StatusEdit>("EditChybyLekce")->text(), QStringLiteral("1"));
  // One error in 7 keystrokes is 14.28 %, shown with a decimal comma and cut to one place as 14,2.
  EXPECT_EQ(Find<StatusEdit>("EditChybyFreq")->text(), QStringLiteral("14,2"));  // 1 of 7
  EXPECT_EQ(Find<StatusEdit>("EditDobaPsani")->text(), QStringLiteral("0:00"));
  // Enter counts as a keystroke, giving 8. The line's error moves from ChRadek into ChCelkem, and
  // the carriage returns to 0.
  Enter();
  EXPECT_EQ(AktLekce.CisloRadku, 2);
  EXPECT_EQ(Find<StatusEdit>("EditCisloRadku")->text(), QStringLiteral("2"));
  EXPECT_EQ(Find<StatusEdit>("EditPocetRadku")->text(), QStringLiteral("2"));
  EXPECT_EQ(Drill().Radek().Vozik, 0);
  EXPECT_EQ(TypingStats.ChRadek, 0);
  EXPECT_EQ(TypingStats.ChCelkem, 1);
  EXPECT_EQ(TypingStats.UhozyCelkem, 8);

  // Stopped, every field holds its value for screen readers too.
  Type(QStringLiteral("dx"));
  // Pausing publishes the fields at once: "dx" adds two keystrokes and one error, so 2 errors in
  // 10 give 20,0.
  Find<QAction>("ActionPause")->trigger();
  EXPECT_EQ(Find<StatusEdit>("EditChybyFreq")->text(), QStringLiteral("20,0"));  // 2 of 10
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Find<StatusEdit>("EditChybyFreq"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("20,0"));
}

// A dead-key letter arrives as an input-method commit (no key press at all),
// or, without an input method, as one key press carrying the composed
// letter; either way it is judged exactly like a letter typed directly.
TEST_F(MainWindowTest, InputMethodAndDeadKeyLettersCountLikeTypedOnes) {
  const std::string line = W("ďábel ťuk ňadra óda");
  // Each run presents the same line again and returns the counters as one tuple, so the three ways
  // of typing are compared whole.
  auto run = [&](const std::function<void(const QString&)>& send) {
    Present({line, W("konec")});
    Find<QAction>("ActionContinue")->trigger();
    send(QString::fromUtf8("ďábel ťuk ňadra óda"));
    return std::make_tuple(TypingStats.UhozyCelkem, TypingStats.UhozyOK, TypingStats.ChCelkem, Drill().Radek().Vozik,
                           Find<StatusEdit>("EditChybyFreq")->text());
  };
  const auto typed = run([&](const QString& s) { Type(s); });
  const auto committed = run([&](const QString& s) {
    for (QChar c : s) Commit(QString(c));
  });
  const auto deadKeys = run([&](const QString& s) {
    for (QChar c : s) {
      // NFD splits an accented letter into its base and a combining mark. The combining caron
      // 0x030C selects the caron dead key, and every other mark selects acute.
      const QString plain = QString(c).normalized(QString::NormalizationForm_D);
      if (plain.size() > 1) {
        Key(plain[1] == QChar(0x030C) ? Qt::Key_Dead_Caron : Qt::Key_Dead_Acute);  // no text
        Commit(QString(c));
      } else {
        Type(QString(c));
      }
    }
  });
  // The line has 19 characters, and all 19 are counted as right with no errors.
  EXPECT_EQ(std::get<0>(typed), 19);
  EXPECT_EQ(std::get<1>(typed), 19);
  EXPECT_EQ(std::get<2>(typed), 0);
  EXPECT_EQ(committed, typed);
  EXPECT_EQ(deadKeys, typed);
}

TEST_F(MainWindowTest, ACharacterWithoutAWindows1250FormIsAnError) {
  Present({W("a?b")});
  Find<QAction>("ActionContinue")->trigger();
  Type(QStringLiteral("a"));
  // U+2603 has no CP1250 form, so it is judged wrong: 2 keystrokes, 1 error, and the carriage
  // stays at 1.
  Commit(QString::fromUtf8("€").repeated(0) + QString(QChar(0x2603)));  // a snowman where "?" is expected
  EXPECT_EQ(TypingStats.UhozyCelkem, 2);
  EXPECT_EQ(TypingStats.ChCelkem, 1);
  EXPECT_EQ(Drill().Radek().Vozik, 1);
}

TEST_F(MainWindowTest, KeysAreSwallowedWhileStoppedButArrowsStillMove) {
  Present({W("abc"), W("def")});
  // Typing is never started here, so letters, Backspace and Enter are all swallowed and count
  // nothing.
  Type(QStringLiteral("ab"));
  Key(Qt::Key_Backspace, QStringLiteral("\b"));
  Enter();
  EXPECT_EQ(TypingStats.UhozyCelkem, 0);
  EXPECT_EQ(Drill().Radek().Vozik, 0);
  // The arrows move between lines while stopped, and stay within the first and last line.
  Key(Qt::Key_Down);
  EXPECT_EQ(AktLekce.CisloRadku, 2);
  Key(Qt::Key_Down);  // no next line: nothing happens
  EXPECT_EQ(AktLekce.CisloRadku, 2);
  Key(Qt::Key_Up);
  EXPECT_EQ(AktLekce.CisloRadku, 1);
  Key(Qt::Key_Up);
  EXPECT_EQ(AktLekce.CisloRadku, 1);
  EXPECT_TRUE(Stopped());
}

TEST_F(MainWindowTest, TabAndControlKeysAreNotTyped) {
  Present({W("abc")});
  Find<QAction>("ActionContinue")->trigger();
  // Tab, Escape and Ctrl+A arrive with control-character text; none of them counts as a keystroke.
  Key(Qt::Key_Tab, QStringLiteral("\t"));
  Key(Qt::Key_Escape, QStringLiteral("\x1b"));
  Key(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
  EXPECT_EQ(TypingStats.UhozyCelkem, 0);
}

TEST_F(MainWindowTest, StopMarkBlinksAndSpeedsMoveOnceASecond) {
  Present({W("abcdef")});
  const QString stop = QString::fromUtf8("# STOP - stiskněte F9");
  EXPECT_EQ(Status0(), stop);
  // Each timer tick swaps the leading "#" for a space and back, so the stop mark blinks once a
  // second.
  w_->TimerSecTimer();
  EXPECT_EQ(Status0(), QString::fromUtf8("  STOP - stiskněte F9"));
  w_->TimerSecTimer();
  EXPECT_EQ(Status0(), stop);

  Find<QAction>("ActionContinue")->trigger();
  Type(QStringLiteral("a"));
  clock_.Advance(200);
  Type(QStringLiteral("b"));
  clock_.Advance(4000);
  // One tick publishes the typing time as minutes:seconds, 4000 ms giving 0:04, along with the
  // speed.
  w_->TimerSecTimer();
  EXPECT_EQ(TypingStats.MsAktualni, 4000);
  EXPECT_EQ(Find<StatusEdit>("EditDobaPsani")->text(), QStringLiteral("0:04"));
  EXPECT_EQ(Find<StatusEdit>("EditRychlostMin")->text(), QStringLiteral("15"));
  EXPECT_EQ(Status0(), QString::fromUtf8("* PSANÍ"));
}

TEST_F(MainWindowTest, ContinueWithNoTextOpensTheLessonChoice) {
  // With the lesson cleared, pausing shows the prompt to choose a lesson instead of the F9 prompt.
  AktLekce.Vymaz();
  Find<QAction>("ActionPause")->trigger();
  EXPECT_EQ(Status0(), QString::fromUtf8("# STOP - zvolte lekci!"));
  bool opened = false;
  // Continue with no text opens the lesson choice. Rejecting it leaves typing stopped and the menu
  // item still offering to continue.
  OnNextModal([&](QWidget* m) {
    opened = qobject_cast<TFormLekce*>(m) != nullptr;
    static_cast<QDialog*>(m)->reject();
  });
  Find<QAction>("ActionContinue")->trigger();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(Find<QAction>("ActionMenuPauseContinue")->text(), QString::fromUtf8("&Start/Stop psaní (pokračovat)"));
}

TEST_F(MainWindowTest, PauseAndContinueSwapTheButtons) {
  Present({W("abc")});
  EXPECT_FALSE(Find<QPushButton>("BitBtnPause")->isVisible());
  EXPECT_TRUE(Find<QPushButton>("BitBtnContinue")->isVisible());
  Find<QAction>("ActionMenuPauseContinue")->trigger();
  EXPECT_FALSE(Stopped());
  EXPECT_TRUE(Find<QPushButton>("BitBtnPause")->isVisible());
  EXPECT_FALSE(Find<QPushButton>("BitBtnContinue")->isVisible());
  EXPECT_EQ(Find<QAction>("ActionMenuPauseContinue")->text(), QString::fromUtf8("&Start/Stop psaní (přerušit)"));
  // Starting stamps the last tick with the manual clock's current value.
  EXPECT_EQ(TypingStats.TickPosledni, tick::ManualClock::now);
  // The menu offers the stop command, not continue, and no two of its items
  // read alike.
  const QList<QAction*> menu = Find<QMenu>("MenuPsani")->actions();
  EXPECT_TRUE(menu.contains(Find<QAction>("ActionPause")));
  EXPECT_FALSE(menu.contains(Find<QAction>("ActionContinue")));
  QStringList captions;
  for (QAction* a : menu)
    if (!a->isSeparator()) captions << QString(a->text()).remove(QLatin1Char('&'));
  // removeDuplicates returns how many it removed, so 0 means no two captions read alike once the &
  // is stripped.
  EXPECT_EQ(captions.removeDuplicates(), 0) << captions.join(QLatin1Char('/')).toStdString();

  Find<QAction>("ActionMenuPauseContinue")->trigger();
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(Find<QPushButton>("BitBtnContinue")->text(), QStringLiteral("Pokračovat"));
  // Stopped, F10 continues and says so.
  EXPECT_EQ(Find<QAction>("ActionMenuPauseContinue")->text(), QString::fromUtf8("&Start/Stop psaní (pokračovat)"));
  // Stopped, the menu holds Continue and not Pause, the reverse of the running state.
  EXPECT_TRUE(Find<QMenu>("MenuPsani")->actions().contains(Find<QAction>("ActionContinue")));
  EXPECT_FALSE(Find<QMenu>("MenuPsani")->actions().contains(Find<QAction>("ActionPause")));
}

// What the caption says is the drill's (tested there); the window puts it
// after the program's name, and the application title follows.
TEST_F(MainWindowTest, CaptionAndApplicationTitleSayWhatIsLoaded) {
  // The application title has its own prefix. With no lesson loaded (akt 0), both titles are just
  // the program's name.
  auto* app = qobject_cast<TApplication*>(qApp);
  struct Case {
    int akt;
    bool qwertz;
    QString file, caption, title;
  } cases[] = {
      {12, false, {}, QStringLiteral("Tastovka lekce 12 (QWERTY)"), QStringLiteral("ZEKO lekce 12 (QWERTY)")},
      {0, true, {}, QStringLiteral("Tastovka"), QStringLiteral("Tastovka")},
  };
  for (const Case& c : cases) {
    AktLekce.CisloAkt = c.akt;
    AktLekce.QWERTZ = c.qwertz;
    AktLekce.AktSoubor = c.file;
    w_->ZacniLekci();
    EXPECT_EQ(w_->windowTitle(), c.caption);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->Title, c.title);
  }
}

struct ReportCase {
  const char* name;
  int cisloAkt;
  // Used as the report dialog's result code through done().
  OdpovedKonce answer;
  bool lessonFiles;  // the lesson files are there
  // Expected afterwards:
  bool fileDialog;  // the own-file choice opened (and is cancelled)
  // CisloAkt expected after the answer.
  int cisloAkt2;
  int line;       // the line shown
  bool restarts;  // the statistics are zero again
  bool open;      // the window is still open
};

TEST_F(MainWindowTest, ReportAnswersLeadOn) {
  QTemporaryDir empty;
  const ReportCase cases[] = {
      {"GoOnLoadsTheNextLesson", 43, OdpovedKonce::Dalsi, true, false, 44, 1, true, true},
      {"GoOnAfterTheLastLessonChoosesAFile", 44, OdpovedKonce::Dalsi, true, true, 44, 2, false, true},
      {"GoOnAfterAnOwnFileChoosesAFile", -1, OdpovedKonce::Dalsi, true, true, -1, 2, false, true},
      {"RepeatStartsOver", 7, OdpovedKonce::Opakovat, true, false, 7, 1, true, true},
      {"CloseBoxStartsOver", 7, OdpovedKonce::Zavreno, true, false, 7, 1, true, true},
      {"QuitClosesTheWindow", 7, OdpovedKonce::Konec, true, false, 7, 2, false, false},
      // A failed load costs nothing: the finished text, its line and its
      // statistics stay, and the problem is shown.
      {"NextLessonMissingKeepsTheText", 5, OdpovedKonce::Dalsi, false, false, 5, 2, false, true},
  };
  // The report's quit closes at once here; the close question has tests of
  // its own.
  OptionsRec.CloseQuery = 0;
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    w_->show();
    problems_.clear();
    // An empty program folder makes the next lesson's files missing, so its load fails.
    SetProgramDirForTests(c.lessonFiles ? QStringLiteral(TASTOVKA_DATA_DIR) : empty.path());
    Present({W("ab"), W("cd")}, c.cisloAkt);
    AktLekce.QWERTZ = false;
    Find<QAction>("ActionContinue")->trigger();
    // "ab", Enter, "c#d" and the Enter below make 7 keystrokes with one error. The last Enter ends
    // the lesson and opens the report.
    Type(QStringLiteral("ab"));
    Enter();
    Type(QStringLiteral("c#d"));
    bool fileDialog = false;
    QString caption;
    // The file-dialog handler is set inside the report's handler, because the file dialog opens
    // only after the report has been answered.
    OnNextModal([&](QWidget* m) {
      caption = m->windowTitle();
      if (c.fileDialog) {
        OnNextModal([&](QWidget* f) {
          fileDialog = qobject_cast<QFileDialog*>(f) != nullptr;
          static_cast<QDialog*>(f)->reject();
        });
      }
      static_cast<QDialog*>(m)->done(static_cast<int>(c.answer));
    });
    Enter();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Konec"))) << caption.toStdString();
    EXPECT_EQ(fileDialog, c.fileDialog);
    EXPECT_EQ(AktLekce.CisloAkt, c.cisloAkt2);
    EXPECT_EQ(AktLekce.CisloRadku, c.line);
    // A restart zeroes the totals. Otherwise the 7 keystrokes and 1 error stay.
    EXPECT_EQ(TypingStats.UhozyCelkem, c.restarts ? 0 : 7);
    EXPECT_EQ(TypingStats.ChCelkem, c.restarts ? 0 : 1);
    EXPECT_EQ(w_->isVisible(), c.open);
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(problems_.size(), c.lessonFiles ? 0u : 1u);
    // Loading lesson 44 through the report keeps the QWERTY variant that was set above.
    if (c.cisloAkt2 == 44 && c.restarts) {
      EXPECT_FALSE(AktLekce.QWERTZ);
    }
  }
}

TEST_F(MainWindowTest, AFailedLessonChoiceKeepsTheTextItsLineAndStatistics) {
  QTemporaryDir empty;
  Present({W("ab"), W("cd"), W("ef")});
  Find<QAction>("ActionContinue")->trigger();
  Type(QStringLiteral("a#b"));
  Enter();
  Type(QStringLiteral("c"));
  const TTypingStats before = TypingStats;
  const int vozik = Drill().Radek().Vozik;
  // The lesson choice is accepted with an empty program folder, so the chosen lesson cannot load.
  SetProgramDirForTests(empty.path());
  OnNextModal([](QWidget* m) { static_cast<TFormLekce*>(m)->accept(); });
  Find<QAction>("ActionLekce")->trigger();
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].first);
  EXPECT_EQ(AktLekce.CisloAkt, 5);
  EXPECT_EQ(AktLekce.CisloRadku, 2);
  EXPECT_EQ(Find<StatusEdit>("EditCisloRadku")->text(), QStringLiteral("2"));
  EXPECT_EQ(Find<StatusEdit>("EditNapoveda")->text(), QStringLiteral("Nadpis"));
  EXPECT_EQ(Drill().Radek().Vozik, vozik);
  EXPECT_EQ(TypingStats.UhozyCelkem, before.UhozyCelkem);
  EXPECT_EQ(TypingStats.UhozyOK, before.UhozyOK);
  EXPECT_EQ(TypingStats.UhozyRadek, before.UhozyRadek);
  EXPECT_EQ(TypingStats.ChCelkem, before.ChCelkem);
  EXPECT_EQ(TypingStats.ChRadek, before.ChRadek);
  EXPECT_EQ(TypingStats.MsCelkem, before.MsCelkem);
  EXPECT_EQ(TypingStats.MsMemPocet, before.MsMemPocet);
  // Typing was on before the choice, so it goes on.
  EXPECT_FALSE(Stopped());
}

TEST_F(MainWindowTest, LessonChoicePresetsAndCancelKeepsTyping) {
  struct Case {
    int cislo;
    bool qwertz;
    int item, variant;
  } cases[] = {{0, true, 0, 1}, {17, false, 16, 0}, {44, true, 43, 1}};
  for (const Case& c : cases) {
    AktLekce.Cislo = c.cislo;
    AktLekce.QWERTZ = c.qwertz;
    int item = -2, variant = -2;
    OnNextModal([&](QWidget* m) {
      auto* f = static_cast<TFormLekce*>(m);
      item = f->RadioGroupCisloLekce->ItemIndex();
      variant = f->RadioGroupQWERTYZ->ItemIndex();
      f->reject();
    });
    Find<QAction>("ActionLekce")->trigger();
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(variant, c.variant);
  }
  // Cancelling while typing continues typing; choosing restarts stopped.
  Present({W("abc")});
  Find<QAction>("ActionContinue")->trigger();
  OnNextModal([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
  Find<QAction>("ActionLekce")->trigger();
  EXPECT_FALSE(Stopped());
  OnNextModal([](QWidget* m) {
    auto* f = static_cast<TFormLekce*>(m);
    f->RadioGroupCisloLekce->SetItemIndex(11);
    f->RadioGroupQWERTYZ->SetItemIndex(0);
    f->accept();
  });
  Find<QAction>("ActionLekce")->trigger();
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(AktLekce.CisloAkt, 12);
  EXPECT_FALSE(AktLekce.QWERTZ);
  EXPECT_EQ(AktLekce.CisloRadku, 1);
}

TEST_F(MainWindowTest, LayoutFollowsTheFontWidth) {
  // The panel's own width: it spans the whole window, which may be wider.
  const QSize panel(Find<StatusPanel>("Panel1")->NaturalWidth(), Find("Panel1")->height());
  QFont narrow(QStringLiteral("Liberation Mono"));
  narrow.setPixelSize(6);
  w_->PouzijFont(narrow);
  QApplication::processEvents();
  // A box narrower than the panel: the window is as wide as the panel and
  // the box is centred above it.
  EXPECT_EQ(Find("Client")->width(), panel.width());
  const QRect box = Find<TypingBox>("PaintBoxType")->geometry();
  EXPECT_LT(box.width(), panel.width());
  // The box is centred over the panel with kRozdilSirky taken off. A 600-wide panel and a 400-wide
  // box give (600 - 400 - kRozdilSirky) / 2, or 90 when kRozdilSirky is 20.
  EXPECT_EQ(box.x(), (panel.width() - box.width() - kRozdilSirky) / 2);
  EXPECT_EQ(Find("Panel1")->y(), box.bottom() + 1);

  QFont wide(QStringLiteral("Liberation Mono"));
  wide.setPixelSize(12);  // wider than the panel, still within the screen
  w_->PouzijFont(wide);
  QApplication::processEvents();
  const QRect box2 = Find<TypingBox>("PaintBoxType")->geometry();
  EXPECT_GT(box2.width(), panel.width());
  // A box wider than the panel goes back to the default corner, and the client area widens to the
  // box plus kRozdilSirky.
  EXPECT_EQ(box2.topLeft(), QPoint(kVychoziLeft, kVychoziTop));
  EXPECT_EQ(Find("Client")->width(), box2.width() + kRozdilSirky);
  // The panel spans the wider window.
  EXPECT_EQ(Find("Panel1")->x(), 0);
  EXPECT_EQ(Find("Panel1")->width(), Find("Client")->width());
  EXPECT_EQ(Find("Panel1")->y(), box2.bottom() + 1);
}

TEST_F(MainWindowTest, SpeedGaugeHidesAndShows) {
  Find<QPushButton>("ButtonNoSpeed")->click();
  EXPECT_FALSE(OptionsRec.Speed);
  EXPECT_FALSE(Find<QGroupBox>("GroupBoxSpeed")->isVisible());
  EXPECT_TRUE(Find<QPushButton>("ButtonShowSpeed")->isVisible());
  Find<QPushButton>("ButtonShowSpeed")->click();
  EXPECT_TRUE(OptionsRec.Speed);
  EXPECT_TRUE(Find<QGroupBox>("GroupBoxSpeed")->isVisible());
  EXPECT_FALSE(Find<QPushButton>("ButtonShowSpeed")->isVisible());
  // A scale of 0 or below falls back to 200. The top label shows the scale and the bottom label
  // one eighth of it, so 600 gives 75.
  for (int m : {0, -5, 200, 400, 600}) {
    Find<StatusPanel>("Panel1")->SetSpeedScale(m);
    const int top = m <= 0 ? 200 : m;
    EXPECT_EQ(Find<QLabel>("LabelSpeed8")->text(), QString::number(top));
    EXPECT_EQ(Find<QLabel>("LabelSpeed1")->text(), QString::number(top / 8));
    EXPECT_EQ(Find<SpeedBar>("ProgressBarRychlostPrumer")->maximum(), top);
  }
}

TEST_F(MainWindowTest, HintsSplitIntoTooltipAndStatusBar) {
  // A hint's short part becomes the tooltip and its long part the status tip.
  EXPECT_EQ(Find<StatusEdit>("EditRychlostAbsPrumer")->toolTip(), QString::fromUtf8("Absolutní průměrná rychlost"));
  EXPECT_EQ(Find<StatusEdit>("EditRychlostAbsPrumer")->statusTip(),
            QString::fromUtf8("Absolutní průměrná rychlost měřená ve správných úhozech za minutu"));
  QStatusTipEvent tip(QString::fromUtf8("Úvodní řádek soubor/lekce | Úvodní řádek soubor/lekce s popisem"));
  QApplication::sendEvent(w_.get(), &tip);
  // A status tip with " | " shows only the part after it, while one without the separator shows
  // whole.
  EXPECT_EQ(Find<QLabel>("StatusPanel1")->text(), QString::fromUtf8("Úvodní řádek soubor/lekce s popisem"));
  QStatusTipEvent plain(QStringLiteral("Bez dělení"));
  QApplication::sendEvent(w_.get(), &plain);
  EXPECT_EQ(Find<QLabel>("StatusPanel1")->text(), QStringLiteral("Bez dělení"));
}
