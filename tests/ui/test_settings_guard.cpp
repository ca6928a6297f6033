// The settings file the program refuses to use: one that is not a file, one
// in a folder others may write, and one another running copy holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/settings/SettingsLocation.h"
#include "tests/support/MainWindowFixture.h"

namespace {

class SettingsGuardTest : public MainWindowTest {
 protected:
  void SetUp() override { Prepare(); }
  // Runs the program once, types nothing, and ends it.
  void RunOnce(const QString& settings) {
    SetSettingsPathForTests(settings);
    Start();
    QApplication::processEvents();  // the notices come once the window stands
    w_.reset();
  }
  QTemporaryDir dir_;
};

std::string ReadAll(const QString& path) {
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// A pipe in place of the file would block the start for ever, a device
// never end: the program starts on defaults, says why, and leaves the thing
// in place as it is.
TEST_F(SettingsGuardTest, NotAFileStartsOnDefaultsWithANoticeAndIsKept) {
  const QString fifo = dir_.filePath(QStringLiteral("tastovka.ini"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  RunOnce(fifo);
  EXPECT_EQ(AktLekce.CisloAkt, 1);
  ASSERT_GE(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].second.contains(fifo));
  EXPECT_TRUE(problems_[0].second.contains(QStringLiteral("není obyčejný soubor")))
      << problems_[0].second.toStdString();
  EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "the pipe was replaced";
}

// In a folder others may write a planted link could take the save anywhere:
// the learner is told at start, and nothing is written there.
TEST_F(SettingsGuardTest, AFolderOthersMayWriteIsNotSavedInto) {
  const QString shared = dir_.filePath(QStringLiteral("shared"));
  ASSERT_TRUE(QDir().mkpath(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
  const QString victim = dir_.filePath(QStringLiteral("victim.txt"));
  {
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Host server\n");
  }
  const QString settings = shared + QStringLiteral("/tastovka.ini");
  ASSERT_TRUE(QFile::link(victim, settings));
  RunOnce(settings);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].second.contains(settings));
  EXPECT_TRUE(problems_[0].second.contains(QStringLiteral("smějí zapisovat i jiní uživatelé")))
      << problems_[0].second.toStdString();
  EXPECT_EQ(ReadAll(victim), "Host server\n");
  EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 1);
}

// A second copy on the same settings file says that the program runs and
// gives way; once the first has ended, a copy starts.
TEST_F(SettingsGuardTest, OneRunningCopyPerSettingsFile) {
  const QString settings = dir_.filePath(QStringLiteral("tastovka.ini"));
  QLockFile first(settings + QStringLiteral(".lock"));
  ASSERT_TRUE(TApplication::JedinaKopie(first, settings));

  QString shown;
  OnNextModal([&shown](QWidget* m) {
    auto* box = qobject_cast<QMessageBox*>(m);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    box->accept();
  });
  QLockFile second(settings + QStringLiteral(".lock"));
  EXPECT_FALSE(TApplication::JedinaKopie(second, settings));
  EXPECT_TRUE(shown.contains(QStringLiteral("už běží"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(settings));
  EXPECT_FALSE(QFile::exists(settings));

  first.unlock();
  QLockFile third(settings + QStringLiteral(".lock"));
  EXPECT_TRUE(TApplication::JedinaKopie(third, settings));
  EXPECT_TRUE(third.isLocked());
}
