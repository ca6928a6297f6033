// The main window in a class on a real server: signing in, the results
// reaching the server, the offline mark, the teacher's overview.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "core/journal/Denik.h"
#include "core/settings/SettingsLocation.h"
#include "core/trida/SpojeniTridy.h"
#include "core/trida/ZaznamyNaServeru.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PostgresCluster.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/trida/ClassWindow.h"
#include "ui/trida/OfflineMark.h"
#include "ui/trida/SignInDialog.h"

namespace {

// Whatever a test does to the server, the next one finds it running.
struct ServerZnovu {
  ~ServerZnovu() {
    if (!PostgresCluster::Sdileny().Start()) ADD_FAILURE() << "the test cluster did not start again";
  }
};

// A class database of the test's own with pupils a and b and a teacher; the
// main window's settings name it.
class ClassWindowServerTest : public MainWindowTest {
 protected:
  void SetUp() override {
    if (!Cluster().Bezi()) GTEST_SKIP() << "no PostgreSQL can be started: " << Cluster().Duvod();
    ASSERT_TRUE(dir_.isValid());
    db_ = Cluster().NovaTrida();
    ASSERT_FALSE(db_.empty()) << Cluster().Vystup();
    ASSERT_TRUE(Cluster().PridejZaky(db_, {{Role("a"), "heslo-a"}, {Role("b"), "heslo-b"}})) << Cluster().Vystup();
    ASSERT_TRUE(Cluster().PridejUcitele(db_, Role("ucitel"), "heslo-ucitel")) << Cluster().Vystup();
    SetSettingsPathForTests(Settings());
    QFile f(Settings());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Trida]\r\nHost=127.0.0.1\r\nPort=%1\r\nDatabaze=%2\r\n")
                .arg(Cluster().Port())
                .arg(QString::fromStdString(db_))
                .toUtf8());
    f.close();
    Prepare();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    SetSettingsPathForTests(QString());
  }

  static PostgresCluster& Cluster() { return PostgresCluster::Sdileny(); }
  std::string Role(const std::string& kdo) const { return db_ + "_" + kdo; }
  QString QRole(const std::string& kdo) const { return QString::fromStdString(Role(kdo)); }
  QString Settings() const { return dir_.filePath(QStringLiteral("tastovka.ini")); }
  std::string Spravce(const std::string& sql) {
    std::string out;
    EXPECT_EQ(Cluster().Sql(db_, sql, &out), 0) << out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  std::string TextuNaServeru(const std::string& kdo) {
    return Spravce("SELECT count(*) FROM texty WHERE zak = '" + Role(kdo) + "'");
  }

  // Starts the program and answers "Kdo píše?"; the reason shown when the
  // sign-in failed (the program then goes on alone).
  QString StartSignedIn(const std::string& kdo, const QString& heslo, bool zapamatovat = false) {
    QString duvod;
    OnNextModal([&](QWidget* m) {
      auto* d = qobject_cast<SignInDialog*>(m);
      if (!d) return;
      d->findChild<QLineEdit*>(QStringLiteral("Jmeno"))->setText(QRole(kdo));
      d->findChild<QLineEdit*>(QStringLiteral("Heslo"))->setText(heslo);
      d->findChild<QCheckBox*>(QStringLiteral("Zapamatovat"))->setChecked(zapamatovat);
      d->findChild<QPushButton*>(QStringLiteral("Prihlasit"))->click();
      EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible() || !d->Duvod().isEmpty(); }, 15000));
      duvod = d->Duvod();
      if (d->isVisible()) d->findChild<QPushButton*>(QStringLiteral("PracovatSam"))->click();
    });
    Start();
    EXPECT_TRUE(QTest::qWaitFor([this] { return modalWatchers_.back()->Ran(); }, 5000));
    QApplication::processEvents();
    return duvod;
  }

  // Types a one-line lesson to its end; the report goes on to the same text.
  void Finish() {
    Present({W("ab")}, 3);
    Action("ActionContinue")->trigger();
    Type(QStringLiteral("ab"));
    OnNextModal([](QWidget* m) { static_cast<QDialog*>(m)->done(static_cast<int>(OdpovedKonce::Opakovat)); });
    Enter();
    QApplication::processEvents();
  }
  OfflineMark* Mark() const { return Find<OfflineMark>("OfflineMark"); }

  QTemporaryDir dir_;
  std::string db_;
};

TEST_F(ClassWindowServerTest, APupilSignsInAndEveryFinishedTextReachesTheServer) {
  const QString duvod = StartSignedIn("a", QStringLiteral("heslo-a"), /*zapamatovat=*/true);
  ASSERT_TRUE(duvod.isEmpty()) << duvod.toStdString();
  EXPECT_FALSE(Action("ActionTrida")->isVisible());
  // The suite has no desktop keyring: the pupil is told the password is
  // not remembered.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !problems_.empty(); }, 30000));
    EXPECT_TRUE(problems_.back().second.startsWith(QStringLiteral("Heslo si nelze zapamatovat")))
        << problems_.back().second.toStdString();
  }
  Finish();
  Finish();
  EXPECT_TRUE(QTest::qWaitFor([this] { return TextuNaServeru("a") == "2"; }, 15000)) << TextuNaServeru("a");
  EXPECT_TRUE(Mark()->isHidden());

  w_.reset();
  QFile f(Settings());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray ini = f.readAll();
  EXPECT_FALSE(ini.contains("heslo-a"));
  // The name is offered next time.
  EXPECT_TRUE(ini.contains(QRole("a").toUtf8()));
}

TEST_F(ClassWindowServerTest, AWrongPasswordIsToldInCzechAndThePupilWorksAlone) {
  const QString duvod = StartSignedIn("a", QStringLiteral("spatne"));
  EXPECT_TRUE(duvod.contains(QStringLiteral("nesprávné jméno"))) << duvod.toStdString();
  Finish();
  EXPECT_EQ(w_->Journal().Zaznamy().size(), 1u);
  w_.reset();
  EXPECT_EQ(TextuNaServeru("a"), "0");
}

// One desktop account, one journal, pupils taking turns: what a works on
// alone never goes up under b who signs in next, and a's own texts go up
// under a only.
TEST_F(ClassWindowServerTest, TextsTypedAloneNeverGoUpUnderTheNextPupil) {
  EXPECT_FALSE(StartSignedIn("a", QStringLiteral("spatne")).isEmpty());
  Finish();
  Finish();
  w_.reset();

  ASSERT_TRUE(StartSignedIn("b", QStringLiteral("heslo-b")).isEmpty());
  Finish();
  EXPECT_TRUE(QTest::qWaitFor([this] { return TextuNaServeru("b") == "1"; }, 15000)) << TextuNaServeru("b");
  w_.reset();  // the exit sends what waits
  EXPECT_EQ(TextuNaServeru("b"), "1");

  ASSERT_TRUE(StartSignedIn("a", QStringLiteral("heslo-a")).isEmpty());
  Finish();
  EXPECT_TRUE(QTest::qWaitFor([this] { return TextuNaServeru("a") == "1"; }, 15000)) << TextuNaServeru("a");
  EXPECT_EQ(w_->Journal().Zaznamy().size(), 4u);
  w_.reset();
  EXPECT_EQ(TextuNaServeru("a"), "1");
  EXPECT_EQ(TextuNaServeru("b"), "1");
  EXPECT_EQ(Spravce("SELECT count(*) FROM texty"), "2");
}

TEST_F(ClassWindowServerTest, TheMarkShowsWhileTheServerIsDownAndTheResultsFollowLater) {
  ASSERT_TRUE(StartSignedIn("a", QStringLiteral("heslo-a")).isEmpty());
  {
    ServerZnovu znovu;
    ASSERT_TRUE(Cluster().Zastav());
    Finish();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Mark()->isVisible(); }, 15000));
    Finish();  // the pupil types on
    EXPECT_TRUE(Mark()->isVisible());
  }
  Finish();
  EXPECT_TRUE(QTest::qWaitFor([this] { return Mark()->isHidden(); }, 15000));
  EXPECT_TRUE(QTest::qWaitFor([this] { return TextuNaServeru("a") == "3"; }, 15000)) << TextuNaServeru("a");
}

TEST_F(ClassWindowServerTest, TheTeacherSeesEveryPupilAndOpensOnesProgress) {
  {
    SpojeniTridy zak(Cluster().Nastaveni(QString::fromStdString(db_)));
    ASSERT_TRUE(zak.Prihlas(QRole("b"), QStringLiteral("heslo-b")).ok);
    std::vector<OdesilanyZaznam> texty;
    for (int i = 0; i < 3; ++i) {
      ZaznamTextu z;
      z.kdy = QDateTime::currentDateTimeUtc().addSecs(-60 * (3 - i));
      z.cisloLekce = 4 + i;
      z.uhozy = 100;
      z.spravne = 95;
      z.chyby = 5;
      z.ms = 60000;
      z.rychlostAbsolutni = 90 + i;
      texty.push_back({QUuid::createUuid().toString(QUuid::Id128), z});
    }
    QString chyba;
    ASSERT_TRUE(VlozNaServer(zak.Databaze(), texty, &chyba)) << chyba.toStdString();
  }
  ASSERT_TRUE(StartSignedIn("ucitel", QStringLiteral("heslo-ucitel")).isEmpty());
  ASSERT_TRUE(Action("ActionTrida")->isVisible());
  Action("ActionTrida")->trigger();
  auto* okno = w_->findChild<ClassWindow*>(QStringLiteral("OknoTridy"));
  ASSERT_NE(okno, nullptr);
  EXPECT_TRUE(okno->isVisible());
  ASSERT_EQ(okno->Radky().size(), 2u);
  EXPECT_EQ(okno->Radky()[0].zak, QRole("a"));
  EXPECT_EQ(okno->Radky()[1].zak, QRole("b"));
  auto* tabulka = okno->findChild<QTableWidget*>(QStringLiteral("TabulkaTridy"));
  EXPECT_EQ(tabulka->item(1, 1)->text(), QStringLiteral("6"));
  EXPECT_EQ(tabulka->item(1, 3)->text(), QStringLiteral("92"));

  ASSERT_TRUE(okno->OtevriZaka(1));
  ASSERT_EQ(okno->PokrokZaka()->Zaznamy().size(), 3u);
  EXPECT_EQ(okno->PokrokZaka()->Zaznamy()[2].rychlostAbsolutni, 92);
}

}  // namespace
