/*
 * Tests the settings layer. It covers the hexadecimal MsMem list and saving and reading the typing
 * statistics, which leave out the line in progress. It also covers the font, window and lesson
 * sections with their defaults, limits and fallbacks, and the choice of what to load at start.
 * Further tests check where the settings file is read and saved, and whether a folder may be
 * trusted or written. The fixture writes each settings text to one temporary file and reads back
 * the raw saved bytes. A manual clock fixed at 4242 makes the stamp set on reading predictable.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/display/WindowBounds.h"
#include "core/platform/IniFile.h"
#include "core/platform/Tick.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/WorkState.h"

namespace {

class WorkStateTest : public ::testing::Test {
 protected:
  // Every call names the same file, so each With overwrites it and Saved rereads it.
  std::string Path() const { return dir_.filePath(QStringLiteral("t.ini")).toStdString(); }
  // A settings file with the given text, opened.
  IniFile With(const std::string& text) {
    // The temporary stream is flushed and closed at the end of this statement, before IniFile
    // opens the path. Binary mode keeps the given line ends.
    std::ofstream(Path(), std::ios::binary) << text;
    return IniFile(Path());
  }
  std::string Saved(IniFile& ini) {
    // The file is written first, then read back untranslated, so the CRLF line ends written by
    // Save are part of the expected text.
    ini.Save();
    std::ifstream in(Path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The folder and its t.ini are removed when the fixture is destroyed.
  QTemporaryDir dir_;
  // For the whole test the tick reads 4242, which NactiStatistiku stores in TickPosledni.
  tick::ManualClockScope clock_{4242};
};

// Only the first MsMemPocet entries are copied, so unused slots never affect a comparison.
std::vector<int32_t> Mem(const TTypingStats& s) { return std::vector<int32_t>(s.MsMem, s.MsMem + s.MsMemPocet); }

}  // namespace

TEST(MsMemTest, ReadsEntriesUpToTheFirstBadOne) {
  struct Case {
    const char* text;
    std::vector<int32_t> expect;
  } cases[] = {
      {"1f4,2a3,c8,", {500, 675, 200}},
      {"1f4,2a3,c8", {500, 675}},  // the last entry has no comma
      {"1f4,zz,c8,", {500}},
      {"", {}},
      {",1f4,", {}},
      {"0x1F4,-1,", {500, -1}},  // what the C library's %x takes
      {"12ab,", {0x12ab}},
      {"1fzz,c8,", {0x1f, 0xc8}},  // the number stops at the first non-digit; the entry at its comma
  };
  // The array is zeroed for each case and only the n entries reported are compared.
  for (const Case& c : cases) {
    int32_t mem[32] = {};
    const int32_t n = NactiMsMem(c.text, mem);
    EXPECT_EQ(std::vector<int32_t>(mem, mem + n), c.expect) << c.text;
  }
  // Forty entries are more than the 32 slots, so reading stops at 32. The last entry kept is the
  // text "32", which as hexadecimal is 50.
  std::string forty;
  for (int i = 1; i <= 40; ++i) forty += std::to_string(i) + ",";
  int32_t mem[32] = {};
  ASSERT_EQ(NactiMsMem(forty, mem), 32);
  EXPECT_EQ(mem[31], 0x32);  // "32" read as hexadecimal
}

TEST_F(WorkStateTest, StatisticsAreSavedWithoutTheLineInProgress) {
  TTypingStats s{};
  s.ChCelkem = 15;
  s.ChRadek = 3;
  s.MsCelkem = 190000;
  s.MsRadek = 6750;
  s.UhozyCelkem = 860;
  s.UhozyRadek = 15;
  s.UhozyOK = 842;
  s.UhozyOKRadek = 12;
  s.MsMem[0] = 500;
  s.MsMem[1] = 675;
  s.MsMem[2] = 200;
  s.MsMemPocet = 3;
  IniFile ini = With("");
  UlozStatistiku(s, &ini);
  // The saved totals leave out the line in progress: 15 − 3 = 12, 190000 − 6750 = 183250, 860 − 15
  // = 845, 842 − 12 = 830. MsMem goes out as hexadecimal with a comma after each entry.
  EXPECT_EQ(
      Saved(ini),
      "[Statistika]\r\nChCelkem=12\r\nMsCelkem=183250\r\nUhozyCelkem=845\r\nUhozyOK=830\r\nMsMem=1f4,2a3,c8,\r\n");

  TTypingStats r{};
  // These are preset to non-zero values to show that reading resets the per-line count and the
  // peak speed to 0.
  r.ChRadek = 9;
  r.RychlostMax = 99;
  NactiStatistiku(r, &ini);
  EXPECT_EQ(r.ChCelkem, 12);
  EXPECT_EQ(r.MsCelkem, 183250);
  EXPECT_EQ(r.UhozyCelkem, 845);
  EXPECT_EQ(r.UhozyOK, 830);
  EXPECT_EQ(Mem(r), (std::vector<int32_t>{500, 675, 200}));
  EXPECT_EQ(r.ChRadek, 0);
  EXPECT_EQ(r.RychlostMax, 0);
  EXPECT_EQ(r.TickPosledni, 4242u);
}

TEST_F(WorkStateTest, StatisticsReadDefaultsAndCorrections) {
  TTypingStats r{};
  IniFile empty = With("");
  NactiStatistiku(r, &empty);
  // With no [Statistika] section every total and the MsMem count read as 0.
  EXPECT_EQ(r.ChCelkem + r.MsCelkem + r.UhozyCelkem + r.UhozyOK + r.MsMemPocet, 0);

  // -5 reads as 0, 0x10 as 16 and "abc" as 0. In "a,b" only a (10) is kept, because b has no comma
  // after it.
  IniFile bad = With("[Statistika]\nChCelkem=-5\nMsCelkem=0x10\nUhozyCelkem=abc\nUhozyOK=7\nMsMem=a,b\n");
  NactiStatistiku(r, &bad);
  EXPECT_EQ(r.ChCelkem, 0);
  EXPECT_EQ(r.MsCelkem, 16);
  EXPECT_EQ(r.UhozyCelkem, 0);
  EXPECT_EQ(r.UhozyOK, 7);
  EXPECT_EQ(Mem(r), (std::vector<int32_t>{10}));

  // Without a settings file nothing changes.
  r.ChCelkem = 3;
  // A null settings file is accepted by both calls and leaves the record untouched.
  NactiStatistiku(r, nullptr);
  UlozStatistiku(r, nullptr);
  EXPECT_EQ(r.ChCelkem, 3);
}

TEST_F(WorkStateTest, FontReadsWithFallbacksAndWritesInOrder) {
  // Only this family counts as installed, so any other stored name falls back to Courier New.
  const auto installed = [](const QString& n) { return n == QStringLiteral("DejaVu Sans Mono"); };
  // With no file at all the result is the default-constructed record.
  EXPECT_EQ(CtiFont(nullptr, installed), TFontZaznam{});
  IniFile none = With("");
  EXPECT_EQ(CtiFont(&none, installed), (TFontZaznam{QStringLiteral("Courier New"), 12, false, false}));

  // A size of 0 or an unreadable size falls back to 12, and 5000 is held at NejvetsiVelikostFontu.
  // Any non-zero Bold reads as true. An empty or uninstalled name falls back to Courier New.
  struct Case {
    const char* section;
    TFontZaznam expect;
  } cases[] = {
      {"Name=DejaVu Sans Mono\nSize=14\nBold=1\nItalic=0\n", {QStringLiteral("DejaVu Sans Mono"), 14, true, false}},
      {"Name=Gone Mono\nSize=20\nBold=0\nItalic=1\n", {QStringLiteral("Courier New"), 20, false, true}},
      {"Size=0\n", {QStringLiteral("Courier New"), 12, false, false}},
      {"Size=5000\nBold=7\n", {QStringLiteral("Courier New"), NejvetsiVelikostFontu, true, false}},
      {"Name=\nSize=x\n", {QStringLiteral("Courier New"), 12, false, false}},
  };
  for (const Case& c : cases) {
    IniFile ini = With(std::string("[Font]\n") + c.section);
    EXPECT_EQ(CtiFont(&ini, installed), c.expect) << c.section;
  }

  IniFile out = With("");
  ZapisFont({QStringLiteral("Noto Mono"), 11, false, true}, &out);
  // The keys come out in the order Name, Size, Bold, Italic, with CRLF line ends.
  EXPECT_EQ(Saved(out), "[Font]\r\nName=Noto Mono\r\nSize=11\r\nBold=0\r\nItalic=1\r\n");
}

TEST_F(WorkStateTest, WindowBoundsRoundTripAndDefaultToACentredFirstStart) {
  // With no file the position is -1, -1, which OpravMezeOkna treats as missing and centres.
  EXPECT_EQ(CtiOkno(nullptr), QRect(-1, -1, 800, 600));
  IniFile ini = With("");
  ZapisOkno(QRect(30, 40, 700, 500), &ini);
  EXPECT_EQ(Saved(ini), "[Window]\r\nLeft=30\r\nTop=40\r\nWidth=700\r\nHeight=500\r\n");
  EXPECT_EQ(CtiOkno(&ini), QRect(30, 40, 700, 500));
  const QRect d = CtiOkno(nullptr);
  // Centred on 1280×1024: (1280 − 800) / 2 = 240 and (1024 − 600) / 2 = 212.
  EXPECT_EQ(OpravMezeOkna(d.x(), d.y(), d.width(), d.height(), QRect(0, 0, 1280, 1024)), QRect(240, 212, 800, 600));
}

TEST_F(WorkStateTest, PositionReadsWithDefaultsAndWritesInOrder) {
  const TPozice d = CtiPozici(nullptr);
  EXPECT_EQ(d.Cislo, 0);
  EXPECT_EQ(d.CisloAkt, 1);
  EXPECT_EQ(d.CisloRadku, 1);
  EXPECT_TRUE(d.QWERTZ);
  EXPECT_TRUE(d.UzivSoubor.isEmpty());

  // QWERTZ=7 reads as true and CisloAkt keeps -1. The unreadable CisloRadku falls back to 1, and
  // the UTF-8 path with a space comes back whole.
  IniFile ini = With("[Lekce]\nQWERTZ=7\nCisloAkt=-1\nUzivSoubor=/home/žák/můj text.txt\nCisloRadku=x\n");
  const TPozice p = CtiPozici(&ini);
  EXPECT_TRUE(p.QWERTZ);
  EXPECT_EQ(p.CisloAkt, -1);
  EXPECT_EQ(p.CisloRadku, 1);
  EXPECT_EQ(p.UzivSoubor, QString::fromUtf8("/home/žák/můj text.txt"));

  IniFile out = With("");
  // The values land in Cislo, CisloAkt, UzivSoubor, CisloRadku, QWERTZ and NapsanaLekce, matching
  // the saved key order. The path is written as UTF-8 bytes.
  ZapisPozici({12, -1, QString::fromUtf8("/tmp/můj.txt"), 5, false, 9}, &out);
  EXPECT_EQ(Saved(out),
            "[Lekce]\r\nCislo=12\r\nCisloAkt=-1\r\nUzivSoubor=/tmp/m\xc5\xaf"
            "j.txt\r\nCisloRadku=5\r\nQWERTZ=0\r\nNapsanaLekce=9\r\n");
  // A name with a line break would add lines of its own to the file.
  IniFile odd = With("");
  ZapisPozici({0, -1, QStringLiteral("/tmp/a\n[Options]\nCloseQuery=0"), 1, true}, &odd);
  EXPECT_EQ(CtiPozici(&odd).UzivSoubor, QString());
  EXPECT_FALSE(odd.SectionExists("Options"));
}

// A path is kept byte for byte, blanks at its ends too; a value written
// before paths were quoted reads as it did.
TEST_F(WorkStateTest, OwnFilePathKeepsEveryByte) {
  // The names cover blanks at either end, a tab, embedded quotes and a lone quote, each of which
  // must come back unchanged.
  for (const char* name :
       {"/home/žák/z text.txt ", " /začátek.txt", "/tab\t", "\"uvozovky\".txt", "/a \"b\"", "/plain.txt", "\""}) {
    SCOPED_TRACE(name);
    IniFile out = With("");
    ZapisPozici({0, -1, QString::fromUtf8(name), 4, true}, &out);
    // Saving and then reading through a fresh IniFile checks what is on disk, not what the object
    // holds.
    out.Save();
    const IniFile in(Path());
    EXPECT_EQ(CtiPozici(&in).UzivSoubor, QString::fromUtf8(name));
  }
  // An unquoted old value has the blanks around it dropped.
  IniFile old = With("[Lekce]\nUzivSoubor=  /home/žák/starý.txt  \n");
  EXPECT_EQ(CtiPozici(&old).UzivSoubor, QString::fromUtf8("/home/žák/starý.txt"));
}

// Values no run could have saved are held where the counting on top of them
// and the window's edges cannot overflow.
TEST_F(WorkStateTest, HugeCountersAndBoundsAreHeldInRange) {
  TTypingStats r{};
  // Each total sits at INT32_MAX. It must read as positive but lowered enough that adding a
  // billion still fits in 32 bits.
  IniFile huge =
      With("[Statistika]\nChCelkem=2147483647\nMsCelkem=2147483647\nUhozyCelkem=2147483647\nUhozyOK=2147483647\n");
  NactiStatistiku(r, &huge);
  for (const int32_t total : {r.ChCelkem, r.MsCelkem, r.UhozyCelkem, r.UhozyOK}) {
    EXPECT_GT(total, 0);
    EXPECT_LE(int64_t{total} + 1'000'000'000, int64_t{INT32_MAX}) << "a text typed on top would overflow";
  }

  const QRect screen(0, 0, 1280, 1024);
  // Edges near the int limits, and a negative height, must give a rectangle whose right and bottom
  // do not wrap, and correcting it must land inside the screen.
  for (const char* window : {"Left=2147483000\nTop=2147483000\nWidth=2147483647\nHeight=2147483647\n",
                             "Left=-2147483648\nTop=-2147483648\nWidth=2147483647\nHeight=-2147483648\n"}) {
    SCOPED_TRACE(window);
    IniFile ini = With(std::string("[Window]\n") + window);
    const QRect r = CtiOkno(&ini);
    // QRect's right is x + width − 1. Both sides are computed in 64 bits, so a wrapped value would
    // show as a mismatch.
    EXPECT_EQ(int64_t{r.right()}, int64_t{r.x()} + r.width() - 1);
    EXPECT_EQ(int64_t{r.bottom()}, int64_t{r.y()} + r.height() - 1);
    EXPECT_TRUE(screen.contains(OpravMezeOkna(r.x(), r.y(), r.width(), r.height(), screen)));
  }
}

// The highest lesson typed: a file from before it was kept has only the
// lesson last opened to go by.
TEST_F(WorkStateTest, TheLessonTypedReadsWithItsFallbackAndLimits) {
  // A missing NapsanaLekce falls back to Cislo (12). -3 becomes 0 and 99 is held at 44. An empty
  // section gives 0.
  const struct {
    const char* lekce;
    int32_t napsana;
  } cases[] = {
      {"Cislo=12\nNapsanaLekce=7\n", 7}, {"Cislo=12\n", 12},        {"Cislo=12\nNapsanaLekce=0\n", 0},
      {"NapsanaLekce=-3\n", 0},          {"NapsanaLekce=99\n", 44}, {"", 0},
  };
  for (const auto& c : cases) {
    IniFile ini = With(std::string("[Lekce]\n") + c.lekce);
    EXPECT_EQ(CtiPozici(&ini).NapsanaLekce, c.napsana) << c.lekce;
  }
}

TEST(PositionRulesTest, WhatIsLoadedAndWhetherTheLineIsResumed) {
  struct Case {
    int32_t akt;
    bool exists;
    // CisloAkt -1 loads the own file only when it exists. 1 and 44 load a lesson whatever the file
    // flag says, while 0, -2 and 45 load nothing.
    CoNacist expect;
  } cases[] = {
      {-1, true, CoNacist::Soubor}, {-1, false, CoNacist::Nic}, {1, true, CoNacist::Lekce},
      {44, false, CoNacist::Lekce}, {45, false, CoNacist::Nic}, {0, true, CoNacist::Nic},
      {-2, true, CoNacist::Nic},
  };
  for (const Case& c : cases) {
    TPozice p;
    p.CisloAkt = c.akt;
    EXPECT_EQ(VyberNacteni(p, c.exists), c.expect) << c.akt << " " << c.exists;
  }
  // As the cases show, resuming needs a line number from 1 up to the line count, so a count of 0
  // never resumes.
  EXPECT_TRUE(LzeNavazat(1, 1));
  EXPECT_TRUE(LzeNavazat(5, 12));
  EXPECT_FALSE(LzeNavazat(13, 12));
  EXPECT_FALSE(LzeNavazat(0, 12));
  EXPECT_FALSE(LzeNavazat(-3, 12));
  EXPECT_FALSE(LzeNavazat(1, 0));
}

// Where the settings are read and saved, for a build folder, a portable
// copy, a read-only copy and an installed one, with and without a file in
// the configuration folder.
TEST(SettingsLocationTest, ReadAndSavedFilesByLayout) {
  // This says whether the configuration-folder file is absent, or older or newer than the file
  // beside the program.
  enum Ini { None, Older, Newer };
  struct Case {
    const char* what;
    bool installed;
    bool besideFile;
    Ini configFile;  // its age against the file beside the program
    bool folderWritable;
    bool fileWritable;
    bool readBeside;
    bool saveBeside;
  };
  const Case cases[] = {
      {"fresh build folder", false, false, None, true, true, true, true},
      {"portable copy with its file", false, true, None, true, true, true, true},
      {"read-only folder, no file", false, false, None, false, false, false, false},
      {"read-only file and folder", false, true, None, false, false, true, false},
      {"read-only file in a writable folder", false, true, None, true, false, true, false},
      {"read-only file, newer copy saved since", false, true, Newer, false, false, false, false},
      {"read-only file newer than the copy", false, true, Older, false, false, true, false},
      {"installed where the user may write", true, false, None, true, true, false, false},
      {"installed, file left from before", true, true, None, true, true, true, false},
      {"installed, configuration newer", true, true, Newer, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("lib/tastovka"));
    const QString configDir = dir.filePath(QStringLiteral("config/Tastovka"));
    const QString beside = dir.filePath(QStringLiteral("lib/tastovka.ini"));
    const QString inConfig = configDir + QStringLiteral("/tastovka.ini");
    QDir(dir.path()).mkpath(QStringLiteral("lib"));
    QDir().mkpath(configDir);
    // make creates an empty file and sets its modification time age seconds back. The beside file
    // is 100 s old, a Newer copy 10 s and an Older one 1000 s.
    const auto make = [](const QString& path, int age) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    };
    // A marker file next to the program stands for the installed layout.
    if (c.installed) make(dir.filePath(QStringLiteral("lib/installed-layout")), 0);
    if (c.besideFile) make(beside, 100);
    if (c.configFile != None) make(inConfig, c.configFile == Newer ? 10 : 1000);
    // Writability is faked: any .ini path takes fileWritable, and every other path takes
    // folderWritable.
    const auto writable = [&](const QString& path) {
      return path.endsWith(".ini") ? c.fileWritable : c.folderWritable;
    };

    // cteni is the file read and zapis the file saved to.
    const MistoNastaveni m = UmisteniNastaveni(program, configDir, writable);
    EXPECT_EQ(m.cteni.toStdString(), (c.readBeside ? beside : inConfig).toStdString());
    EXPECT_EQ(m.zapis.toStdString(), (c.saveBeside ? beside : inConfig).toStdString());
  }
}

// A folder another user owns or may write could hold planted links; the
// user's own one, the superuser's, or one to be made in them, may be used.
// Run as the superuser and, by the suite, once more as an ordinary user.
TEST(SettingsLocationTest, OnlyTheUsersOwnFolderIsTrusted) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const uid_t me = ::geteuid();
  const gid_t mine = ::getegid();
  // Each folder is created, handed to the given owner and group, and set to exactly the given
  // mode.
  const auto folder = [&](const char* name, mode_t mode, uid_t uid, gid_t gid) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(QDir().mkpath(path));
    // chown runs only when ownership must change, which the cases ask for only under the
    // superuser.
    if (uid != me || gid != mine) {
      EXPECT_EQ(::chown(QFile::encodeName(path).constData(), uid, gid), 0);
    }
    // chmod, not QFile::setPermissions: the mode must not be masked.
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
  };
  struct Case {
    QString path;
    bool trusted;
  };
  // A folder still to be made is judged by the ones it would be made in: under the 0755 own2 it is
  // trusted, under the 0777 shared2 it is not. The sticky bit does not make 01777 acceptable.
  std::vector<Case> cases = {
      {folder("own", 0700, me, mine), true},
      {folder("own2", 0755, me, mine) + QStringLiteral("/Tastovka/deeper"), true},
      {folder("shared", 0777, me, mine), false},
      {folder("sticky", 01777, me, mine), false},
      {folder("shared2", 0777, me, mine) + QStringLiteral("/Tastovka"), false},
      {QStringLiteral("/"), true},
  };
  // As the superuser, group write for group 65534 and an owner of 65534 are refused, while group
  // write for root's own group is allowed.
  if (me == 0) {
    cases.push_back({folder("group", 0770, me, 65534), false});
    cases.push_back({folder("others", 0700, 65534, 65534), false});
    cases.push_back({folder("own-group", 0770, me, mine), true});  // the group "root" is root's own
  } else {
    // An ordinary user still trusts /root, as a folder of the superuser's.
    cases.push_back({QStringLiteral("/root"), true});
  }
  for (const Case& c : cases) {
    // An empty optional means trusted; otherwise it holds the reason, printed when the check
    // fails.
    const auto reason = NeduveryhodnaSlozka(c.path);
    EXPECT_EQ(!reason.has_value(), c.trusted)
        << c.path.toStdString() << ": " << reason.value_or(QString()).toStdString();
  }
}

TEST(SettingsLocationTest, AFolderIsWritableOnlyWhenTheSystemSaysSo) {
  QTemporaryDir dir;
  // The existing temporary folder is writable; a missing path inside it is not.
  EXPECT_TRUE(SlozkaZapisovatelna(dir.path()));
  EXPECT_FALSE(SlozkaZapisovatelna(dir.filePath(QStringLiteral("missing"))));
  // /proc refuses new files even to the superuser.
  EXPECT_FALSE(SlozkaZapisovatelna(QStringLiteral("/proc/1")));
  // With the program's folder refusing files, saving moves to tastovka.ini in the given
  // configuration folder.
  EXPECT_EQ(UmisteniNastaveni(QStringLiteral("/proc/1/tastovka"), dir.path(), MistoZapisovatelne).zapis,
            dir.filePath(QStringLiteral("tastovka.ini")));
  const QString ro = dir.filePath(QStringLiteral("ro"));
  QDir(dir.path()).mkdir(QStringLiteral("ro"));
  // This leaves only owner read and execute. The probe's open then shows whether this process can
  // write there anyway.
  QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
  QFile probe(ro + QStringLiteral("/probe"));
  const bool canWriteAnyway = probe.open(QIODevice::WriteOnly);
  EXPECT_EQ(SlozkaZapisovatelna(ro), canWriteAnyway);  // the superuser may write into it
  // Write permission is given back so that the probe file and the folder can be removed with the
  // temporary folder.
  QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
