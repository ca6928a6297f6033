#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <random>
#include <string>

#include "core/journal/Denik.h"
#include "tests/support/ChildProcess.h"

namespace {

pid_t StartRecorder(const QString& path, int first, int* out) {
  return SpustSVystupem(JOURNAL_CHILD_PATH, {path.toStdString(), std::to_string(first)}, out);
}

QString IntegrityCheck(const QString& path) {
  QString r;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kontrola"));
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next()) r = q.value(0).toString();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("kontrola"));
  return r;
}

// Kills the recording program at random moments; every record it reported
// as committed is there, whole, and the file passes SQLite's own check.
TEST(DenikCrashTest, KillWhileRecordingKeepsEveryCommittedRecord) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.path() + QStringLiteral("/journal.sqlite");
  std::mt19937 rng(2026);
  int committed = 0;
  for (int round = 0; round < 40; ++round) {
    int out = -1;
    const pid_t pid = StartRecorder(path, committed + 1, &out);
    ASSERT_GT(pid, 0);
    // Let it commit a random number of records (often none), then kill it
    // somewhere inside the next one.
    const int wanted = std::uniform_int_distribution<int>(0, 6)(rng);
    char c;
    int seen = 0;
    while (seen < wanted && read(out, &c, 1) == 1) ++seen;
    volatile unsigned sink = 0;
    for (unsigned spin = rng() % 300'000; spin > 0; --spin) sink = spin;
    (void)sink;
    kill(pid, SIGKILL);
    while (read(out, &c, 1) == 1) ++seen;
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);

    Denik denik(path);
    const std::vector<ZaznamTextu> r = denik.Zaznamy();
    ASSERT_TRUE(denik.Problem().isEmpty()) << denik.Problem().toStdString();
    EXPECT_TRUE(denik.OdlozenySoubor().isEmpty()) << "a killed writer left a damaged file";
    // Reported commits are there; one more may have committed unreported.
    ASSERT_GE(int(r.size()), committed + seen);
    ASSERT_LE(int(r.size()), committed + seen + 1);
    committed = int(r.size());
    for (int i = 0; i < committed; ++i) {
      const ZaznamTextu& z = r[size_t(i)];
      ASSERT_EQ(z.uhozy, i + 1);
      ASSERT_EQ(z.soubor, QStringLiteral("text %1").arg(i + 1));
      ASSERT_EQ(z.chybyZnaku.size(), 2u) << "record " << i + 1 << " without its errors";
      ASSERT_EQ(z.chybyZnaku[0].pocet, i + 1);
    }
  }
  EXPECT_GT(committed, 0);
  EXPECT_EQ(IntegrityCheck(path), QStringLiteral("ok"));
}

}  // namespace
