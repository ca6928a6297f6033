/*
 * Checks that the main window's state outlives closing and starting again: the lesson and its
 * line, the typing totals, the window's place, size and maximised state, and the typing font, all
 * written to the settings file and read back. Each test drives the window through the fixture's
 * Start and Restart, key events, named actions and a handler set with OnNextModal before the
 * action that opens a dialog. It then compares the globals AktLekce, TypingStats and OptionsRec,
 * or the file's bytes, with what came before. Other tests cover the close question, the end of a
 * session, and saves that fail, where problems_ must hold exactly one report that names the path.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "core/settings/SettingsLocation.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/app/CQuery.h"
#include "ui/app/HOknoPM.h"
#include "ui/display/FontDialog.h"
#include "ui/lessons/ErrInst.h"

namespace {

// Only a press is sent, with no release. Return carries the text "\r" and every other key carries
// none, so Escape and Return reach the dialog as keys rather than as typed text.
void Press(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
  QApplication::sendEvent(w, &press);
}

std::string ReadAll(const QString& path) {
  // The path goes through the local 8-bit file name encoding and binary mode, so CRLF line ends
  // come back byte for byte. A missing file fails the stream, and the iterator range is then
  // empty, giving "".
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const QString& path, const std::string& text) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, and the
  // file is complete before any later line reads it. An existing file is replaced.
  std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << text;
}

// Each test starts the program itself, as often as it needs.
class MainStateTest : public MainWindowTest {
 protected:
  void SetUp() override { Prepare(); }

  // Typing through key events, 200 ms a key.
  void Type(const std::string& cp1250) {
    // One key event per byte works because CP1250 is a one-byte code: each byte converts to
    // exactly one character. A three-byte string moves the manual clock on 600 ms in all.
    for (unsigned char b : cp1250) {
      Key(Qt::Key_unknown, cp1250::ToQString(std::string(1, b)));
      clock_.Advance(200);
    }
  }
  // Gives the raw bytes of the settings file, or "" when nothing has been written yet.
  std::string Ini() const { return ReadAll(SettingsPath()); }
};

}  // namespace

TEST_F(MainStateTest, FirstStartRunsOnDefaultsAndWritesACompleteFileAtExit) {
  Start();
  EXPECT_EQ(AktLekce.CisloAkt, 1);
  EXPECT_EQ(AktLekce.Cislo, 1);
  EXPECT_TRUE(AktLekce.QWERTZ);
  EXPECT_EQ(AktLekce.CisloRadku, 1);
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(w_->FontPsani().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(w_->FontPsani().pointSize(), 12);
  EXPECT_FALSE(w_->FontPsani().bold() || w_->FontPsani().italic());
  EXPECT_TRUE(problems_.empty());
  // On a first start nothing is on disk, so the values above are the defaults and the window has
  // not written anything yet.
  EXPECT_FALSE(QFile::exists(SettingsPath()));

  // Destroying the window is what writes the file that is read on the next line.
  w_.reset();
  const std::string ini = Ini();
  std::size_t at = 0;
  // Each part is searched from where the previous one was found, so the loop checks order as well
  // as presence. Window coordinates and MsMem are matched only up to "=" because their values
  // depend on the screen.
  for (const char* part :
       {"[Window]",         "Left=",      "Top=",       "Width=",        "Height=",      "[Font]",
        "Name=Courier New", "Size=12",    "Bold=0",     "Italic=0",      "[Options]",    "IsMaximized=0",
        "[Statistika]",     "ChCelkem=0", "MsCelkem=0", "UhozyCelkem=0", "UhozyOK=0",    "MsMem=",
        "[Lekce]",          "Cislo=1",    "CisloAkt=1", "UzivSoubor=",   "CisloRadku=1", "QWERTZ=1"}) {
    const std::size_t found = ini.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << " in\n" << ini;
    at = found;
  }
}

TEST_F(MainStateTest, ClosingInTheMiddleOfALineResumesItsStartWithTheTotalsBefore) {
  Start();
  // The totals are zeroed after the load, so `before` below reflects only what this test types.
  AktLekce.NactiLekci(3, true);
  NulujStatistiku(TypingStats, tick::Now());
  w_->ZacniLekci();
  Find<QAction>("ActionContinue")->trigger();
  const std::string first = AktLekce.Radky[0], second = AktLekce.Radky[1];
  Type(first);
  Press(Find<StatusEdit>("EditCisloRadku"), Qt::Key_Return);
  ASSERT_EQ(AktLekce.CisloRadku, 2);
  Type("#" + second.substr(0, 4));  // half a line, one error in it
  const TTypingStats before = TypingStats;
  ASSERT_EQ(before.ChRadek, 1);
  ASSERT_GT(before.UhozyRadek, 0);

  // CloseQuery 1 puts the focus on Yes, as the close-question test shows. The handler clicks Yes,
  // so close() is granted and the state is saved.
  OptionsRec.CloseQuery = 1;
  OnNextModal([](QWidget* m) { static_cast<TFormCQuery*>(m)->BitBtnAno->click(); });
  EXPECT_TRUE(w_->close());

  Restart();
  EXPECT_EQ(AktLekce.CisloAkt, 3);
  EXPECT_EQ(AktLekce.CisloRadku, 2);
  // The saved position counts the finished line plus one for its Enter. A 30-byte first line gives
  // 31.
  EXPECT_EQ(AktLekce.UhozuPred, static_cast<int>(first.size()) + 1);
  EXPECT_EQ(Line(), second);
  // The half-typed line is not kept: the drill is back at its start with the carriage at 0, and
  // typing is stopped.
  EXPECT_EQ(Drill().Radek().Vozik, 0);
  EXPECT_TRUE(Stopped());
  // Whatever the unfinished line added is taken off each total. MsMemPocet is unchanged because no
  // line was completed after the first.
  EXPECT_EQ(TypingStats.ChCelkem, before.ChCelkem - before.ChRadek);
  EXPECT_EQ(TypingStats.ChRadek, 0);
  EXPECT_EQ(TypingStats.UhozyCelkem, before.UhozyCelkem - before.UhozyRadek);
  EXPECT_EQ(TypingStats.UhozyOK, before.UhozyOK - before.UhozyOKRadek);
  EXPECT_EQ(TypingStats.MsCelkem, before.MsCelkem - before.MsRadek);
  EXPECT_EQ(TypingStats.MsMemPocet, before.MsMemPocet);
  // The error field is filled from the restored totals as soon as the window starts, not at the
  // first timer tick.
  EXPECT_EQ(Find<StatusEdit>("EditChybyLekce")->text(), QString::number(before.ChCelkem - before.ChRadek));
}

TEST_F(MainStateTest, ThreeRestartsKeepTheWindowWhereAndAsLargeAsItWas) {
  Start();
  UseSmallFont();
  // Elsewhere, still wholly on the screen.
  w_->move(w_->pos() + QPoint(13, -9));
  QApplication::processEvents();
  const QRect first = w_->frameGeometry();
  // Three restarts in a row show that the saved frame geometry does not drift by a frame margin
  // each time.
  for (int run = 0; run < 3; ++run) {
    Restart();
    EXPECT_EQ(w_->frameGeometry(), first) << "restart " << run + 1;
  }
}

TEST_F(MainStateTest, TheCloseQuestionGrantsOnlyAYes) {
  struct Case {
    int closeQuery;
    std::function<void(TFormCQuery*)> answer;
    bool closes;
    const char* what;
  } cases[] = {
      {1, [](TFormCQuery* d) { Press(d->focusWidget(), Qt::Key_Return); }, true, "Enter with Yes preset"},
      {2, [](TFormCQuery* d) { Press(d->focusWidget(), Qt::Key_Return); }, false, "Enter with No preset"},
      {1, [](TFormCQuery* d) { Press(d->focusWidget(), Qt::Key_Escape); }, false, "Esc"},
      {1, [](TFormCQuery* d) { d->close(); }, false, "the dialog's close box"},
  };
  for (const Case& c : cases) {
    Start();
    // Typing is running before each close, so the checks after a refusal can see it resume.
    Find<QAction>("ActionContinue")->trigger();
    OptionsRec.CloseQuery = c.closeQuery;
    QWidget* focused = nullptr;
    OnNextModal([&](QWidget* m) {
      auto* d = static_cast<TFormCQuery*>(m);
      // The preset answer takes the focus at the first paint.
      for (int i = 0; i < 100 && !d->FokusNastaven; ++i) QApplication::processEvents();
      focused = d->focusWidget();
      EXPECT_EQ(focused, c.closeQuery == 1 ? d->BitBtnAno : d->BitBtnNe) << c.what;
      // The question stops typing while it is shown.
      EXPECT_TRUE(Stopped()) << c.what;
      c.answer(d);
    });
    EXPECT_EQ(w_->close(), c.closes) << c.what;
    EXPECT_NE(focused, nullptr) << c.what;
    if (!c.closes) {
      EXPECT_FALSE(Stopped()) << c.what << ": typing goes on";
      EXPECT_TRUE(w_->isVisible()) << c.what;
      EXPECT_FALSE(QFile::exists(SettingsPath())) << c.what << ": a refused close writes nothing";
    }
    // Destroying the window may write the file, so it is removed here. The next case's Start then
    // again finds no file, and the refused-close check stays meaningful.
    w_.reset();
    QFile::remove(SettingsPath());
  }
}

TEST_F(MainStateTest, WithoutTheQuestionCtrlQClosesAtOnceAndARefusalLeavesTypingStopped) {
  Start();
  // With CloseQuery 0 no question is asked. The handler below only records whether any dialog
  // opened.
  OptionsRec.CloseQuery = 0;
  {
    bool asked = false;
    OnNextModal([&](QWidget* m) {
      asked = true;
      static_cast<QDialog*>(m)->reject();
    });
    Find<QAction>("ActionClose")->trigger();
    EXPECT_FALSE(w_->isVisible());
    // Events are processed before checking `asked`, so a queued dialog would have had its chance
    // to open.
    QApplication::processEvents();
    EXPECT_FALSE(asked);
  }

  // Stopped before (as after the end-of-lesson report): a No keeps it stopped.
  Restart();
  // After Restart typing is stopped, as on any start. With the No preset and No clicked, the close
  // is refused, and stopped typing is not turned back on.
  OptionsRec.CloseQuery = 2;
  OnNextModal([](QWidget* m) { static_cast<TFormCQuery*>(m)->BitBtnNe->click(); });
  EXPECT_FALSE(w_->close());
  EXPECT_TRUE(Stopped());
}

// Maximised by the program, over restarts.
TEST_F(MainStateTest, ClosingMaximizedSavesTheNormalBoundsAndStartsMaximized) {
  // A table of ways to maximise; each entry runs the same three close-and-start rounds.
  const std::pair<const char*, std::function<void(TFormHOknoPM&)>> ways[] = {
      {"by the program", [](TFormHOknoPM& w) { w.showMaximized(); }},
  };
  for (const auto& [name, maximise] : ways) {
    SCOPED_TRACE(name);
    QFile::remove(SettingsPath());
    Start();
    // The normal bounds are taken before maximising. They are what the file must hold while
    // maximised.
    const QRect normal = w_->frameGeometry();
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(run);
      // Only the first round maximises by hand. From the second round on, the start itself has
      // already maximised the window.
      if (!w_->JeMaximalizovano()) maximise(*w_);
      QApplication::processEvents();
      ASSERT_TRUE(w_->JeMaximalizovano());
      OptionsRec.CloseQuery = 0;
      EXPECT_TRUE(w_->close());
      EXPECT_TRUE(OptionsRec.IsMaximized);
      w_.reset();
      const IniFile ini(QFile::encodeName(SettingsPath()).toStdString());
      EXPECT_TRUE(ini.ReadBool("Options", "IsMaximized", false));
      // The -1 defaults make a missing key fail the comparison instead of matching.
      EXPECT_EQ(QRect(ini.ReadInteger("Window", "Left", -1), ini.ReadInteger("Window", "Top", -1),
                      ini.ReadInteger("Window", "Width", -1), ini.ReadInteger("Window", "Height", -1)),
                normal);

      Start();
      // The repaint and event pass let the maximised show settle before it is checked.
      w_->repaint();
      QApplication::processEvents();
      EXPECT_TRUE(w_->JeMaximalizovano());
    }
    // Leaving the maximised state must land on the normal bounds that were saved three times.
    w_->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(w_->frameGeometry(), normal);
    OptionsRec.IsMaximized = false;
    w_.reset();
  }
}

TEST_F(MainStateTest, AnEndingSessionSavesWithoutAskingWhenItMayNot) {
  Start();
  OptionsRec.CloseQuery = 2;
  // The predicate says whether asking is allowed. Answered with false, KonecRelace saves at once
  // and returns true even with the No preset, and the file then has its [Lekce] section.
  EXPECT_TRUE(w_->KonecRelace([] { return false; }));
  EXPECT_NE(Ini().find("[Lekce]"), std::string::npos);
  {
    bool asked = false;
    OnNextModal([&](QWidget* m) {
      asked = true;
      static_cast<QDialog*>(m)->reject();
    });
    // Once the session end has saved, a later close asks nothing and is granted.
    EXPECT_TRUE(w_->close());
    QApplication::processEvents();
    EXPECT_FALSE(asked);
  }

  // When it may ask, a No keeps the session and writes nothing.
  Restart();
  // The file is removed so that the later check proves the refused session end wrote nothing.
  QFile::remove(SettingsPath());
  OnNextModal([](QWidget* m) { static_cast<TFormCQuery*>(m)->BitBtnNe->click(); });
  // Allowed to ask, KonecRelace shows the question. No refuses the end, returns false and leaves
  // the window open.
  EXPECT_FALSE(w_->KonecRelace([] { return true; }));
  EXPECT_FALSE(QFile::exists(SettingsPath()));
  EXPECT_TRUE(w_->isVisible());
}

TEST_F(MainStateTest, AFailingSaveIsReportedAndLeavesWhatWasThere) {
  QTemporaryDir dir;
  struct Case {
    QString path;
    const char* what;
  } cases[] = {
      {dir.filePath(QStringLiteral("tastovka.ini")), "a folder in place of the file"},
      {QStringLiteral("/proc/1/tastovka.ini"), "a folder nobody may write"},
  };
  // A folder with the file's name stands where the file would be, so the save cannot create it.
  QDir(dir.path()).mkdir(QStringLiteral("tastovka.ini"));
  for (const Case& c : cases) {
    problems_.clear();
    SetSettingsPathForTests(c.path);
    Start();
    w_.reset();
    // Each failing save gives exactly one report whose first flag is set and whose text names the
    // path.
    ASSERT_EQ(problems_.size(), 1u) << c.what;
    EXPECT_TRUE(problems_[0].first) << c.what;
    EXPECT_TRUE(problems_[0].second.contains(c.path)) << problems_[0].second.toStdString();
  }
  // The failed save does not replace the folder that stood in the way.
  EXPECT_TRUE(QFileInfo(cases[0].path).isDir());
}

TEST_F(MainStateTest, AFailingSaveInAReadOnlyFolderKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tastovka.ini"));
  // The old content uses CRLF, so the final byte comparison would catch any rewrite.
  const std::string old = "[Lekce]\r\nCisloAkt=7\r\nCisloRadku=2\r\n";
  WriteAll(path, old);
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  // Restore gives the folder its write right back when the test leaves, even through an early
  // ASSERT or skip. It is declared after dir, so it runs before QTemporaryDir removes the folder.
  struct Restore {
    QString d;
    ~Restore() { QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
  } restore{dir.path()};
  // Some users can still write into a read-only folder; the test cannot fail a save for them, so
  // it skips.
  if (SlozkaZapisovatelna(dir.path())) GTEST_SKIP() << "this user may write into a read-only folder";
  SetSettingsPathForTests(path);
  Start();
  // The old file was read at start, so the save that follows has something to keep.
  EXPECT_EQ(AktLekce.CisloAkt, 7);
  w_.reset();
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].second.contains(path));
  // After the failed save the old bytes are still there unchanged.
  EXPECT_EQ(ReadAll(path), old);
}

TEST_F(MainStateTest, TheFontDialogShowsTheSampleAppliesLiveAndPutsTheLineBack) {
  Start();
  UseSmallFont();
  Find<QAction>("ActionContinue")->trigger();
  // Three characters are typed first, so the carriage and the typed buffer are away from their
  // start.
  Type(AktLekce.Radky[0].substr(0, 3));
  const std::string line = Line();
  // The whole Napsano buffer of RadekPsani::Kapacita bytes is copied, not just the typed part, so
  // any stray change anywhere in it would show.
  const std::string typed(Drill().Radek().Napsano, RadekPsani::Kapacita);
  const int vozik = Drill().Radek().Vozik;
  const int width = w_->width();

  OnNextModal([&](QWidget* m) {
    auto* d = static_cast<TFontDialog*>(m);
    const RadekPsani& shown = Find<TypingBox>("PaintBoxType")->Line();
    // While the dialog is open, the typing box shows VzorovyRadek as both template and typed text
    // with its own carriage, and typing is stopped.
    EXPECT_EQ(std::string(shown.Predloha, shown.DelkaPredlohy), VzorovyRadek);
    EXPECT_EQ(std::string(shown.Napsano, VzorovyRadek.size()), VzorovyRadek);
    EXPECT_EQ(shown.Vozik, 68);
    EXPECT_TRUE(Stopped());
    // Apply changes the font at once and re-measures the window. Cancel after that keeps the
    // applied font.
    d->SpinVelikost->setValue(20);
    d->ButtonPouzit->click();
    EXPECT_EQ(w_->FontPsani().pointSize(), 20);
    EXPECT_GT(w_->width(), width) << "Apply re-measures the window while the dialog is open";
    d->ButtonZrusit->click();
  });
  Find<QAction>("ActionFont")->trigger();
  EXPECT_EQ(w_->FontPsani().pointSize(), 20) << "an applied font stays after Cancel";
  // The box is compared by address: it must show the drill's own line object again, not a copy.
  EXPECT_EQ(&Find<TypingBox>("PaintBoxType")->Line(), &Drill().Radek()) << "the box shows the text again";
  EXPECT_EQ(Line(), line);
  EXPECT_EQ(std::string(Drill().Radek().Napsano, RadekPsani::Kapacita), typed);
  EXPECT_EQ(Drill().Radek().Vozik, vozik);
  EXPECT_FALSE(Stopped()) << "typing was running before";

  // Typing is paused first, so this round checks that a stopped state stays stopped after the
  // dialog.
  Find<QAction>("ActionPause")->trigger();
  OnNextModal([](QWidget* m) {
    auto* d = static_cast<TFontDialog*>(m);
    d->SpinVelikost->setValue(14);
    d->CheckKurziva->setChecked(true);
    d->ButtonOK->click();
  });
  Find<QAction>("ActionFont")->trigger();
  EXPECT_EQ(w_->FontPsani().pointSize(), 14);
  EXPECT_TRUE(Stopped()) << "typing was stopped before";
  EXPECT_EQ(Drill().Radek().Vozik, vozik);

  // The font accepted with OK, size 14 and italic, is what the next start reads.
  Restart();
  EXPECT_EQ(w_->FontPsani().pointSize(), 14);
  EXPECT_TRUE(w_->FontPsani().italic());
  EXPECT_FALSE(w_->FontPsani().bold());
}

TEST_F(MainStateTest, RestoringThePositionFollowsTheSavedText) {
  QTemporaryDir dir;
  const QString own = dir.filePath(QStringLiteral("own.txt"));
  // The totals come before [Lekce]. MsMem holds one entry, so MsMemPocet is 1 whenever the totals
  // are kept.
  const std::string stats = "[Statistika]\nChCelkem=10\nUhozyCelkem=300\nUhozyOK=290\nMsCelkem=60000\nMsMem=1f4,\n";
  struct Case {
    std::string lekce;
    int cisloAkt, cisloRadku;  // what the store holds after the drill takes its line
    bool totalsKept;
    const char* what;
    bool told = false;  // the learner is told why nothing is shown
  } cases[] = {
      {"CisloAkt=7\nCisloRadku=5\n", 7, 5, true, "lesson 7 line 5"},
      {"CisloAkt=-1\nUzivSoubor=" + QFile::encodeName(own).toStdString() + "\nCisloRadku=2\n", -1, 2, true, "own file"},
      {"CisloAkt=-1\nUzivSoubor=" + QFile::encodeName(own).toStdString() + "x\nCisloRadku=2\n", 0, 0, true,
       "own file gone", true},
      {"CisloAkt=45\n", 0, 0, false, "lesson 45"},
      {"CisloAkt=0\nCisloRadku=0\n", 0, 0, false, "nothing loaded"},
      {"CisloAkt=-2\n", 0, 0, false, "-2"},
      {"CisloAkt=-1\nUzivSoubor=" + QFile::encodeName(own).toStdString() + "\nCisloRadku=9\n", -1, 1, false,
       "own file shorter than the line"},
      {"CisloAkt=12\nQWERTZ=0\nCisloRadku=1\n", 12, 1, true, "QWERTY variant"},
  };
  WriteAll(own, "Nadpis\nprvni radek\ndruhy radek\n");
  for (const Case& c : cases) {
    problems_.clear();
    // The settings file is rewritten for each case, so no case sees what an earlier one saved.
    WriteAll(SettingsPath(), stats + "[Lekce]\n" + c.lekce);
    Start();
    EXPECT_EQ(problems_.size(), c.told ? 1u : 0u) << c.what;
    EXPECT_EQ(AktLekce.CisloAkt, c.cisloAkt) << c.what;
    EXPECT_EQ(AktLekce.CisloRadku, c.cisloRadku) << c.what;
    EXPECT_EQ(TypingStats.ChCelkem, c.totalsKept ? 10 : 0) << c.what;
    EXPECT_EQ(TypingStats.MsMemPocet, c.totalsKept ? 1 : 0) << c.what;
    if (c.cisloAkt == 7) {
      int before = 0;
      for (int k = 0; k < 4; ++k) before += static_cast<int>(AktLekce.Radky[k].size()) + 1;
      EXPECT_EQ(AktLekce.UhozuPred, before);
    }
    // With nothing loaded, the status shows the prompt to choose a lesson.
    if (c.cisloAkt == 0) {
      EXPECT_EQ(Find<StateField>("StatusPanel0")->text(), QString::fromUtf8("# STOP - zvolte lekci!")) << c.what;
    }
    if (c.told) {
      // The missing path is own + "x", and it appears both in the report and in the hint field.
      EXPECT_TRUE(problems_[0].second.contains(own + QLatin1Char('x'))) << problems_[0].second.toStdString();
      EXPECT_TRUE(Find<StatusEdit>("EditNapoveda")->text().contains(QStringLiteral("own.txtx")));
    }
    w_.reset();
  }
  // The gone file is still offered by the own-text command, and closing
  // keeps its line and totals for when it is back.
  WriteAll(SettingsPath(), stats + "[Lekce]\nCisloAkt=-1\nUzivSoubor=/nowhere/gone.txt\nCisloRadku=4\n");
  // The missing own file is still remembered as the current text, even though nothing could be
  // shown from it.
  Start();
  EXPECT_EQ(AktLekce.UzivSoubor, QStringLiteral("/nowhere/gone.txt"));
  EXPECT_FALSE(AktLekce.QWERTZ == false);
  w_.reset();
  const IniFile ini(QFile::encodeName(SettingsPath()).toStdString());
  // Closing writes back the line, the path and the totals exactly as they were read, MsMem
  // included.
  EXPECT_EQ(ini.ReadInteger("Lekce", "CisloAkt", 0), -1);
  EXPECT_EQ(ini.ReadInteger("Lekce", "CisloRadku", 0), 4);
  EXPECT_EQ(ini.ReadString("Lekce", "UzivSoubor", ""), "/nowhere/gone.txt");
  EXPECT_EQ(ini.ReadInteger("Statistika", "ChCelkem", 0), 10);
  EXPECT_EQ(ini.ReadInteger("Statistika", "UhozyCelkem", 0), 300);
  EXPECT_EQ(ini.ReadString("Statistika", "MsMem", ""), "1f4,");
}
