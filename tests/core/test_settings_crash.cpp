#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <string>

#include "core/platform/IniFile.h"
#include "tests/support/ChildProcess.h"

namespace {

// Starts the saving program on `path`; its progress bytes come through *out.
pid_t StartSaver(const std::string& path, const std::string& writer, int saves, int* out) {
  return SpustSVystupem(SAVE_CHILD_PATH, {path, writer, std::to_string(saves)}, out);
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// A complete file holds one generation: every value carries the same stamp,
// the last section included. Returns that stamp, or why the file is not whole.
::testing::AssertionResult OneGeneration(const std::string& path, std::string* stamp) {
  if (QFile(QString::fromStdString(path)).size() == 0) return ::testing::AssertionFailure() << "empty file";
  const IniFile ini(path);
  *stamp = ini.ReadString("Konec", "Stamp", "");
  if (stamp->empty()) return ::testing::AssertionFailure() << "no last section";
  for (int k = 0; k < 400; ++k) {
    const std::string v = ini.ReadString("Data", "K" + std::to_string(k), "");
    if (v != *stamp) return ::testing::AssertionFailure() << "K" << k << "=" << v << " beside stamp " << *stamp;
  }
  if (!ini.ValueExists("Options", "Sound")) return ::testing::AssertionFailure() << "options cut short";
  return ::testing::AssertionSuccess();
}

class SettingsCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = (dir_.path() + QStringLiteral("/tastovka.ini")).toStdString();
    int out = -1;
    const pid_t first = StartSaver(path_, "start", 1, &out);
    ASSERT_GT(first, 0);
    ASSERT_EQ(Wait(first), 0);
    close(out);
  }
  QTemporaryDir dir_;
  std::string path_;
};

TEST_F(SettingsCrashTest, KillAtAnyMomentOfSavingLeavesOldOrNewFile) {
  std::mt19937 rng(2026);
  std::string previous = "start-1";
  int oldKept = 0, newLeft = 0;
  for (int round = 0; round < 150; ++round) {
    int out = -1;
    const pid_t pid = StartSaver(path_, "r" + std::to_string(round), 0, &out);
    ASSERT_GT(pid, 0);
    // Let it finish a random number of saves (often none), then spin a random
    // while so that the kill falls anywhere inside the next one.
    char done;
    const int wait = static_cast<int>(rng() % 3);
    for (int i = 0; i < wait; ++i) ASSERT_EQ(read(out, &done, 1), 1);
    volatile unsigned sink = 0;
    for (unsigned spin = rng() % 3'000'000; spin > 0; --spin) sink = spin;
    (void)sink;
    kill(pid, SIGKILL);
    const int status = Wait(pid);
    close(out);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself";

    std::string stamp;
    ASSERT_TRUE(OneGeneration(path_, &stamp)) << "round " << round;
    // Either the file from before this round or one this round wrote.
    const bool old = stamp == previous;
    if (!old) {
      EXPECT_EQ(stamp.rfind("r" + std::to_string(round) + "-", 0), 0u) << stamp;
    }
    ++(old ? oldKept : newLeft);
    previous = stamp;
  }
  // The kills came at different moments: some rounds left the old file,
  // some a new one.
  EXPECT_GT(oldKept, 0);
  EXPECT_GT(newLeft, 0);
}

TEST_F(SettingsCrashTest, TwoCopiesSavingAtOnceLeaveOneCompleteFile) {
  // Stamps of different lengths: interleaved writes would show as a mixture.
  int outA = -1, outB = -1;
  const pid_t a = StartSaver(path_, "a", 30, &outA);
  const pid_t b = StartSaver(path_, "bbbbbbb", 30, &outB);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_EQ(Wait(a), 0);
  EXPECT_EQ(Wait(b), 0);
  close(outA);
  close(outB);
  std::string stamp;
  ASSERT_TRUE(OneGeneration(path_, &stamp));
  EXPECT_TRUE(stamp == "a-30" || stamp == "bbbbbbb-30") << stamp;
}

}  // namespace
