#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/settings/SettingsLocation.h"
#include "ui/app/Application.h"

namespace {

// Every main window saves its state when it goes: each test starts without
// a settings file, in a folder of the suite's own.
class FreshSettings : public ::testing::EmptyTestEventListener {
 public:
  explicit FreshSettings(QString path) : path_(std::move(path)) {}
  void OnTestStart(const ::testing::TestInfo&) override {
    SetSettingsPathForTests(path_);
    QFile::remove(path_);
  }

 private:
  QString path_;
};

}  // namespace

// One application object for the whole suite: widget tests need it, and the
// offscreen platform keeps them independent of a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const QTemporaryDir settings;
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new FreshSettings(settings.filePath(QStringLiteral("tastovka.ini"))));
  return RUN_ALL_TESTS();
}
