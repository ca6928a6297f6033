#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniFile.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "core/settings/SettingsLocation.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/app/CQuery.h"
#include "ui/app/EndSignals.h"
#include "ui/keyboard/KeyboardWindow.h"
#include "ui/lessons/OpenDialog.h"

// What keeps the learner's work when the program does not end by its own
// close: save points at line ends and when the window is left, and the end
// asked for by a signal.

namespace {

std::string ReadAll(const QString& path) {
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class WorkKeptTest : public MainWindowTest {
 protected:
  void SetUp() override { Prepare(); }

  // Lesson 3 presented and running, as the learner has it after F9.
  void Lesson3() {
    AktLekce.NactiLekci(3, true);
    NulujStatistiku(TypingStats, tick::Now());
    w_->ZacniLekci();
    Action("ActionContinue")->trigger();
  }
  // Typing through key events, 200 ms a key.
  void TypeBytes(const std::string& cp1250) {
    for (unsigned char b : cp1250) {
      Key(Qt::Key_unknown, cp1250::ToQString(std::string(1, b)));
      clock_.Advance(200);
    }
  }
  static IniFile Saved() { return IniFile(QFile::encodeName(SettingsPath()).toStdString()); }
};

// The state is written behind the Enter that ends a line, once the key has
// been handled and drawn, on the saver's thread; the keys of a line write
// nothing.
TEST_F(WorkKeptTest, EveryLineEndIsASavePointAndNoOtherKeyIs) {
  Start();
  Lesson3();
  QApplication::processEvents();
  w_->DokonciUlozeni();  // written on the saver's thread
  const std::string first = AktLekce.Radky[0];
  TypeBytes(first);
  QApplication::processEvents();
  w_->DokonciUlozeni();  // written on the saver's thread
  const std::string beforeEnter = ReadAll(SettingsPath());
  EXPECT_EQ(Saved().ReadInteger("Lekce", "CisloRadku", 0), 1);

  Enter();
  EXPECT_EQ(ReadAll(SettingsPath()), beforeEnter) << "written on the keystroke path";
  QApplication::processEvents();
  w_->DokonciUlozeni();  // written on the saver's thread
  const IniFile ini = Saved();
  EXPECT_EQ(ini.ReadInteger("Lekce", "CisloAkt", 0), 3);
  EXPECT_EQ(ini.ReadInteger("Lekce", "CisloRadku", 0), 2);
  EXPECT_EQ(ini.ReadInteger("Statistika", "UhozyCelkem", 0), static_cast<int>(first.size()) + 1);

  const std::string afterEnter = ReadAll(SettingsPath());
  TypeBytes(AktLekce.Radky[1].substr(0, 5));
  QApplication::processEvents();
  w_->DokonciUlozeni();  // written on the saver's thread
  EXPECT_EQ(ReadAll(SettingsPath()), afterEnter);
}

// Leaving the window (for the desktop's log-out menu, say) writes what has
// changed since the last line end.
TEST_F(WorkKeptTest, LeavingTheWindowIsASavePoint) {
  Start();
  Lesson3();
  QApplication::processEvents();
  w_->DokonciUlozeni();  // written on the saver's thread
  ASSERT_FALSE(Saved().ReadBool("Klavesnice", "Open", false));
  Action("ActionKlavesnice")->setChecked(true);
  QApplication::processEvents();
  w_->DokonciUlozeni();  // written on the saver's thread
  EXPECT_FALSE(Saved().ReadBool("Klavesnice", "Open", false));
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  QApplication::processEvents();
  w_->DokonciUlozeni();  // written on the saver's thread
  EXPECT_TRUE(Saved().ReadBool("Klavesnice", "Open", false));
  Action("ActionKlavesnice")->setChecked(false);
}

// SIGTERM (shutdown), SIGHUP (terminal closed) and SIGINT (Ctrl+C) end the
// program as a granted close: no question, the half-typed lesson kept with
// its counts, and nothing after the signal changes the file.
TEST_F(WorkKeptTest, AnEndingSignalClosesWithoutTheQuestionAndKeepsTheWork) {
  for (int signo : EndSignals::Handled()) {
    SCOPED_TRACE(signo);
    QFile::remove(SettingsPath());
    Start();
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::received, w_.get(), &TFormHOknoPM::KonecNaSignal);
    OptionsRec.CloseQuery = 1;
    bool asked = false;
    OnNextModal([&asked](QWidget* m) {
      asked = true;
      if (auto* q = qobject_cast<TFormCQuery*>(m)) q->BitBtnNe->click();
    });
    Lesson3();
    const std::string first = AktLekce.Radky[0];
    TypeBytes(first);
    Enter();
    TypeBytes("#" + AktLekce.Radky[1].substr(0, 4));  // half a line, one error in it
    const TTypingStats before = TypingStats;
    // Changed after the last line end: only the end's own save has it.
    Action("ActionKlavesnice")->setChecked(true);

    ASSERT_EQ(std::raise(signo), 0);
    QApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(w_->isVisible());
    const std::string atSignal = ReadAll(SettingsPath());
    const IniFile ini = Saved();
    EXPECT_EQ(ini.ReadInteger("Lekce", "CisloAkt", 0), 3);
    EXPECT_EQ(ini.ReadInteger("Lekce", "CisloRadku", 0), 2);
    EXPECT_EQ(ini.ReadInteger("Statistika", "ChCelkem", -1), before.ChCelkem - before.ChRadek);
    EXPECT_EQ(ini.ReadInteger("Statistika", "UhozyCelkem", -1), before.UhozyCelkem - before.UhozyRadek);
    EXPECT_TRUE(ini.ReadBool("Klavesnice", "Open", false));

    Action("ActionResetLekci")->trigger();  // what a dialog left open could still do
    w_.reset();
    EXPECT_EQ(ReadAll(SettingsPath()), atSignal);

    Start();
    EXPECT_EQ(AktLekce.CisloAkt, 3);
    EXPECT_EQ(AktLekce.CisloRadku, 2);
    EXPECT_EQ(TypingStats.UhozyCelkem, before.UhozyCelkem - before.UhozyRadek);
    EXPECT_EQ(TypingStats.ChCelkem, before.ChCelkem - before.ChRadek);
    Action("ActionKlavesnice")->setChecked(false);
    w_.reset();
    modalWatchers_.clear();
  }
}

// The on-screen keyboard comes back as it was when the program was closed.
TEST_F(WorkKeptTest, TheKeyboardWindowOpensAsItWasAtExit) {
  for (bool closedByLearner : {false, true}) {
    SCOPED_TRACE(closedByLearner);
    QFile::remove(SettingsPath());
    Start();
    Action("ActionKlavesnice")->setChecked(true);
    KeyboardWindow* kb = w_->findChild<KeyboardGuide*>()->Window();
    ASSERT_NE(kb, nullptr);
    if (closedByLearner) kb->close();
    QApplication::processEvents();
    OptionsRec.CloseQuery = 0;
    EXPECT_TRUE(w_->close());
    w_.reset();
    EXPECT_EQ(Saved().ReadBool("Klavesnice", "Open", !closedByLearner), !closedByLearner);

    Start();
    EXPECT_EQ(Action("ActionKlavesnice")->isChecked(), !closedByLearner);
    KeyboardWindow* again = w_->findChild<KeyboardGuide*>()->Window();
    EXPECT_EQ(again && again->isVisible(), !closedByLearner);
    Action("ActionKlavesnice")->setChecked(false);
    w_.reset();
  }
}

// The own-text dialog starts in the folder of the last own file, else in the
// learner's home folder, never among the program's files.
TEST_F(WorkKeptTest, TheOwnFileDialogOpensWhereTheLastOwnFileWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString own = dir.filePath(QStringLiteral("muj.txt"));
  QFile f(own);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Nadpis\nradek\n");
  f.close();
  const QString home = QDir::homePath();
  const struct {
    QString last;
    QString folder;
    QString selected;  // empty: nothing chosen
  } cases[] = {
      {own, dir.path(), own},
      {dir.filePath(QStringLiteral("smazany.txt")), dir.path(), {}},
      {QStringLiteral("/nikde/neni/slozka.txt"), home, {}},
      {{}, home, {}},
      {QFileInfo(SettingsPath()).absolutePath() + QStringLiteral("/Procviceni.txt"), home, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last.toStdString());
    Start();
    AktLekce.UzivSoubor = c.last;
    QString folder;
    QStringList selected;
    OnNextModal([&](QWidget* m) {
      auto* d = qobject_cast<TOpenDialogFile*>(m);
      ASSERT_NE(d, nullptr);
      folder = d->directory().absolutePath();
      selected = d->selectedFiles();
      d->reject();
    });
    Action("ActionOpenFile")->trigger();
    EXPECT_EQ(QDir(folder).canonicalPath(), QDir(c.folder).canonicalPath());
    if (!c.selected.isEmpty()) {
      EXPECT_EQ(selected, QStringList{c.selected});
    }
    w_.reset();
    modalWatchers_.clear();
  }
}

}  // namespace
