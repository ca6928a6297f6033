// The class journal's pieces that need no server: the [Trida] section and
// the local journal's ids and sent marks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/journal/Denik.h"
#include "core/platform/IniFile.h"
#include "core/trida/NastaveniTridy.h"
#include "core/trida/NeodeslaneZaznamy.h"
#include "core/trida/PrehledTridy.h"

namespace {

// Writes the bytes exactly as given and returns the path. A failed open only fails the test; the
// path is still returned. The QFile closes when the function returns, so the bytes are on disk
// before the caller reads them.
std::string Soubor(const QTemporaryDir& dir, const char* jmeno, const QByteArray& obsah) {
  const QString cesta = dir.filePath(QLatin1String(jmeno));
  QFile f(cesta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(obsah);
  return cesta.toStdString();
}

// Each case pairs a file body with the fields expected after reading it. An empty chyba means no
// error is expected. Otherwise chyba is a fragment the error text must contain.
TEST(NastaveniTridyTest, SectionReadsIntoConnectionSettings) {
  QTemporaryDir dir;
  struct Pripad {
    QByteArray ini;
    bool zapnuto;
    QString host, port, databaze, sluzba, sslmode, chyba;
  };
  // Without a [Trida] section the class is off, and sslmode still reads "prefer". The lower-case
  // [trida] case shows that section and key names match in any case, and that the SslMode value is
  // lowercased. Without Databaze the name "tastovka" is used. A bad SslMode, a non-numeric Port, a
  // Port above 65535, or a Host holding ';' each keep the raw value but give an error naming that
  // key.
  const std::vector<Pripad> pripady = {
      {"[Okno]\r\nX=1\r\n", false, {}, {}, {}, {}, "prefer", {}},
      {"[Trida]\r\nHost=skola.example\r\nPort=5433\r\nDatabaze=trida7\r\n",
       true,
       "skola.example",
       "5433",
       "trida7",
       {},
       "prefer",
       {}},
      {"[trida]\r\nsluzba=ucebna\r\nSslMode=Verify-Full\r\n", true, {}, {}, {}, "ucebna", "verify-full", {}},
      {"[Trida]\r\nHost=/run/postgresql\r\n", true, "/run/postgresql", {}, "tastovka", {}, "prefer", {}},
      {"[Trida]\r\nHost=x\r\nSslMode=nikdy\r\n", true, "x", {}, "tastovka", {}, "nikdy", "SslMode=nikdy"},
      {"[Trida]\r\nHost=x\r\nPort=pět\r\n", true, "x", "pět", "tastovka", {}, "prefer", "Port=pět"},
      {"[Trida]\r\nHost=x\r\nPort=70000\r\n", true, "x", "70000", "tastovka", {}, "prefer", "Port=70000"},
      {"[Trida]\r\nHost=x;sslmode=disable\r\n", true, "x;sslmode=disable", {}, "tastovka", {}, "prefer", "Host"},
  };
  for (const Pripad& p : pripady) {
    // The settings file is Windows-1250.
    QByteArray ini = p.ini;
    // The expected port stays the UTF-8 QString "pět". This case therefore shows that the single
    // byte written here is decoded back to the same text.
    ini.replace("pět",
                "p\xec"
                "t");
    // Every case rewrites the same t.ini, so no earlier case can leak into a later one.
    const NastaveniTridy n = NactiNastaveniTridy(IniFile(Soubor(dir, "t.ini", ini)));
    SCOPED_TRACE(p.ini.toStdString());
    EXPECT_EQ(n.Zapnuto(), p.zapnuto);
    EXPECT_EQ(n.host, p.host);
    EXPECT_EQ(n.port, p.port);
    // The database is checked only when the class is on; a disabled setting has no default to
    // compare.
    if (p.zapnuto) {
      EXPECT_EQ(n.databaze, p.databaze);
    }
    EXPECT_EQ(n.sluzba, p.sluzba);
    EXPECT_EQ(n.sslmode, p.sslmode);
    // Both directions are checked here: an error appears exactly when one is expected. The
    // contains check below passes trivially for an empty fragment, so it only bites when a
    // fragment is given.
    EXPECT_EQ(n.chyba.isEmpty(), p.chyba.isEmpty()) << n.chyba.toStdString();
    EXPECT_TRUE(n.chyba.contains(p.chyba)) << n.chyba.toStdString();
  }
}

// The user's own section wins, even one that turns the class off; without
// one the computer's file counts.
TEST(NastaveniTridyTest, SystemFileServesWhenTheUserHasNoSection) {
  // The second argument names the computer-wide file. It is consulted only when the user's file
  // has no [Trida] section.
  QTemporaryDir dir;
  const std::string system = Soubor(dir, "system.ini", "[Trida]\nHost=server.skola\n");
  EXPECT_EQ(NactiNastaveniTridy(IniFile(Soubor(dir, "a.ini", "[Okno]\nX=1\n")), system).host,
            QStringLiteral("server.skola"));
  // An empty Host in the user's own section still counts as that user's choice. It turns the class
  // off instead of falling back to server.skola.
  EXPECT_FALSE(NactiNastaveniTridy(IniFile(Soubor(dir, "b.ini", "[Trida]\nHost=\n")), system).Zapnuto());
  EXPECT_EQ(NactiNastaveniTridy(IniFile(Soubor(dir, "c.ini", "[Trida]\nHost=doma\n")), system).host,
            QStringLiteral("doma"));
  // An empty user file and a system file that does not exist give a disabled setting rather than
  // an error.
  EXPECT_FALSE(
      NactiNastaveniTridy(IniFile(Soubor(dir, "d.ini", "")), dir.filePath("chybi.ini").toStdString()).Zapnuto());
}

// Values are single-quoted, and inside them a quote becomes \' and a backslash becomes \\. For
// example, it's\root becomes it\'s\\root. connect_timeout=3 always leads, and the host does not
// appear in this string.
TEST(NastaveniTridyTest, ConnectOptionsQuoteValuesForLibpq) {
  NastaveniTridy n;
  n.host = QStringLiteral("h");
  n.sslmode = QStringLiteral("verify-full");
  n.sslrootcert = QStringLiteral("/etc/ssl/moje certy/it's\\root.crt");
  n.sluzba = QStringLiteral("ucebna 2");
  EXPECT_EQ(n.ConnectOptions(), QStringLiteral("connect_timeout=3;sslmode='verify-full';sslrootcert='/etc/ssl/moje "
                                               "certy/it\\'s\\\\root.crt';service='ucebna 2'"));
}

// A journal written before texts had ids: each gets one of its own.
TEST(NeodeslaneZaznamyTest, OlderJournalGivesEveryTextADistinctIdAndNoneIsSent) {
  // Builds a journal in the older layout (user_version 1): three texts and no uid, zak or odeslano
  // columns. Text 2 also gets a per-character error row.
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("journal.sqlite"));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stary"));
    db.setDatabaseName(soubor);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE texty(id INTEGER PRIMARY KEY, kdy TEXT NOT NULL, druh TEXT NOT NULL, lekce INTEGER NOT NULL,"
        " qwertz INTEGER NOT NULL, soubor TEXT NOT NULL, uhozy INTEGER NOT NULL, spravne INTEGER NOT NULL,"
        " chyby INTEGER NOT NULL, doba_ms INTEGER NOT NULL, uhozu_v_textu INTEGER NOT NULL,"
        " rychlost_zdanliva INTEGER NOT NULL, rychlost_absolutni INTEGER NOT NULL, rychlost_min INTEGER NOT NULL,"
        " rychlost_prumer INTEGER NOT NULL, rychlost_max INTEGER NOT NULL, rychlost_abs_prumer INTEGER NOT NULL,"
        " frekvence_chyb INTEGER NOT NULL, stupen_chyb INTEGER NOT NULL, stupen_rychlosti INTEGER NOT NULL,"
        " pokracovat INTEGER NOT NULL, zkouska_hrube INTEGER, zkouska_ciste INTEGER,"
        " zkouska_cistych_za_minutu INTEGER, zkouska_znamka INTEGER, zkouska_uroven TEXT)")));
    ASSERT_TRUE(q.exec(
        QStringLiteral("CREATE TABLE chyby_znaku(text_id INTEGER NOT NULL REFERENCES texty(id) ON DELETE CASCADE,"
                       " znak INTEGER NOT NULL, pocet INTEGER NOT NULL, PRIMARY KEY (text_id, znak)) WITHOUT ROWID")));
    for (int i = 1; i <= 3; ++i)
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO texty VALUES (%1, '2026-01-0%1T10:00:00.000Z', 'lekce', %1, 1,"
                                        " '', 100, 90, 10, 60000, 100, 100, 90, 80, 90, 100, 90, 100, 3, 3, 0,"
                                        " NULL, NULL, NULL, NULL, NULL)")
                             .arg(i)));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO chyby_znaku VALUES (2, 97, 4)")));
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version=1")));
  }
  // The block has closed the connection's handle, so the connection can be removed before Denik
  // opens the same file.
  QSqlDatabase::removeDatabase(QStringLiteral("stary"));

  // Opening the old file upgrades its layout. The read-back below proves all three rows survived.
  Denik denik(soubor);
  const std::vector<ZaznamTextu> vse = denik.Zaznamy();
  ASSERT_EQ(vse.size(), 3u) << denik.Problem().toStdString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("novy"));
    db.setDatabaseName(soubor);
    ASSERT_TRUE(db.open());
    // Nobody was signed in when these were typed: no pupil may take them.
    EXPECT_TRUE(NeodeslaneZaznamy(db, QStringLiteral("a"), 10).empty());
    EXPECT_EQ(PocetNeodeslanych(db, QStringLiteral("a")), 0);
    QSqlQuery q(db);
    // Each upgraded row must get a 32-character uid, a NULL pupil and a not-sent mark, and the
    // three uids must differ.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT uid, zak IS NULL, odeslano FROM texty ORDER BY id")));
    QSet<QString> uids;
    while (q.next()) {
      EXPECT_EQ(q.value(0).toString().size(), 32);
      EXPECT_TRUE(q.value(1).toBool());
      EXPECT_EQ(q.value(2).toInt(), 0);
      uids.insert(q.value(0).toString());
    }
    EXPECT_EQ(uids.size(), 3);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("novy"));
}

// Every new text gets an id, written one at a time or many at once; marked
// ones are not offered again, the rest come oldest first.
TEST(NeodeslaneZaznamyTest, NewTextsGetIdsAndMarkedOnesAreNotOfferedAgain) {
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("journal.sqlite"));
  Denik denik(soubor);
  denik.NastavPisatele(QStringLiteral("a"));
  ZaznamTextu z;
  z.kdy = QDateTime(QDate(2026, 2, 1), QTime(9, 0), Qt::UTC);
  // One error entry per text lets the test check that these entries travel with the offered
  // record.
  z.chybyZnaku = {{0xE8, 2}};
  for (int i = 0; i < 3; ++i) {
    z.uhozy = i;
    ASSERT_TRUE(denik.Zapis(z));
  }
  // Two more texts are written in one call, so ids are checked for batch writes as well as single
  // ones.
  std::vector<ZaznamTextu> dalsi(2, z);
  dalsi[0].uhozy = 3;
  dalsi[1].uhozy = 4;
  ASSERT_TRUE(denik.ZapisVse(dalsi));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sync"));
    db.setDatabaseName(soubor);
    ASSERT_TRUE(db.open());
    auto vse = NeodeslaneZaznamy(db, QStringLiteral("a"), 100);
    ASSERT_EQ(vse.size(), 5u);
    QSet<QString> uids;
    for (const auto& o : vse) uids.insert(o.uid);
    EXPECT_EQ(uids.size(), 5);
    EXPECT_FALSE(uids.contains(QString()));

    // Marks the first and third offered texts as sent, leaving three waiting.
    ASSERT_TRUE(OznacOdeslane(db, {vse[0], vse[2]}));
    EXPECT_EQ(PocetNeodeslanych(db, QStringLiteral("a")), 3);
    // With a limit of 2, the two oldest remaining texts are vse[1] and vse[3], the second of which
    // has uhozy 3; vse[4] is cut off.
    const auto zbytek = NeodeslaneZaznamy(db, QStringLiteral("a"), 2);
    ASSERT_EQ(zbytek.size(), 2u);
    EXPECT_EQ(zbytek[0].uid, vse[1].uid);
    EXPECT_EQ(zbytek[1].uid, vse[3].uid);
    EXPECT_EQ(zbytek[1].zaznam.uhozy, 3);
    EXPECT_EQ(zbytek[1].zaznam.chybyZnaku.size(), 1u);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("sync"));
}

// Each text keeps who typed it, a waiting one too: it goes to the server
// under that pupil only, and one typed alone under nobody.
TEST(NeodeslaneZaznamyTest, ATextIsOfferedOnlyForThePupilWhoTypedIt) {
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("journal.sqlite"));
  // Seven texts are written: two with no pupil, one under a, three under b (one single write and
  // two in a batch), and one after the pupil is cleared.
  const QString a = QStringLiteral("a"), b = QStringLiteral("b");
  {
    Denik denik(soubor);
    ZaznamTextu z;
    z.kdy = QDateTime(QDate(2026, 2, 1), QTime(9, 0), Qt::UTC);
    const auto zapis = [&](int uhozy) {
      z.uhozy = uhozy;
      return denik.Zapis(z);
    };
    ASSERT_TRUE(zapis(1));  // alone
    ASSERT_TRUE(zapis(2));
    denik.NastavPisatele(a);
    ASSERT_TRUE(zapis(3));
    denik.NastavPisatele(b);
    ASSERT_TRUE(zapis(4));
    ASSERT_TRUE(denik.ZapisVse({z, z}));
    denik.NastavPisatele(QString());
    ASSERT_TRUE(zapis(5));
    EXPECT_EQ(denik.Zaznamy().size(), 7u);
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kdo"));
  db.setDatabaseName(soubor);
  ASSERT_TRUE(db.open());
  const auto uhozy = [&](const QString& zak) {
    std::vector<int> r;
    for (const auto& o : NeodeslaneZaznamy(db, zak, 100)) r.push_back(o.zaznam.uhozy);
    return r;
  };
  EXPECT_EQ(uhozy(a), std::vector<int>({3}));
  EXPECT_EQ(uhozy(b), std::vector<int>({4, 4, 4}));
  // Texts typed with no pupil are never offered, even when the empty name is asked for.
  EXPECT_TRUE(uhozy(QString()).empty());
  // Pupil names match case-sensitively: "A" does not get a's text.
  EXPECT_TRUE(uhozy(QStringLiteral("A")).empty());
  EXPECT_EQ(PocetNeodeslanych(db, a), 1);
  EXPECT_EQ(PocetNeodeslanych(db, b), 3);
  EXPECT_EQ(PocetNeodeslanych(db, QString()), 0);
  // The handle is dropped first so the connection is no longer in use when it is removed.
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("kdo"));
}

// A text that could not be written at once keeps the pupil it was typed
// under, even when another signs in before it goes in.
TEST(NeodeslaneZaznamyTest, AWaitingTextKeepsItsPupil) {
  QTemporaryDir dir;
  const QString soubor = dir.filePath(QStringLiteral("journal.sqlite"));
  // A folder at the journal's path makes the write fail, so the text is held waiting under pupil
  // a.
  ASSERT_TRUE(QDir().mkpath(soubor));  // a folder in the journal's place
  Denik denik(soubor);
  denik.NastavPisatele(QStringLiteral("a"));
  ZaznamTextu z;
  z.kdy = QDateTime(QDate(2026, 2, 1), QTime(9, 0), Qt::UTC);
  EXPECT_FALSE(denik.Zapis(z));
  // Switching to b before the retry checks that the waiting text keeps the pupil it was typed
  // under.
  denik.NastavPisatele(QStringLiteral("b"));
  ASSERT_TRUE(QDir(soubor).removeRecursively());
  // The folder is gone by now, so the held text can be written.
  ASSERT_TRUE(denik.DopisCekajici()) << denik.Problem().toStdString();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ceka"));
  db.setDatabaseName(soubor);
  ASSERT_TRUE(db.open());
  EXPECT_EQ(PocetNeodeslanych(db, QStringLiteral("a")), 1);
  EXPECT_EQ(PocetNeodeslanych(db, QStringLiteral("b")), 0);
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("ceka"));
}

// Fields are separated by semicolons. A field holding a quote or semicolon is wrapped in quotes,
// with inner quotes doubled. A leading = or - gets an apostrophe in front of it, so a spreadsheet
// reads it as text. Each line ends in CRLF, and the pupil's row follows the header line.
TEST(TridaCsvTest, FieldsAreQuotedAndFormulaeDefused) {
  RadekTridy r;
  r.zak = QStringLiteral("=HYPERLINK(\"x\";\"y\")");
  r.nejslabsiZnaky = QStringLiteral("-;\"");
  const QString csv = QString::fromUtf8(TridaDoCsv({r}));
  EXPECT_TRUE(csv.endsWith(QStringLiteral("\r\n\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\";0;0;;;0;\"'-;\"\"\";;;;\r\n")))
      << csv.toStdString();
}

}  // namespace
