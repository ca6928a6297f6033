/*
 * Tests the progress journal and its window through the main-window fixture. ProgressTest points
 * the settings at a temporary folder, so journal.sqlite lives there. Finish types a one-line
 * lesson and answers the end report with repeat, which records one finished text. Blocking the
 * journal path with a folder makes writes fail; the tests then check that failed records wait,
 * that they are reported once, and that they are written later, at exit, or from a side file on
 * the next run. The remaining tests cover CSV export, clearing the history, and the window's place
 * across a Restart.
 */
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/journal/Denik.h"
#include "core/settings/SettingsLocation.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/progress/ProgressWindow.h"

namespace {

// The main window with a settings folder of its own, where the journal
// lives.
class ProgressTest : public MainWindowTest {
 protected:
  // The settings path is changed before the base SetUp runs, so everything it builds uses the
  // temporary folder.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetSettingsPathForTests(dir_.path() + QStringLiteral("/tastovka.ini"));
    MainWindowTest::SetUp();
  }
  // The reverse of SetUp: the window goes first, and only then is the earlier settings path put
  // back.
  void TearDown() override {
    MainWindowTest::TearDown();
    SetSettingsPathForTests(savedPath_);
  }
  QString Journal() const { return dir_.path() + QStringLiteral("/journal.sqlite"); }

  // Types a one-line lesson to its end and repeats it from the report.
  void Finish(int lekce) {
    Present({W("ab")}, lekce);
    Find<QAction>("ActionContinue")->trigger();
    Type(QStringLiteral("ab"));
    // The end report opens as a modal when Enter is pressed; answering it with Opakovat closes it,
    // and processEvents lets the record reach the journal and any open progress window.
    OnNextModal([](QWidget* m) { static_cast<QDialog*>(m)->done(static_cast<int>(OdpovedKonce::Opakovat)); });
    Enter();
    QApplication::processEvents();
  }

  ProgressWindow* OpenProgress() {
    Find<QAction>("ActionPokrok")->trigger();
    return w_->findChild<ProgressWindow*>(QStringLiteral("OknoPokroku"));
  }

  // Counts the points of the chart's first series, which is taken to be a line series with one
  // point per record.
  static int Points(ProgressWindow* p) {
    auto* view = p->findChild<QChartView*>(QStringLiteral("GrafPokroku"));
    return static_cast<QLineSeries*>(view->chart()->series().at(0))->count();
  }

  QTemporaryDir dir_;
  // Initialised when the fixture is made, before SetUp replaces the path.
  const QString savedPath_ = SettingsPath();
};

// Starting the program alone neither creates nor opens the journal file.
TEST_F(ProgressTest, StartingTheProgramLeavesTheJournalClosed) {
  EXPECT_FALSE(QFileInfo::exists(Journal()));
  EXPECT_FALSE(w_->Journal().JeOtevreny());
}

TEST_F(ProgressTest, FinishedTextsAreRecordedAndShownAlsoAfterARestart) {
  Finish(1);
  Finish(1);
  Finish(2);
  EXPECT_TRUE(problems_.empty());
  // The second pass runs after Restart, so its records can come only from the file.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "first run" : "after a restart");
    ProgressWindow* p = OpenProgress();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Zaznamy().size(), 3u);
    EXPECT_EQ(p->Zaznamy()[0].cisloLekce, 1);
    EXPECT_EQ(p->Zaznamy()[2].cisloLekce, 2);
    EXPECT_EQ(p->Zaznamy()[2].uhozy, 3);
    EXPECT_EQ(Points(p), 3);
    auto* tabulka = p->findChild<QTableWidget*>(QStringLiteral("TabulkaLekci"));
    // The course table is filled when its page is shown.
    p->findChild<QTabWidget*>()->setCurrentIndex(1);
    // Lesson 1 was finished twice and lesson 2 once; the third row, with no finished text, shows a
    // dash.
    EXPECT_EQ(tabulka->item(0, 1)->text(), QStringLiteral("2×"));
    EXPECT_EQ(tabulka->item(1, 1)->text(), QStringLiteral("1×"));
    EXPECT_EQ(tabulka->item(2, 1)->text(), QStringLiteral("–"));
    const QString souhrn = p->findChild<QLabel*>(QStringLiteral("SouhrnCasu"))->text();
    EXPECT_TRUE(souhrn.startsWith(QStringLiteral("Dnes: "))) << souhrn.toStdString();
    EXPECT_TRUE(souhrn.contains(QStringLiteral("Dokončených textů: 3"))) << souhrn.toStdString();
    Restart();
  }
}

TEST_F(ProgressTest, OpenWindowFollowsEveryText) {
  ProgressWindow* p = OpenProgress();
  EXPECT_EQ(Points(p), 0);
  Finish(3);
  EXPECT_EQ(Points(p), 1);
}

// A folder at the journal's path cannot be opened as the journal. Two records then wait but only
// one problem is reported, and once the folder is removed the next text writes all three in order.
TEST_F(ProgressTest, JournalThatCannotBeWrittenIsReportedOnceAndLosesNothing) {
  ASSERT_TRUE(QDir().mkdir(Journal()));
  Finish(1);
  Finish(2);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].second.contains(QDir::toNativeSeparators(Journal()))) << problems_[0].second.toStdString();
  EXPECT_EQ(w_->Journal().Cekajici(), 2);
  ASSERT_TRUE(QDir().rmdir(Journal()));
  Finish(3);
  EXPECT_EQ(w_->Journal().Cekajici(), 0);
  Denik d(Journal());
  const auto r = d.Zaznamy();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].cisloLekce, 1);
  EXPECT_EQ(r[2].cisloLekce, 3);
}

TEST_F(ProgressTest, WaitingRecordsAreWrittenAtExit) {
  ASSERT_TRUE(QDir().mkdir(Journal()));
  Finish(4);
  ASSERT_TRUE(QDir().rmdir(Journal()));
  // Destroying the window is what writes the waiting record.
  w_.reset();
  Denik d(Journal());
  EXPECT_EQ(d.Zaznamy().size(), 1u);
}

// Still no journal at exit: the records wait beside it, the learner is
// told where, and the next run takes them in.
TEST_F(ProgressTest, RecordsNotWrittenAtExitWaitForTheNextRun) {
  ASSERT_TRUE(QDir().mkdir(Journal()));
  Finish(4);
  Finish(6);
  problems_.clear();
  // The side file's path is taken before Restart. On the restart the journal is still blocked, so
  // the waiting records stay in that file and the one report names it.
  const QString bokem = w_->Journal().SouborCekajicich();
  Restart();
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].second.contains(QDir::toNativeSeparators(bokem))) << problems_[0].second.toStdString();
  EXPECT_TRUE(QFileInfo::exists(bokem));
  ASSERT_TRUE(QDir().rmdir(Journal()));

  ProgressWindow* p = OpenProgress();
  ASSERT_EQ(p->Zaznamy().size(), 2u);
  EXPECT_EQ(p->Zaznamy()[0].cisloLekce, 4);
  EXPECT_EQ(p->Zaznamy()[1].cisloLekce, 6);
  EXPECT_EQ(Points(p), 2);
  // Once the records are taken into the journal, the side file is removed.
  EXPECT_FALSE(QFileInfo::exists(bokem));
}

TEST_F(ProgressTest, ExportWritesEveryRecordAndABadPlaceIsReported) {
  Finish(1);
  Finish(5);
  ProgressWindow* p = OpenProgress();
  const QString csv = dir_.path() + QStringLiteral("/export.csv");
  ASSERT_TRUE(p->ExportujDo(csv));
  QFile f(csv);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const auto zpet = ZaznamyZCsv(f.readAll());
  ASSERT_TRUE(zpet);
  ASSERT_EQ(zpet->size(), 2u);
  EXPECT_EQ(*zpet, w_->Journal().Zaznamy());

  problems_.clear();
  // A folder is not a file that can be written, so the export fails and the report names that
  // path.
  EXPECT_FALSE(p->ExportujDo(dir_.path()));
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].second.contains(QDir::toNativeSeparators(dir_.path())));
}

TEST_F(ProgressTest, ClearingTheHistoryAsksFirst) {
  Finish(1);
  ProgressWindow* p = OpenProgress();
  auto* smazat = p->findChild<QPushButton*>(QStringLiteral("SmazatHistorii"));
  // Answering No keeps the single record; Yes clears it, and the chart empties with it.
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    OnNextModal([answer](QWidget* m) { static_cast<QMessageBox*>(m)->button(answer)->click(); });
    smazat->click();
    EXPECT_EQ(p->Zaznamy().size(), answer == QMessageBox::No ? 1u : 0u);
  }
  EXPECT_EQ(Points(p), 0);
}

TEST_F(ProgressTest, WindowKeepsItsPlace) {
  ProgressWindow* p = OpenProgress();
  p->setGeometry(40, 50, 700, 500);
  const QRect place = p->geometry();
  Restart();
  p = OpenProgress();
  EXPECT_EQ(p->geometry(), place);
}

}  // namespace
