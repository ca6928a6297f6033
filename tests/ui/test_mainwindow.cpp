#include "tests/support/MainWindowFixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFileDialog>
#include <QTemporaryDir>

#include "core/drill/DrillFlow.h"

TEST_F(MainWindowTest, StartsOnLessonOneStopped) {
  EXPECT_EQ(AktLekce.CisloAkt, 1);
  EXPECT_TRUE(AktLekce.QWERTZ);
  EXPECT_EQ(AktLekce.CisloRadku, 1);
  EXPECT_TRUE(w_->Stop);
  EXPECT_EQ(Status0(), QString::fromUtf8("# STOP - stiskněte F9"));
  EXPECT_EQ(w_->windowTitle(), QStringLiteral("Tastovka lekce 1 (QWERTZ)"));
  EXPECT_TRUE(w_->TimerSec.isActive());
  EXPECT_TRUE(problems_.empty());
}

TEST_F(MainWindowTest, TypingALineThroughKeyEventsCountsAndShows) {
  Present({W("Řeka a"), W("dům")});
  w_->ActionContinue->trigger();
  EXPECT_EQ(Status0(), QString::fromUtf8("* PSANÍ"));
  clock_.Advance(500);
  Type(QString::fromUtf8("Řeka"));
  Type(QStringLiteral("x"));  // wrong: the carriage stays on the space
  EXPECT_EQ(w_->Vozik, 4);
  Type(QStringLiteral(" a"));
  EXPECT_EQ(TypingStats.UhozyCelkem, 7);
  EXPECT_EQ(TypingStats.UhozyOK, 6);
  EXPECT_EQ(TypingStats.ChRadek, 1);
  EXPECT_EQ(w_->Vozik, 6);
  // While typing, the fields are painted at once and published each second.
  EXPECT_EQ(w_->EditChybyFreq->text(), QStringLiteral("0,0"));
  w_->TimerSecTimer();
  EXPECT_EQ(w_->EditChybyRadek->text(), QStringLiteral("1"));
  EXPECT_EQ(w_->EditChybyLekce->text(), QStringLiteral("1"));
  EXPECT_EQ(w_->EditChybyFreq->text(), QStringLiteral("14,2"));  // 1 of 7
  EXPECT_EQ(w_->EditDobaPsani->text(), QStringLiteral("0:00"));
  Enter();
  EXPECT_EQ(AktLekce.CisloRadku, 2);
  EXPECT_EQ(w_->EditCisloRadku->text(), QStringLiteral("2"));
  EXPECT_EQ(w_->EditPocetRadku->text(), QStringLiteral("2"));
  EXPECT_EQ(w_->Vozik, 0);
  EXPECT_EQ(TypingStats.ChRadek, 0);
  EXPECT_EQ(TypingStats.ChCelkem, 1);
  EXPECT_EQ(TypingStats.UhozyCelkem, 8);

  // Stopped, every field holds its value for screen readers too.
  Type(QStringLiteral("dx"));
  w_->ActionPause->trigger();
  EXPECT_EQ(w_->EditChybyFreq->text(), QStringLiteral("20,0"));  // 2 of 10
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w_->EditChybyFreq);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("20,0"));
}

// A dead-key letter arrives as an input-method commit (no key press at all),
// or, without an input method, as one key press carrying the composed
// letter; either way it is judged exactly like a letter typed directly.
TEST_F(MainWindowTest, InputMethodAndDeadKeyLettersCountLikeTypedOnes) {
  const std::string line = W("ďábel ťuk ňadra óda");
  auto run = [&](const std::function<void(const QString&)>& send) {
    Present({line, W("konec")});
    w_->ActionContinue->trigger();
    send(QString::fromUtf8("ďábel ťuk ňadra óda"));
    return std::make_tuple(TypingStats.UhozyCelkem, TypingStats.UhozyOK, TypingStats.ChCelkem, w_->Vozik,
                           w_->EditChybyFreq->text());
  };
  const auto typed = run([&](const QString& s) { Type(s); });
  const auto committed = run([&](const QString& s) {
    for (QChar c : s) Commit(QString(c));
  });
  const auto deadKeys = run([&](const QString& s) {
    for (QChar c : s) {
      const QString plain = QString(c).normalized(QString::NormalizationForm_D);
      if (plain.size() > 1) {
        Key(plain[1] == QChar(0x030C) ? Qt::Key_Dead_Caron : Qt::Key_Dead_Acute);  // no text
        Commit(QString(c));
      } else {
        Type(QString(c));
      }
    }
  });
  EXPECT_EQ(std::get<0>(typed), 19);
  EXPECT_EQ(std::get<1>(typed), 19);
  EXPECT_EQ(std::get<2>(typed), 0);
  EXPECT_EQ(committed, typed);
  EXPECT_EQ(deadKeys, typed);
}

TEST_F(MainWindowTest, ACharacterWithoutAWindows1250FormIsAnError) {
  Present({W("a?b")});
  w_->ActionContinue->trigger();
  Type(QStringLiteral("a"));
  Commit(QString::fromUtf8("€").repeated(0) + QString(QChar(0x2603)));  // a snowman where "?" is expected
  EXPECT_EQ(TypingStats.UhozyCelkem, 2);
  EXPECT_EQ(TypingStats.ChCelkem, 1);
  EXPECT_EQ(w_->Vozik, 1);
}

TEST_F(MainWindowTest, KeysAreSwallowedWhileStoppedButArrowsStillMove) {
  Present({W("abc"), W("def")});
  Type(QStringLiteral("ab"));
  Key(Qt::Key_Backspace, QStringLiteral("\b"));
  Enter();
  EXPECT_EQ(TypingStats.UhozyCelkem, 0);
  EXPECT_EQ(w_->Vozik, 0);
  Key(Qt::Key_Down);
  EXPECT_EQ(AktLekce.CisloRadku, 2);
  Key(Qt::Key_Down);  // no next line: nothing happens
  EXPECT_EQ(AktLekce.CisloRadku, 2);
  Key(Qt::Key_Up);
  EXPECT_EQ(AktLekce.CisloRadku, 1);
  Key(Qt::Key_Up);
  EXPECT_EQ(AktLekce.CisloRadku, 1);
  EXPECT_TRUE(w_->Stop);
}

TEST_F(MainWindowTest, TabAndControlKeysAreNotTyped) {
  Present({W("abc")});
  w_->ActionContinue->trigger();
  Key(Qt::Key_Tab, QStringLiteral("\t"));
  Key(Qt::Key_Escape, QStringLiteral("\x1b"));
  Key(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
  EXPECT_EQ(TypingStats.UhozyCelkem, 0);
}

TEST_F(MainWindowTest, MoveOnErrorRunsToPosition69AndEnterFinishes) {
  OptionsRec.MoveOnError = true;
  Present({std::string(10, 'a'), W("b")});
  w_->ActionContinue->trigger();
  Type(QString(72, QLatin1Char('z')));
  EXPECT_EQ(w_->Vozik, 69);
  EXPECT_EQ(TypingStats.ChCelkem, 72);
  Enter();
  EXPECT_EQ(AktLekce.CisloRadku, 1);  // 72 errors > ErrRep 1: the line comes again
  EXPECT_EQ(TypingStats.ChRadek, 0);
  OptionsRec.ErrIsRep = 0;
  Type(QStringLiteral("x"));
  Enter();
  EXPECT_EQ(AktLekce.CisloRadku, 1);  // Enter inside the line is an error
  Type(QString(9, QLatin1Char('a')));
  Enter();
  EXPECT_EQ(AktLekce.CisloRadku, 2);
}

TEST_F(MainWindowTest, RepetitionFollowsTheLimit) {
  struct Case {
    int errRep, errIsRep, errors, expectLine;
  } cases[] = {{1, 1, 1, 2}, {1, 1, 2, 1}, {0, 1, 1, 1}, {0, 1, 0, 2}, {1, 0, 5, 2}};
  for (const Case& c : cases) {
    OptionsRec.ErrRep = c.errRep;
    OptionsRec.ErrIsRep = c.errIsRep;
    Present({W("ab"), W("cd")});
    w_->ActionContinue->trigger();
    for (int i = 0; i < c.errors; ++i) Type(QStringLiteral("#"));
    Type(QStringLiteral("ab"));
    Enter();
    EXPECT_EQ(AktLekce.CisloRadku, c.expectLine) << c.errRep << " " << c.errIsRep << " " << c.errors;
    EXPECT_EQ(TypingStats.ChCelkem, c.errors);
    EXPECT_EQ(TypingStats.ChRadek, 0);
  }
}

TEST_F(MainWindowTest, StopMarkBlinksAndSpeedsMoveOnceASecond) {
  Present({W("abcdef")});
  const QString stop = QString::fromUtf8("# STOP - stiskněte F9");
  EXPECT_EQ(Status0(), stop);
  w_->TimerSecTimer();
  EXPECT_EQ(Status0(), QString::fromUtf8("  STOP - stiskněte F9"));
  w_->TimerSecTimer();
  EXPECT_EQ(Status0(), stop);

  w_->ActionContinue->trigger();
  Type(QStringLiteral("a"));
  clock_.Advance(200);
  Type(QStringLiteral("b"));
  clock_.Advance(4000);
  w_->TimerSecTimer();
  EXPECT_EQ(TypingStats.MsAktualni, 4000);
  EXPECT_EQ(w_->EditDobaPsani->text(), QStringLiteral("0:04"));
  EXPECT_EQ(w_->EditRychlostMin->text(), QStringLiteral("15"));
  EXPECT_EQ(Status0(), QString::fromUtf8("* PSANÍ"));
}

TEST_F(MainWindowTest, ContinueWithNoTextOpensTheLessonChoice) {
  AktLekce.Vymaz();
  w_->ActionPause->trigger();
  EXPECT_EQ(Status0(), QString::fromUtf8("# STOP - zvolte lekci!"));
  bool opened = false;
  OnNextModal([&](QWidget* m) {
    opened = qobject_cast<TFormLekce*>(m) != nullptr;
    static_cast<QDialog*>(m)->reject();
  });
  w_->ActionContinue->trigger();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(w_->Stop);
  EXPECT_EQ(w_->ActionMenuPauseContinue->text(), QString::fromUtf8("&Pokračovat v psaní"));
}

TEST_F(MainWindowTest, PauseAndContinueSwapTheButtons) {
  Present({W("abc")});
  EXPECT_FALSE(w_->BitBtnPause->isVisible());
  EXPECT_TRUE(w_->BitBtnContinue->isVisible());
  w_->ActionMenuPauseContinue->trigger();
  EXPECT_FALSE(w_->Stop);
  EXPECT_TRUE(w_->BitBtnPause->isVisible());
  EXPECT_FALSE(w_->BitBtnContinue->isVisible());
  EXPECT_EQ(w_->ActionMenuPauseContinue->text(), QString::fromUtf8("&Přerušit psaní"));
  EXPECT_EQ(TypingStats.TickPosledni, tick::ManualClock::now);
  w_->ActionMenuPauseContinue->trigger();
  EXPECT_TRUE(w_->Stop);
  EXPECT_EQ(w_->BitBtnContinue->text(), QStringLiteral("Pokračovat"));
}

TEST_F(MainWindowTest, CaptionAndApplicationTitleSayWhatIsLoaded) {
  auto* app = qobject_cast<TApplication*>(qApp);
  struct Case {
    int akt;
    bool qwertz;
    QString file, caption, title;
  } cases[] = {
      {12, false, {}, QStringLiteral("Tastovka lekce 12 (QWERTY)"), QStringLiteral("ZEKO lekce 12 (QWERTY)")},
      {3, true, {}, QStringLiteral("Tastovka lekce 3 (QWERTZ)"), QStringLiteral("ZEKO lekce 3 (QWERTZ)")},
      {-1, true, QStringLiteral("/home/u/text.txt"), QStringLiteral("Tastovka soubor: /home/u/text.txt"),
       QStringLiteral("ZEKO soubor: /home/u/text.txt")},
      {0, true, {}, QStringLiteral("Tastovka"), QStringLiteral("Tastovka")},
  };
  for (const Case& c : cases) {
    AktLekce.CisloAkt = c.akt;
    AktLekce.QWERTZ = c.qwertz;
    AktLekce.AktSoubor = c.file;
    w_->ZobrazTitulek();
    EXPECT_EQ(w_->windowTitle(), c.caption);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->Title, c.title);
  }
}

struct ReportCase {
  const char* name;
  int cisloAkt;
  OdpovedKonce answer;
  bool lessonFiles;  // the lesson files are there
  // Expected afterwards:
  bool fileDialog;  // the own-file choice opened (and is cancelled)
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
    SetProgramDirForTests(c.lessonFiles ? QStringLiteral(TASTOVKA_DATA_DIR) : empty.path());
    Present({W("ab"), W("cd")}, c.cisloAkt);
    AktLekce.QWERTZ = false;
    w_->ActionContinue->trigger();
    Type(QStringLiteral("ab"));
    Enter();
    Type(QStringLiteral("c#d"));
    bool fileDialog = false;
    QString caption;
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
    EXPECT_EQ(TypingStats.UhozyCelkem, c.restarts ? 0 : 7);
    EXPECT_EQ(TypingStats.ChCelkem, c.restarts ? 0 : 1);
    EXPECT_EQ(w_->isVisible(), c.open);
    EXPECT_TRUE(w_->Stop);
    EXPECT_EQ(problems_.size(), c.lessonFiles ? 0u : 1u);
    if (c.cisloAkt2 == 44 && c.restarts) {
      EXPECT_FALSE(AktLekce.QWERTZ);
    }
  }
}

TEST_F(MainWindowTest, AFailedLessonChoiceKeepsTheTextItsLineAndStatistics) {
  QTemporaryDir empty;
  Present({W("ab"), W("cd"), W("ef")});
  w_->ActionContinue->trigger();
  Type(QStringLiteral("a#b"));
  Enter();
  Type(QStringLiteral("c"));
  const TTypingStats before = TypingStats;
  const int vozik = w_->Vozik;
  SetProgramDirForTests(empty.path());
  OnNextModal([](QWidget* m) { static_cast<TFormLekce*>(m)->accept(); });
  w_->ActionLekce->trigger();
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].first);
  EXPECT_EQ(AktLekce.CisloAkt, 5);
  EXPECT_EQ(AktLekce.CisloRadku, 2);
  EXPECT_EQ(w_->EditCisloRadku->text(), QStringLiteral("2"));
  EXPECT_EQ(w_->EditNapoveda->text(), QStringLiteral("Nadpis"));
  EXPECT_EQ(w_->Vozik, vozik);
  EXPECT_EQ(TypingStats.UhozyCelkem, before.UhozyCelkem);
  EXPECT_EQ(TypingStats.UhozyOK, before.UhozyOK);
  EXPECT_EQ(TypingStats.UhozyRadek, before.UhozyRadek);
  EXPECT_EQ(TypingStats.ChCelkem, before.ChCelkem);
  EXPECT_EQ(TypingStats.ChRadek, before.ChRadek);
  EXPECT_EQ(TypingStats.MsCelkem, before.MsCelkem);
  EXPECT_EQ(TypingStats.MsMemPocet, before.MsMemPocet);
  // Typing was on before the choice, so it goes on.
  EXPECT_FALSE(w_->Stop);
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
    w_->ActionLekce->trigger();
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(variant, c.variant);
  }
  // Cancelling while typing continues typing; choosing restarts stopped.
  Present({W("abc")});
  w_->ActionContinue->trigger();
  OnNextModal([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
  w_->ActionLekce->trigger();
  EXPECT_FALSE(w_->Stop);
  OnNextModal([](QWidget* m) {
    auto* f = static_cast<TFormLekce*>(m);
    f->RadioGroupCisloLekce->SetItemIndex(11);
    f->RadioGroupQWERTYZ->SetItemIndex(0);
    f->accept();
  });
  w_->ActionLekce->trigger();
  EXPECT_TRUE(w_->Stop);
  EXPECT_EQ(AktLekce.CisloAkt, 12);
  EXPECT_FALSE(AktLekce.QWERTZ);
  EXPECT_EQ(AktLekce.CisloRadku, 1);
}

TEST_F(MainWindowTest, LayoutFollowsTheFontWidth) {
  const QSize panel = w_->Panel1->size();
  QFont narrow(QStringLiteral("Liberation Mono"));
  narrow.setPixelSize(6);
  w_->PouzijFont(narrow);
  QApplication::processEvents();
  // A box narrower than the panel: the window is as wide as the panel and
  // the box is centred above it.
  EXPECT_EQ(w_->Client->width(), panel.width());
  const QRect box = w_->PaintBoxType->geometry();
  EXPECT_LT(box.width(), panel.width());
  EXPECT_EQ(box.x(), (panel.width() - box.width() - w_->RozdilSirky) / 2);
  EXPECT_EQ(w_->Panel1->y(), box.bottom() + 1);

  QFont wide(QStringLiteral("Liberation Mono"));
  wide.setPixelSize(20);
  w_->PouzijFont(wide);
  QApplication::processEvents();
  const QRect box2 = w_->PaintBoxType->geometry();
  EXPECT_GT(box2.width(), panel.width());
  EXPECT_EQ(box2.topLeft(), QPoint(w_->VychoziLeft, w_->VychoziTop));
  EXPECT_EQ(w_->Client->width(), box2.width() + w_->RozdilSirky);
  EXPECT_EQ(w_->Panel1->x(), (w_->Client->width() - panel.width()) / 2);
  EXPECT_EQ(w_->Panel1->y(), box2.bottom() + 1);
}

TEST_F(MainWindowTest, SpeedGaugeHidesAndShows) {
  w_->ButtonNoSpeed->click();
  EXPECT_FALSE(OptionsRec.Speed);
  EXPECT_FALSE(w_->GroupBoxSpeed->isVisible());
  EXPECT_TRUE(w_->ButtonShowSpeed->isVisible());
  w_->ButtonShowSpeed->click();
  EXPECT_TRUE(OptionsRec.Speed);
  EXPECT_TRUE(w_->GroupBoxSpeed->isVisible());
  EXPECT_FALSE(w_->ButtonShowSpeed->isVisible());
  for (int m : {0, -5, 200, 400, 600}) {
    w_->NastavStupnici(m);
    const int top = m <= 0 ? 200 : m;
    EXPECT_EQ(w_->LabelSpeed[8]->text(), QString::number(top));
    EXPECT_EQ(w_->LabelSpeed[1]->text(), QString::number(top / 8));
    EXPECT_EQ(w_->ProgressBarRychlostPrumer->maximum(), top);
  }
}

TEST_F(MainWindowTest, HintsSplitIntoTooltipAndStatusBar) {
  EXPECT_EQ(w_->EditRychlostAbsPrumer->toolTip(), QString::fromUtf8("Absolutní průměrná rychlost  "));
  EXPECT_EQ(w_->EditRychlostAbsPrumer->statusTip(),
            QString::fromUtf8(" Absolutní průměrná rychlost měřená ve správných úhozech za minutu "));
  w_->ZobrazHint(QString::fromUtf8("Úvodní řádek soubor/lekce | Úvodní řádek soubor/lekce s popisem"));
  EXPECT_EQ(w_->StatusPanel1->text(), QString::fromUtf8(" Úvodní řádek soubor/lekce s popisem"));
  w_->ZobrazHint(QStringLiteral("Bez dělení"));
  EXPECT_EQ(w_->StatusPanel1->text(), QStringLiteral("Bez dělení"));
}
