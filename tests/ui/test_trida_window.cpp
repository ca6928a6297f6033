#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/settings/SettingsLocation.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/trida/OfflineMark.h"
#include "ui/trida/SignInDialog.h"

namespace {

// The main window over a settings file of the test's own, written before
// the window starts.
class ClassStartTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetSettingsPathForTests(Settings());
    Prepare();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    SetSettingsPathForTests(savedPath_);
  }
  QString Settings() const { return dir_.filePath(QStringLiteral("tastovka.ini")); }
  void WriteSettings(const QByteArray& text) {
    QFile f(Settings());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  QByteArray SavedSettings() {
    w_.reset();
    QFile f(Settings());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  const QString savedPath_ = SettingsPath();
};

TEST_F(ClassStartTest, WithoutAClassNothingAsksAndNothingShows) {
  OnNextModal([](QWidget* m) { static_cast<QDialog*>(m)->reject(); });
  Start();
  QApplication::processEvents();
  EXPECT_FALSE(modalWatchers_.back()->Ran()) << "a window asked at start";
  EXPECT_FALSE(Action("ActionTrida")->isVisible());
  EXPECT_TRUE(Find<OfflineMark>("OfflineMark")->isHidden());
  EXPECT_TRUE(problems_.empty());
}

// A server where nothing listens: the sign-in fails at once.
TEST_F(ClassStartTest, AFailedSignInIsToldAndThePupilWorksAloneWithNothingSaved) {
  WriteSettings("[Trida]\r\nHost=127.0.0.1\r\nPort=1\r\n");
  QString duvod;
  QString nadpis;
  OnNextModal([&](QWidget* m) {
    auto* d = qobject_cast<SignInDialog*>(m);
    ASSERT_NE(d, nullptr);
    nadpis = d->windowTitle();
    d->findChild<QLineEdit*>(QStringLiteral("Jmeno"))->setText(QStringLiteral("novak"));
    d->findChild<QLineEdit*>(QStringLiteral("Heslo"))->setText(QStringLiteral("tajne-heslo-123"));
    d->findChild<QPushButton*>(QStringLiteral("Prihlasit"))->click();
    // The server is asked on a thread of its own: the dialog answers events
    // meanwhile.
    EXPECT_TRUE(QTest::qWaitFor([d] { return !d->Duvod().isEmpty(); }, 10000));
    duvod = d->Duvod();
    d->findChild<QPushButton*>(QStringLiteral("PracovatSam"))->click();
  });
  Start();
  ASSERT_TRUE(QTest::qWaitFor([this] { return modalWatchers_.back()->Ran(); }, 5000));
  EXPECT_EQ(nadpis, QStringLiteral("Kdo píše?"));
  EXPECT_TRUE(duvod.contains(QStringLiteral("127.0.0.1"))) << duvod.toStdString();

  // The program goes on alone: the lesson types as ever.
  EXPECT_FALSE(Action("ActionTrida")->isVisible());
  Present({W("ab")});
  Action("ActionContinue")->trigger();
  Type(QStringLiteral("a"));
  EXPECT_EQ(Vozik(), 1);
  const QByteArray ini = SavedSettings();
  EXPECT_FALSE(ini.contains("tajne-heslo-123"));
  // Nobody signed in: no name is offered next time.
  EXPECT_FALSE(ini.contains("novak"));
}

}  // namespace
