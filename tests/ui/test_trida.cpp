/*
 * Tests for the class features: the sign-in dialog, the offline mark in the status bar, the
 * teacher's overview window and the desktop keyring. The dialog gets a fake attempt function that
 * records each attempt and keeps its completion callback, so each test decides when the server
 * answers and with what; an empty reason accepts the dialog and any other text is shown as the
 * reason. The overview window reads from a Zdroj made of lambdas over the fixture's vectors, so a
 * test sets rows or an error and then calls Obnov. Problems reported through the global hook are
 * collected for assertions.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "core/journal/Denik.h"
#include "ui/lessons/ErrInst.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/trida/ClassWindow.h"
#include "ui/trida/OfflineMark.h"
#include "ui/trida/PasswordStore.h"
#include "ui/trida/SignInDialog.h"

namespace {

// ---------------------------------------------------------------------------
// "Kdo píše?"

// The dialog over an attempt the test answers when it likes.
class SignInTest : public ::testing::Test {
 protected:
  // The lambda stores every attempt in pokusy_ and keeps only the latest completion callback in
  // hotovo_; nothing answers until the test calls hotovo_.
  SignInTest()
      : dialog_(nullptr, QStringLiteral("server.skola"), [this](const Prihlaseni& p, auto hotovo) {
          pokusy_.push_back(p);
          hotovo_ = std::move(hotovo);
        }) {}

  // Fields are found by object name; zapamatovat defaults to false, so the box is unchecked unless
  // a test asks for it.
  void Fill(const QString& jmeno, const QString& heslo, bool zapamatovat = false) {
    dialog_.findChild<QLineEdit*>(QStringLiteral("Jmeno"))->setText(jmeno);
    dialog_.findChild<QLineEdit*>(QStringLiteral("Heslo"))->setText(heslo);
    dialog_.findChild<QCheckBox*>(QStringLiteral("Zapamatovat"))->setChecked(zapamatovat);
  }
  void Click(const char* name) { dialog_.findChild<QPushButton*>(QLatin1String(name))->click(); }
  QLabel* Message() const { return dialog_.findChild<QLabel*>(QStringLiteral("Zprava")); }
  bool Editable() const { return dialog_.findChild<QLineEdit*>(QStringLiteral("Jmeno"))->isEnabled(); }

  SignInDialog dialog_;
  std::vector<Prihlaseni> pokusy_;
  std::function<void(const QString&)> hotovo_;
};

TEST_F(SignInTest, AnEmptyNameIsRefusedWithoutTryingTheServer) {
  dialog_.show();
  // An empty and a whitespace-only name are both refused, so the name is judged after trimming, as
  // the "  novak  " attempt below also shows.
  for (const QString& jmeno : {QString(), QStringLiteral("   ")}) {
    Fill(jmeno, QStringLiteral("heslo"));
    Click("Prihlasit");
    EXPECT_TRUE(pokusy_.empty());
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_FALSE(Message()->isHidden());
    EXPECT_TRUE(Message()->text().contains(QStringLiteral("jméno"))) << Message()->text().toStdString();
  }
}

TEST_F(SignInTest, AFailedSignInShowsTheReasonAndAnotherTrySignsIn) {
  dialog_.show();
  // The spaces around the name are trimmed before the attempt is made, so pokusy_[0].jmeno is
  // "novak".
  Fill(QStringLiteral("  novak  "), QStringLiteral("spatne"));
  Click("Prihlasit");
  ASSERT_EQ(pokusy_.size(), 1u);
  EXPECT_EQ(pokusy_[0].jmeno, QStringLiteral("novak"));
  // While the server is asked nothing can be changed or sent again.
  EXPECT_FALSE(Editable());
  // A second click while an attempt is pending must not start another one: the count stays at 1.
  Click("Prihlasit");
  EXPECT_EQ(pokusy_.size(), 1u);

  const QString duvod = QStringLiteral("Server třídy server.skola odmítl jméno nebo heslo.");
  // A non-empty reason keeps the dialog open, makes the fields editable again, and is shown in
  // Zprava and returned by Duvod.
  hotovo_(duvod);
  EXPECT_TRUE(dialog_.isVisible());
  EXPECT_TRUE(Editable());
  EXPECT_EQ(Message()->text(), duvod);
  EXPECT_EQ(dialog_.Duvod(), duvod);

  Fill(QStringLiteral("novak"), QStringLiteral("dobre"), true);
  Click("Prihlasit");
  ASSERT_EQ(pokusy_.size(), 2u);
  // An empty reason counts as success: the dialog is accepted, hides, and keeps the password and
  // the remember flag.
  hotovo_(QString());
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(dialog_.Udaje().heslo, QStringLiteral("dobre"));
  EXPECT_TRUE(dialog_.Udaje().zapamatovat);
}

TEST_F(SignInTest, WorkingAloneLeavesALateAnswerUnheard) {
  dialog_.show();
  Fill(QStringLiteral("novak"), QStringLiteral("heslo"));
  Click("Prihlasit");
  // Choosing to work alone rejects the dialog while the attempt is still pending.
  Click("PracovatSam");
  EXPECT_EQ(dialog_.result(), QDialog::Rejected);
  // The server answers after the pupil chose to work alone.
  hotovo_(QString());
  EXPECT_EQ(dialog_.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog_.isVisible());
}

TEST(SignInDialogLifetime, AnAnswerAfterTheDialogHasGoneIsDropped) {
  std::function<void(const QString&)> hotovo;
  {
    // The callback is kept in a variable outside the block, so it outlives the dialog that issued
    // it.
    SignInDialog d(nullptr, QStringLiteral("s"), [&](const Prihlaseni&, auto h) { hotovo = std::move(h); });
    d.findChild<QLineEdit*>(QStringLiteral("Jmeno"))->setText(QStringLiteral("a"));
    d.findChild<QPushButton*>(QStringLiteral("Prihlasit"))->click();
  }
  ASSERT_TRUE(hotovo);
  // The test passes only if this late call does not crash.
  hotovo(QStringLiteral("pozdě"));  // would touch the destroyed dialog
}

// ---------------------------------------------------------------------------
// The offline mark

TEST(OfflineMarkTest, ShownOnlyWhileTheServerCannotBeReached) {
  QStatusBar bar;
  auto* mark = new OfflineMark(&bar);
  bar.addPermanentWidget(mark);
  bar.show();
  EXPECT_FALSE(mark->isVisible());
  // The count passed as the second argument appears in the tooltip; false hides the mark whatever
  // the count.
  mark->Ukaz(true, 3);
  EXPECT_TRUE(mark->isVisible());
  EXPECT_EQ(mark->text(), QStringLiteral("offline, výsledky se odešlou později"));
  EXPECT_TRUE(mark->toolTip().contains(QStringLiteral("3"))) << mark->toolTip().toStdString();
  mark->Ukaz(false, 0);
  EXPECT_FALSE(mark->isVisible());
}

// ---------------------------------------------------------------------------
// The teacher's overview

ZaznamTextu Text(int lekce, int rychlost) {
  ZaznamTextu z;
  // The minute is taken from the lesson number, so records of different lessons get different
  // times; each record is 100 keystrokes over 60000 ms.
  z.kdy = QDateTime(QDate(2026, 3, 2), QTime(10, lekce), Qt::UTC);
  z.cisloLekce = lekce;
  z.rychlostAbsolutni = rychlost;
  z.uhozy = 100;
  z.ms = 60000;
  return z;
}

RadekTridy Zak(const QString& jmeno, int lekce) {
  RadekTridy r;
  r.zak = jmeno;
  r.lekce = lekce;
  return r;
}

class ClassWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook collects the texts of reported problems; TearDown removes it so no later test
    // writes into a destroyed fixture.
    SetProblemHook([this](bool, const QString& t) { problems_.push_back(t); });
    ClassWindow::Zdroj zdroj;
    // While chybaPrehledu_ is set, the source reports it as the error and returns no rows;
    // otherwise it returns radky_.
    zdroj.prehled = [this](QString* chyba) {
      if (!chybaPrehledu_.isEmpty()) *chyba = chybaPrehledu_;
      return chybaPrehledu_.isEmpty() ? radky_ : std::vector<RadekTridy>{};
    };
    // operator[] gives a pupil without records an empty vector.
    zdroj.zaznamyZaka = [this](const QString& zak, QString*) { return zaznamy_[zak]; };
    okno_ = std::make_unique<ClassWindow>(nullptr, std::move(zdroj));
  }
  void TearDown() override { SetProblemHook(nullptr); }

  QString Cell(int r, int c) const {
    const QTableWidgetItem* i = Table()->item(r, c);
    return i ? i->text() : QStringLiteral("<none>");
  }
  QTableWidget* Table() const { return okno_->findChild<QTableWidget*>(QStringLiteral("TabulkaTridy")); }
  QLabel* Message() const { return okno_->findChild<QLabel*>(QStringLiteral("ZpravaTridy")); }

  std::vector<RadekTridy> radky_;
  QString chybaPrehledu_;
  std::map<QString, std::vector<ZaznamTextu>> zaznamy_;
  std::vector<QString> problems_;
  std::unique_ptr<ClassWindow> okno_;
};

TEST_F(ClassWindowTest, EveryPupilIsARowWithTheirFigures) {
  RadekTridy pilny = Zak(QStringLiteral("dvořák"), 12);
  pilny.textuTentoTyden = 7;
  pilny.rychlost = 183;
  // chybovost is in tenths of a percent: 25 shows as "2,5 %", 104 as "10,4 %" and 0 as "0,0 %".
  pilny.chybovost = 25;
  // The trend 1 shows as ↑, -1 as ↓ and the default as →.
  pilny.trend = 1;
  pilny.nejslabsiZnaky = QStringLiteral("ěščřž");
  pilny.zkouska = ZaznamTextu::Zkouska{300, 280, 140, 1, QStringLiteral("výborně")};
  RadekTridy horsi = Zak(QStringLiteral("malá"), 3);
  horsi.rychlost = 60;
  horsi.chybovost = 0;
  horsi.trend = -1;
  RadekTridy stejny = Zak(QStringLiteral("novák"), 5);
  stejny.rychlost = 90;
  stejny.chybovost = 104;
  // A name that looks like SQL must come back unchanged in its cell.
  const RadekTridy nic = Zak(QStringLiteral("x'); DROP TABLE texty; --"), 0);
  radky_ = {pilny, horsi, stejny, nic};
  okno_->Obnov();

  ASSERT_EQ(Table()->rowCount(), 4);
  struct Case {
    int row;
    std::vector<QString> cells;
  };
  const std::vector<Case> cases = {
      {0,
       {QStringLiteral("dvořák"), QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("183"),
        QStringLiteral("2,5 %"), QStringLiteral("↑"), QStringLiteral("ěščřž"),
        QStringLiteral("známka 1, 140 čistých úhozů/min")}},
      {1,
       {QStringLiteral("malá"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("60"), QStringLiteral("0,0 %"),
        QStringLiteral("↓"), QString(), QStringLiteral("–")}},
      {2,
       {QStringLiteral("novák"), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("90"),
        QStringLiteral("10,4 %"), QStringLiteral("→"), QString(), QStringLiteral("–")}},
      // Nothing typed yet: no figure is made up, and a name is only text.
      {3,
       {QStringLiteral("x'); DROP TABLE texty; --"), QStringLiteral("–"), QStringLiteral("0"), QStringLiteral("–"),
        QStringLiteral("–"), QString(), QString(), QStringLiteral("–")}},
  };
  // Only as many columns are checked as each case lists.
  for (const Case& c : cases) {
    for (size_t col = 0; col < c.cells.size(); ++col)
      EXPECT_EQ(Cell(c.row, static_cast<int>(col)), c.cells[col]) << "row " << c.row << " column " << col;
  }
  EXPECT_TRUE(Message()->isHidden());
}

TEST_F(ClassWindowTest, AFailedReadIsToldAndTheRowsShownStay) {
  radky_ = {Zak(QStringLiteral("novák"), 5)};
  okno_->Obnov();
  // The second refresh fails: the rows from the first stay in the table and the error is shown in
  // the message.
  chybaPrehledu_ = QStringLiteral("server třídy neodpovídá");
  okno_->Obnov();
  EXPECT_EQ(Table()->rowCount(), 1);
  EXPECT_EQ(Cell(0, 0), QStringLiteral("novák"));
  EXPECT_FALSE(Message()->isHidden());
  EXPECT_TRUE(Message()->text().contains(chybaPrehledu_)) << Message()->text().toStdString();

  chybaPrehledu_.clear();
  radky_.clear();
  // A successful read with no rows empties the table and says that there is no pupil.
  okno_->Obnov();
  EXPECT_EQ(Table()->rowCount(), 0);
  EXPECT_TRUE(Message()->text().contains(QStringLiteral("žádný žák")));
}

TEST_F(ClassWindowTest, ARowOpensThatPupilsProgressAndOnlyTheirs) {
  radky_ = {Zak(QStringLiteral("novák"), 2), Zak(QStringLiteral("malá"), 1)};
  zaznamy_[QStringLiteral("novák")] = {Text(1, 100), Text(2, 120), Text(2, 130)};
  zaznamy_[QStringLiteral("malá")] = {Text(1, 50)};
  okno_->Obnov();

  // The argument is a table row; rows 2 and -1 lie outside the two rows, so OtevriZaka returns
  // false for them.
  ASSERT_TRUE(okno_->OtevriZaka(0));
  ProgressWindow* p = okno_->PokrokZaka();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Pokrok žáka novák"));
  ASSERT_EQ(p->Zaznamy().size(), 3u);
  EXPECT_EQ(p->Zaznamy()[2].rychlostAbsolutni, 130);
  // The copy is not the pupil's journal: it offers no deleting.
  EXPECT_TRUE(p->findChild<QWidget*>(QStringLiteral("SmazatHistorii"))->isHidden());

  // The next pupil's records replace the first one's.
  ASSERT_TRUE(okno_->OtevriZaka(1));
  // Opening another pupil reuses the same progress window, retitled and holding only that pupil's
  // records.
  EXPECT_EQ(okno_->PokrokZaka(), p);
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Pokrok žáka malá"));
  ASSERT_EQ(p->Zaznamy().size(), 1u);
  EXPECT_EQ(p->Zaznamy()[0].rychlostAbsolutni, 50);

  EXPECT_FALSE(okno_->OtevriZaka(2));
  EXPECT_FALSE(okno_->OtevriZaka(-1));
}

TEST_F(ClassWindowTest, TheClassGoesToACsvFileAndABadPlaceIsTold) {
  RadekTridy r = Zak(QStringLiteral("dvořák"), 12);
  r.rychlost = 183;
  radky_ = {r, Zak(QStringLiteral("malá"), 0)};
  okno_->Obnov();
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("trida.csv"));
  // The file must hold exactly the bytes TridaDoCsv gives for the same rows, and the export must
  // report no problem.
  ASSERT_TRUE(okno_->ExportujDo(csv));
  QFile f(csv);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), TridaDoCsv(radky_));
  EXPECT_TRUE(problems_.empty());

  // A folder path cannot be written as a file: the export fails and reports one problem that names
  // the folder in native separators.
  EXPECT_FALSE(okno_->ExportujDo(dir.path()));
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_TRUE(problems_[0].contains(QDir::toNativeSeparators(dir.path()))) << problems_[0].toStdString();
}

}  // namespace

// ---------------------------------------------------------------------------
// The desktop's keyring

namespace {

// The suite runs without a desktop session (offscreen, Xvfb): there the
// keyring is missing, and a password must not end up anywhere else.
TEST(DesktopKeyringTest, WithoutAKeyringNothingIsKeptAndTheReasonIsCzech) {
  // With a session bus present a keyring may exist and the password could really be stored, so the
  // case is skipped.
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
    GTEST_SKIP() << "a desktop session bus is present; this case needs a session without a keyring";
  std::unique_ptr<PasswordStore> store = DesktopKeyring();
  std::optional<QString> problem;
  store->Write(QStringLiteral("tastovka-test@nikde"), QStringLiteral("tajne"), [&](const QString& p) { problem = p; });
  // Write reports its result through the callback, not at once; qWaitFor keeps events running for
  // up to 30 s until the callback has run.
  ASSERT_TRUE(QTest::qWaitFor([&] { return problem.has_value(); }, 30000));
  EXPECT_FALSE(problem->isEmpty());
  // The reason the store gave is non-empty, and ProcHesloNelzeUlozit puts the Czech lead-in before
  // it.
  EXPECT_TRUE(ProcHesloNelzeUlozit(*problem).startsWith(QStringLiteral("Heslo si nelze zapamatovat: ")));

  bool read = false;
  std::optional<QString> heslo;
  // Reading without a keyring must give no password, even though a write was just tried.
  store->Read(QStringLiteral("tastovka-test@nikde"), [&](std::optional<QString> h, const QString&) {
    heslo = std::move(h);
    read = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return read; }, 30000));
  EXPECT_FALSE(heslo.has_value());
}

}  // namespace
