/*
 * Tests the SQLite journal of finished texts kept by Denik: records written and then read by a
 * fresh Denik must come back field for field, copy tests come back as exams, and clearing empties
 * the journal. Most tests stage a fault on the journal file: damage, a folder in its place, no
 * write permission, a full disk, a newer schema, or another connection holding the write lock.
 * They then check that records wait in memory (Cekajici), that NoveHlaseni hands out each message
 * once, and that the waiting records are written later. Checks on the file itself go through a
 * separate, named Qt SQL connection.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <atomic>
#include <thread>

#include "core/drill/VysledekTextu.h"
#include "core/exam/Opis.h"
#include "core/journal/Denik.h"
#include "core/journal/Pokrok.h"

namespace {

// A record with every field set, different for each n.
ZaznamTextu Vzor(int n) {
  ZaznamTextu z;
  // Every field depends on n. Times are in UTC with milliseconds set, so a round trip that drops
  // any part of a field fails the comparison.
  z.kdy = QDateTime(QDate(2026, 12, 1 + n % 28), QTime(8, n % 60, 5, 123), QTimeZone::utc());
  // Every third record is a lesson numbered 1 to 44 with no file. The others are files whose names
  // hold diacritics, a semicolon and quotes.
  z.druh = n % 3 == 0 ? ZaznamTextu::Druh::Lekce : ZaznamTextu::Druh::Soubor;
  z.cisloLekce = n % 3 == 0 ? 1 + n % 44 : 0;
  z.qwertz = n % 2 == 0;
  z.soubor = n % 3 == 0 ? QString() : QStringLiteral("Žluťoučký kůň; \"%1\".txt").arg(n);
  z.uhozy = 300 + n;
  z.spravne = 290 + n;
  z.chyby = 10 + n % 7;
  z.ms = 60000 + n;
  z.uhozuVTextu = 310 + n;
  z.rychlostZdanliva = 180 + n;
  z.rychlostAbsolutni = 170 + n;
  z.rychlostMin = 100 + n;
  z.rychlostPrumer = 150 + n;
  z.rychlostMax = 220 + n;
  z.rychlostAbsPrumer = 140 + n;
  z.frekvenceChyb = 30 + n;
  z.stupenChyb = 1 + n % 5;
  z.stupenRychlosti = 1 + (n + 2) % 5;
  z.pokracovat = n % 4 == 0;
  z.chybyZnaku = {{' ', 1 + n}, {',', 2}, {0xF8 /* ř */, 5}};
  return z;
}

ZaznamTextu Zkouska(int n) {
  ZaznamTextu z = Vzor(n);
  z.druh = ZaznamTextu::Druh::Opis;
  // The exam figures in order: raw strokes, clean strokes, clean strokes per minute, grade and
  // level name.
  z.zkouska = ZaznamTextu::Zkouska{1500 + n, 1400 + n, 140 + n, 2, QStringLiteral("Úroveň pokročilá")};
  return z;
}

class DenikTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Cesta() const { return dir_.path() + QStringLiteral("/journal.sqlite"); }

  // The records as a fresh program reads them.
  std::vector<ZaznamTextu> Precti() {
    // A new Denik each time, so the records come from the file and not from the Denik that wrote
    // them.
    Denik d(Cesta());
    return d.Zaznamy();
  }

  // A query on a connection of the test's own.
  QVariant Dotaz(const QString& sql) {
    QVariant v;
    {
      // The connection is named so the default connection stays untouched. The inner scope ends
      // the query and database handles before removeDatabase, which Qt expects when a connection
      // is removed.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
      db.setDatabaseName(Cesta());
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      if (q.exec(sql) && q.next()) v = q.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
    return v;
  }

  QTemporaryDir dir_;
};

TEST_F(DenikTest, RecordsComeBackWholeAfterReopening) {
  std::vector<ZaznamTextu> zapsane = {Vzor(0), Vzor(1), Zkouska(2)};
  {
    Denik d(Cesta());
    for (ZaznamTextu& z : zapsane) ASSERT_TRUE(d.Zapis(z)) << d.Problem().toStdString();
  }
  const std::vector<ZaznamTextu> prectene = Precti();
  ASSERT_EQ(prectene.size(), zapsane.size());
  for (size_t i = 0; i < zapsane.size(); ++i) {
    EXPECT_GT(prectene[i].id, 0);
    // The id is given at writing, so it is copied over before whole records are compared.
    zapsane[i].id = prectene[i].id;
    EXPECT_EQ(prectene[i], zapsane[i]) << "record " << i;
  }
  EXPECT_FALSE(prectene[0].zkouska);
  ASSERT_TRUE(prectene[2].zkouska);
  // The schema version is kept in user_version, and the journal runs in WAL mode.
  EXPECT_EQ(Dotaz(QStringLiteral("PRAGMA user_version")).toInt(), Denik::VerzeSchematu());
  EXPECT_EQ(Dotaz(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

// A copy test goes in as an exam, with its own figures and its text's name,
// and is what the progress window's exams-only choice finds.
TEST_F(DenikTest, ACopyTestIsRecordedAsAnExamWithItsFigures) {
  VysledekTextu v;
  v.druh = VysledekTextu::Druh::Opis;
  v.uhozy = 1625;
  v.chyby = 5;
  v.ms = 180000;
  const VysledekOpisu opis = SpoctiVysledek(UrovenOpisu::Cvicny3, 1625, 5, 180000);
  {
    Denik d(Cesta());
    ASSERT_TRUE(d.Zapis(Vzor(0)));
    ASSERT_TRUE(d.Zapis(ZaznamOpisu(v, opis, QStringLiteral("Krajina Vysočiny"), QDateTime::currentDateTimeUtc())));
  }
  const std::vector<ZaznamTextu> prectene = Precti();
  ASSERT_EQ(prectene.size(), 2u);
  const ZaznamTextu& z = prectene[1];
  EXPECT_EQ(z.druh, ZaznamTextu::Druh::Opis);
  EXPECT_EQ(z.soubor, QStringLiteral("Krajina Vysočiny"));
  EXPECT_FALSE(z.pokracovat);
  ASSERT_TRUE(z.zkouska);
  EXPECT_EQ(z.zkouska->hrube, 1625);
  // 1625 strokes with 5 errors give 1575 clean ones, ten fewer per error; over 180000 ms, which is
  // three minutes, that is 525 a minute.
  EXPECT_EQ(z.zkouska->ciste, 1575);
  EXPECT_EQ(z.zkouska->cistychZaMinutu, 525);
  EXPECT_EQ(z.zkouska->znamka, opis.znamka);
  EXPECT_EQ(z.zkouska->uroven, NazevUrovne(UrovenOpisu::Cvicny3));
  // Only the copy test, not the plain text, counts for the exams-only choice.
  EXPECT_EQ(BodyPokroku(prectene, {VyberTextu::Co::Opisy, 0}).size(), 1u);
}

TEST_F(DenikTest, RecordsAreReadInTheOrderTheyWereFinished) {
  {
    Denik d(Cesta());
    // Vzor(5) falls on day 6 and Vzor(2) on day 3 of the same month, so the order read back
    // follows time, not the order of writing.
    ASSERT_TRUE(d.Zapis(Vzor(5)));
    ASSERT_TRUE(d.Zapis(Vzor(2)));
  }
  const auto r = Precti();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_LT(r[0].kdy, r[1].kdy);
}

TEST_F(DenikTest, ClearingForgetsEveryTextAndTheJournalGoesOn) {
  Denik d(Cesta());
  ASSERT_TRUE(d.Zapis(Vzor(1)));
  ASSERT_TRUE(d.Smaz());
  EXPECT_TRUE(d.Zaznamy().empty());
  // Clearing also empties the per-character error table.
  EXPECT_EQ(Dotaz(QStringLiteral("SELECT count(*) FROM chyby_znaku")).toInt(), 0);
  ASSERT_TRUE(d.Zapis(Vzor(2)));
  EXPECT_EQ(d.Zaznamy().size(), 1u);
}

// ---------------------------------------------------------------------------
// Faults

// A damaged file is moved aside with its bytes, a new journal takes the
// record, and the learner is told once where the old one went.
struct Poskozeni {
  const char* nazev;
  void (*poskod)(const QString& cesta);
};

// 5000 bytes that form no SQLite header, followed by text.
void Nesmysl(const QString& cesta) {
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(5000, '\x5a') + "tohle neni databaze");
}

void PrepsaneStranky(const QString& cesta) {
  {
    Denik d(cesta);
    // 200 records make the file reach well past the bytes overwritten below; the size check makes
    // sure of it.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(d.Zapis(Vzor(i)));
  }
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_GT(f.size(), 4 * 4096);
  // The pages after the first (the schema) are overwritten.
  f.seek(2 * 4096);
  // Overwrites bytes 8192 to 16383, taking pages as 4096 bytes.
  f.write(QByteArray(2 * 4096, '\xa5'));
}

class DenikPoskozenyTest : public DenikTest, public ::testing::WithParamInterface<Poskozeni> {};

TEST_P(DenikPoskozenyTest, IsMovedAsideAndANewJournalStarts) {
  // The damaged bytes are read first, so the copy that is moved aside can be compared with them.
  GetParam().poskod(Cesta());
  QFile puvodni(Cesta());
  ASSERT_TRUE(puvodni.open(QIODevice::ReadOnly));
  const QByteArray bajty = puvodni.readAll();
  puvodni.close();

  Denik d(Cesta());
  ASSERT_TRUE(d.Zapis(Vzor(7))) << d.Problem().toStdString();
  ASSERT_FALSE(d.OdlozenySoubor().isEmpty());
  QFile odlozeny(d.OdlozenySoubor());
  ASSERT_TRUE(odlozeny.open(QIODevice::ReadOnly));
  EXPECT_EQ(odlozeny.readAll(), bajty);
  EXPECT_TRUE(QFileInfo(d.OdlozenySoubor()).fileName().startsWith(QStringLiteral("journal-poskozeny-")));

  const QString hlaseni = d.NoveHlaseni();
  EXPECT_TRUE(hlaseni.contains(QDir::toNativeSeparators(Cesta()))) << hlaseni.toStdString();
  EXPECT_TRUE(hlaseni.contains(QDir::toNativeSeparators(d.OdlozenySoubor()))) << hlaseni.toStdString();
  // A second call is empty: each message is handed out once.
  EXPECT_TRUE(d.NoveHlaseni().isEmpty());

  const auto r = Precti();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].uhozy, Vzor(7).uhozy);
  // The new journal must be whole, not the damaged one reused.
  EXPECT_EQ(Dotaz(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(Soubory, DenikPoskozenyTest,
                         ::testing::Values(Poskozeni{"NotADatabase", Nesmysl},
                                           Poskozeni{"OverwrittenPages", PrepsaneStranky}),
                         [](const auto& info) { return std::string(info.param.nazev); });

// A file closed cleanly is not read through at opening: the damage is
// found by the first read that meets it, with the same outcome.
TEST_F(DenikTest, DamageFoundWhileReadingMovesTheFileAside) {
  PrepsaneStranky(Cesta());
  Denik d(Cesta());
  // This read meets the damage; it returns nothing and moves the file aside, just as a fault found
  // at opening would.
  EXPECT_TRUE(d.ZaznamyProPrehled(kPosledniTextyChyb).empty());
  ASSERT_FALSE(d.OdlozenySoubor().isEmpty());
  EXPECT_TRUE(d.NoveHlaseni().contains(QDir::toNativeSeparators(d.OdlozenySoubor())));
  ASSERT_TRUE(d.Zapis(Vzor(3))) << d.Problem().toStdString();
  EXPECT_EQ(Precti().size(), 1u);
}

// A journal that cannot be used now keeps the records in memory, says so
// once, and writes them all as soon as it can.
TEST_F(DenikTest, FolderInItsPlaceKeepsRecordsUntilTheFileCanBeWritten) {
  // A folder at the journal's path means the file cannot be opened as a database.
  ASSERT_TRUE(QDir().mkdir(Cesta()));
  Denik d(Cesta());
  EXPECT_FALSE(d.Zapis(Vzor(1)));
  const QString hlaseni = d.NoveHlaseni();
  EXPECT_TRUE(hlaseni.contains(QDir::toNativeSeparators(Cesta()))) << hlaseni.toStdString();
  EXPECT_TRUE(hlaseni.contains(QStringLiteral("složka"))) << hlaseni.toStdString();
  EXPECT_FALSE(d.Zapis(Vzor(2)));
  EXPECT_TRUE(d.NoveHlaseni().isEmpty()) << "the same fault is reported once";
  EXPECT_EQ(d.Cekajici(), 2);

  ASSERT_TRUE(QDir().rmdir(Cesta()));
  // Once the folder is gone, both waiting records are written, in the order they were made.
  ASSERT_TRUE(d.DopisCekajici()) << d.Problem().toStdString();
  EXPECT_EQ(d.Cekajici(), 0);
  const auto r = Precti();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].uhozy, Vzor(1).uhozy);
  EXPECT_EQ(r[1].uhozy, Vzor(2).uhozy);
}

TEST_F(DenikTest, JournalOfANewerProgramIsLeftAloneAndRecordsWait) {
  { Denik(Cesta()).Zapis(Vzor(1)); }
  // Stamps the file with a schema version one newer than this program knows.
  Dotaz(QStringLiteral("PRAGMA user_version=%1").arg(Denik::VerzeSchematu() + 1));
  Denik d(Cesta());
  EXPECT_FALSE(d.Zapis(Vzor(2)));
  EXPECT_EQ(d.Cekajici(), 1);
  EXPECT_TRUE(d.NoveHlaseni().contains(QStringLiteral("novější verze")));
  // Nothing is moved aside, and the one record stays in the file.
  EXPECT_TRUE(d.OdlozenySoubor().isEmpty());
  EXPECT_EQ(Dotaz(QStringLiteral("SELECT count(*) FROM texty")).toInt(), 1);
}

// Permissions do not stop root: the check runs in a child that has become
// nobody, its verdict in the exit code.
TEST_F(DenikTest, NoPermissionKeepsRecordsAndNamesTheReason) {
  const QString slozka = dir_.path() + QStringLiteral("/zamcena");
  ASSERT_TRUE(QDir().mkdir(slozka));
  // Everyone can read and enter the folder, but nobody can write in it, so the journal cannot be
  // created there. The parent is opened to others so that the child can reach the folder.
  QFile::setPermissions(slozka, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::ExeOther | QFile::ReadOther);
  const QString cesta = slozka + QStringLiteral("/journal.sqlite");
  const pid_t pid = fork();
  if (pid == 0) {
    // Root is not held back by permissions, so the child takes uid 65534. _exit ends the child
    // without running exit handlers or flushing the stdio buffers it shares with the parent.
    if (geteuid() == 0 && setuid(65534) != 0) _exit(10);
    int kod = 0;
    {
      Denik d(cesta);
      if (d.Zapis(Vzor(1)))
        kod = 1;
      else if (d.Cekajici() != 1)
        kod = 2;
      else if (!d.NoveHlaseni().contains(QStringLiteral("oprávnění")))
        kod = 3;
    }
    _exit(kod);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: record lost, 3: no reason given, 10: cannot become nobody";
  // Owner write is restored so the temporary folder can be removed.
  QFile::setPermissions(slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A small full filesystem: only root can mount one.
TEST_F(DenikTest, FullDiskKeepsRecordsUntilThereIsRoom) {
  const QString mnt = dir_.path() + QStringLiteral("/maly");
  ASSERT_TRUE(QDir().mkdir(mnt));
  // Mounting a 2 MB tmpfs needs root; anywhere else the test is skipped.
  if (geteuid() != 0 || mount("tmpfs", mnt.toLocal8Bit().constData(), "tmpfs", 0, "size=2m") != 0)
    GTEST_SKIP() << "no small filesystem can be mounted here";
  const QString cesta = mnt + QStringLiteral("/journal.sqlite");
  const QString vypln = mnt + QStringLiteral("/vypln");
  {
    Denik d(cesta);
    ASSERT_TRUE(d.Zapis(Vzor(0)));
    QFile f(vypln);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray blok(4096, 'x');
    // Fills the filesystem until a write or a flush comes up short.
    while (f.write(blok) == blok.size() && f.flush()) {
    }
    f.close();
    int nezapsano = 0;
    // Counts the failed writes among 40 more records; for lack of room, some must fail.
    for (int i = 1; i <= 40; ++i) nezapsano += d.Zapis(Vzor(i)) ? 0 : 1;
    EXPECT_GT(nezapsano, 0);
    EXPECT_GT(d.Cekajici(), 0);
    EXPECT_TRUE(d.NoveHlaseni().contains(QStringLiteral("místo"))) << d.Problem().toStdString();
    ASSERT_TRUE(QFile::remove(vypln));
    // Removing the filler frees room, so every waiting record goes in.
    EXPECT_TRUE(d.DopisCekajici()) << d.Problem().toStdString();
    EXPECT_EQ(d.Cekajici(), 0);
  }
  {
    Denik d(cesta);
    // 41 records: the first one and the 40 later ones, none lost and none written twice.
    EXPECT_EQ(d.Zaznamy().size(), 41u);
  }
  umount(mnt.toLocal8Bit().constData());
}

// Another copy of the program holds the write lock.
TEST_F(DenikTest, RecordWaitsWhileAnotherCopyHoldsTheLock) {
  { ASSERT_TRUE(Denik(Cesta()).Zapis(Vzor(0))); }
  QSqlDatabase druhy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("druhy"));
  druhy.setDatabaseName(Cesta());
  ASSERT_TRUE(druhy.open());
  {
    QSqlQuery q(druhy);
    // BEGIN IMMEDIATE takes the write lock at once; the DELETE changes no row.
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM texty WHERE 0")));

    Denik d(Cesta());
    // A short lock wait, so the write gives up instead of lasting until the commit below.
    d.NastavCekaniNaZamek(50);
    EXPECT_FALSE(d.Zapis(Vzor(1)));
    EXPECT_EQ(d.Cekajici(), 1);
    EXPECT_TRUE(d.NoveHlaseni().contains(QStringLiteral("jiná kopie")));

    // The other copy finishes its own record; then both are kept.
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO texty SELECT NULL, kdy, druh, lekce, qwertz, soubor, uhozy, "
                              "spravne, chyby, doba_ms, uhozu_v_textu, rychlost_zdanliva, "
                              "rychlost_absolutni, rychlost_min, rychlost_prumer, rychlost_max, "
                              "rychlost_abs_prumer, frekvence_chyb, stupen_chyb, stupen_rychlosti, "
                              "pokracovat, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL FROM texty")));
    ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
    EXPECT_TRUE(d.Zapis(Vzor(2))) << d.Problem().toStdString();
  }
  // The connection is closed, its handle emptied, and only then removed, so removeDatabase finds
  // no handle still in use.
  druhy.close();
  druhy = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("druhy"));
  EXPECT_EQ(Precti().size(), 4u);
}

// With the usual wait a write started while the other copy holds the lock
// goes in once the lock is free.
TEST_F(DenikTest, WriteStartedUnderLockGoesInWhenItIsReleased) {
  { ASSERT_TRUE(Denik(Cesta()).Zapis(Vzor(0))); }
  QSqlDatabase druhy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("druhy"));
  druhy.setDatabaseName(Cesta());
  ASSERT_TRUE(druhy.open());
  QSqlQuery q(druhy);
  ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
  std::atomic<bool> zacal{false};
  std::atomic<bool> zapsal{false};
  std::thread pisar([&] {
    Denik d(Cesta());
    // A long lock wait, so the writer outlasts the lock held here.
    d.NastavCekaniNaZamek(20000);
    // Set just before Zapis, so the main thread commits only once the writer's Denik exists and is
    // about to write.
    zacal = true;
    zapsal = d.Zapis(Vzor(1));
  });
  while (!zacal) std::this_thread::yield();
  ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
  pisar.join();
  EXPECT_TRUE(zapsal);
  // The query is released before its connection is closed and removed.
  q = QSqlQuery();
  druhy.close();
  druhy = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("druhy"));
  // Vzor(0) and the thread's record.
  EXPECT_EQ(Precti().size(), 2u);
}

}  // namespace
