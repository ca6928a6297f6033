#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <fstream>

#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/app/HOknoPM.h"
#include "ui/lessons/ErrInst.h"

// Keys that reach the main window: what counts as a typed character, and
// what the learner sees at once.

namespace {

class DrillKeysTest : public MainWindowTest {
 protected:
  // Presents our own lines and starts typing.
  void Typing(std::vector<std::string> lines) {
    Present(std::move(lines));
    Find<QAction>("ActionContinue")->trigger();
  }
};

}  // namespace

// Delete carries the character 127 on Linux; it and the C1 controls are
// control characters like Tab, not keystrokes.
TEST_F(DrillKeysTest, DeleteAndC1ControlsAreNotTyped) {
  Typing({W("abc")});
  Key(Qt::Key_Delete, QString(QChar(0x7F)));
  Key(Qt::Key_unknown, QString(QChar(0x85)));
  Commit(QString(QChar(0x7F)) + QChar(0x81) + QChar(0x9F));
  EXPECT_EQ(TypingStats.UhozyCelkem, 0);
  EXPECT_EQ(TypingStats.ChCelkem, 0);
  EXPECT_EQ(Drill().Radek().Vozik, 0);
  EXPECT_EQ(Drill().Radek().Napsano[0], ' ');
  // The letters that share those numbers in Windows-1250 are typed as usual.
  Typing({W("Šš")});
  Type(QString::fromUtf8("Šš"));
  EXPECT_EQ(TypingStats.UhozyOK, 2);
  EXPECT_EQ(Drill().Radek().Vozik, 2);
}

TEST_F(DrillKeysTest, EarlyEnterShowsTheErrorAtOnce) {
  Typing({W("abcd"), W("efgh")});
  Type(QStringLiteral("a"));
  Key(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(AktLekce.CisloRadku, 1);
  EXPECT_EQ(Find<StatusEdit>("EditChybyRadek")->text(), QStringLiteral("1"));
  EXPECT_EQ(Find<StatusEdit>("EditChybyLekce")->text(), QStringLiteral("1"));
  EXPECT_EQ(Find<StatusEdit>("EditChybyFreq")->text(), QStringLiteral("50,0"));  // 1 of 2 keystrokes
  Key(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Find<StatusEdit>("EditChybyRadek")->text(), QStringLiteral("2"));
}

// A negative limit read from the settings file would repeat every line,
// perfect ones too; it reads as 0.
TEST_F(DrillKeysTest, NegativeErrRepFromTheFileRepeatsOnlyLinesWithErrors) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("t.ini")).toStdString();
  for (const char* value : {"-1", "-2147483648", "0x80000000"}) {
    std::ofstream(path, std::ios::trunc) << "[Options]\nErrRep=" << value << "\n";
    LoadOptions(OptionsRec, std::make_unique<IniFile>(path).get());
    EXPECT_EQ(OptionsRec.ErrRep, 0) << value;
    OptionsRec.ErrorBeep = false;
    Typing({W("ab"), W("cd"), W("ef")});
    Type(QStringLiteral("ab"));
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(AktLekce.CisloRadku, 2) << value;  // a perfect line goes on
    Type(QStringLiteral("xcd"));
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(AktLekce.CisloRadku, 2) << value;  // one error is over the limit 0
  }
}
