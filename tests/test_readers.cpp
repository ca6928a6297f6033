/*
 * Tests for the lesson and own-file readers: CtecRadku's cutting of input into pieces with its end
 * flag, the trimming of line ends and the UTF-8 check, then LEKCE loads of lesson files by number
 * and layout and of own files in several encodings. File tests use ReaderSoubory, which points the
 * program folder at a temporary directory, writes the files each case needs and keeps each load's
 * notice as a Zprava. Failing loads are compared with a copy of the store taken before them
 * through OcekavejStejne, so a failure must leave every member as it was.
 */
#include "lessons/Lekce.h"
#include "lessons/Limits.h"
#include "lessons/TextEncoding.h"
#include "lessons/TextReader.h"
#include "platform/Cp1250.h"
#include "platform/ProgramDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using textreader::CtecRadku;

// Windows-1250 bytes of a text written in this UTF-8 source.
std::string W(const char* utf8) { return cp1250::FromQString(QString::fromUtf8(utf8)); }

std::string Krat(std::size_t n, char c) { return std::string(n, c); }

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// One notice of a load, whether it is an error and its text; the defaulted == lets whole lists of
// notices be compared in one assertion.
struct Zprava {
  bool jeChyba;
  QString text;
  bool operator==(const Zprava&) const = default;
};

// gtest uses this overload to print a Zprava in failure messages instead of dumping its bytes.
void PrintTo(const Zprava& z, std::ostream* os) { *os << (z.jeChyba ? "problem: " : "info: ") << z.text.toStdString(); }

// Each notice below ends with a space so that several can be joined; in the own-file cases this
// advice always closes the joined message.
const QString kRadaNaKonci = U("\r\nUpravte formát souboru, abyste se vyhnuli této zprávě. Návod najdete v HELPu.");
const QString kRozdeleno = U("Dlouhé řádky byly rozděleny. ");
const QString kPreskoceno = U("Prázdné řádky byly přeskočené. ");
const QString kNahrazeno = U("Znaky, které kódování Windows-1250 nezná, byly nahrazeny otazníkem. ");
const QString kTypografie =
    U("Typografické uvozovky, pomlčky, trojtečky a pevné mezery byly nahrazeny znaky z klávesnice. ");
const QString kNeplatne = U("Chybné bajty v kódování UTF-8 byly nahrazeny otazníkem. ");

// A text cut into pieces of `n`: how a word longer than a line is broken.
std::vector<std::string> PoKusech(const std::string& s, std::size_t n) {
  std::vector<std::string> kusy;
  // PoKusech("abcde", 2) gives "ab", "cd" and "e": the last piece is whatever is left.
  for (std::size_t i = 0; i < s.size(); i += n) kusy.push_back(s.substr(i, n));
  return kusy;
}

std::string Utf16(const char* utf8, bool le) {
  // Byte-order mark first, then each UTF-16 unit as two bytes in the order asked for: 'A' (0x0041)
  // becomes 41 00 little-endian and 00 41 big-endian. A character outside the BMP comes as its two
  // surrogate units, since QString holds UTF-16.
  std::string b = le ? "\xff\xfe" : "\xfe\xff";
  for (QChar c : QString::fromUtf8(utf8)) {
    const char16_t u = c.unicode();
    const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
    b += le ? std::string{lo, hi} : std::string{hi, lo};
  }
  return b;
}

// Every member, so that "unchanged" can be checked in one go.
void OcekavejStejne(const LEKCE& a, const LEKCE& b) {
  // EXPECT rather than ASSERT, so every member that differs is reported, not only the first.
  EXPECT_EQ(a.Radky, b.Radky);
  EXPECT_EQ(a.UvodniRadek, b.UvodniRadek);
  EXPECT_EQ(a.Cislo, b.Cislo);
  EXPECT_EQ(a.UzivSoubor, b.UzivSoubor);
  EXPECT_EQ(a.UlozenyRadek, b.UlozenyRadek);
  EXPECT_EQ(a.QWERTZ, b.QWERTZ);
  EXPECT_EQ(a.CisloAkt, b.CisloAkt);
  EXPECT_EQ(a.AktSoubor, b.AktSoubor);
  EXPECT_EQ(a.CisloRadku, b.CisloRadku);
  EXPECT_EQ(a.UhozuVLekci, b.UhozuVLekci);
  EXPECT_EQ(a.UhozuPred, b.UhozuPred);
  EXPECT_EQ(a.UhozuRadku, b.UhozuRadku);
}

// What a load reported, as the main window would show it.
void Zapamatuj(const Nacteni& n, std::vector<Zprava>& zpravy) {
  // A load without a notice adds nothing, so an empty list means the load was silent.
  if (n.hlaseni) zpravy.push_back({n.hlaseni->druh == Hlaseni::Druh::Chyba, n.hlaseni->text});
}

// The value a loaded store should hold in UhozuVLekci: bytes of each line plus one for its end, so
// {"asdf jklo"} gives 10.
int32_t Uhozu(const std::vector<std::string>& radky) {
  int32_t s = 0;
  for (const auto& r : radky) s += static_cast<int32_t>(r.size()) + 1;
  return s;
}

// A temp folder that stands in for the program folder, and the messages
// the loads reported.
class ReaderSoubory : public ::testing::Test {
 protected:
  void SetUp() override {
    // ASSERT in SetUp ends the test before the program folder is changed when the temporary
    // directory could not be made.
    ASSERT_TRUE(dir_.isValid());
    SetProgramDirForTests(dir_.path());
  }
  void TearDown() override { SetProgramDirForTests(QString()); }

  // Loads lesson cislo into l, keeps its notice in zpravy_ and returns whether the load succeeded.
  bool Lekci(LEKCE& l, int cislo, bool qwertz) {
    const Nacteni n = l.NactiLekci(cislo, qwertz);
    Zapamatuj(n, zpravy_);
    return n.ok;
  }
  bool Soubor(LEKCE& l, const QString& jmeno) {
    const Nacteni n = l.NactiSoubor(jmeno);
    Zapamatuj(n, zpravy_);
    return n.ok;
  }

  QString Cesta(const QString& jmeno) const { return dir_.path() + QLatin1Char('/') + jmeno; }

  // A failed ASSERT here only leaves this void helper; the calling test goes on with whatever was
  // written.
  void Zapis(const QString& jmeno, const std::string& bajty) {
    QFile f(Cesta(jmeno));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << jmeno.toStdString();
    ASSERT_EQ(f.write(bajty.data(), static_cast<qint64>(bajty.size())), static_cast<qint64>(bajty.size()));
  }

  // A store on line 2 of a good lesson 23, the state a failed load must keep.
  LEKCE NaRadkuDva() {
    // Lesson 23 with the heading "Stara lekce" and three lines; two reads below leave the store on
    // "druhy".
    Zapis(QStringLiteral("ZEKOCC.DAT"), "$LEKCE:23\nStara lekce\nprvni\ndruhy\ntreti\n");
    LEKCE l;
    // Set before the load so the tests can see that a lesson load keeps them; UlozenyRadek is
    // later expected to still be 4.
    l.UzivSoubor = QStringLiteral("/nekde/vlastni.txt");
    l.UlozenyRadek = 4;
    EXPECT_TRUE(Lekci(l, 23, true));
    std::string radek;
    EXPECT_TRUE(l.DalsiRadek(radek));
    EXPECT_TRUE(l.DalsiRadek(radek));
    EXPECT_EQ(radek, "druhy");
    // The notices of this setup are dropped, so a test sees only those of its own load.
    zpravy_.clear();
    return l;
  }

  QTemporaryDir dir_;
  std::vector<Zprava> zpravy_;
};

// ---------------------------------------------------------------- pieces

struct KusyPripad {
  // Shown as the instance name by the generator at the end of INSTANTIATE_TEST_SUITE_P.
  const char* nazev;
  std::string obsah;
  // Each read: the piece and whether the end-of-file flag is set after it.
  std::vector<std::pair<std::string, bool>> kusy;
};

void PrintTo(const KusyPripad& p, std::ostream* os) { *os << p.nazev; }

class ReaderKusy : public ::testing::TestWithParam<KusyPripad> {};

// After the last expected piece one more read must fail, empty the buffer it was given and leave
// the end flag set.
TEST_P(ReaderKusy, ReadsPiecesWithTheEndFlag) {
  const KusyPripad& p = GetParam();
  CtecRadku ctec(p.obsah);
  EXPECT_FALSE(ctec.Konec());
  std::string radek;
  for (const auto& [kus, konec] : p.kusy) {
    ASSERT_TRUE(ctec.CtiRadek(radek));
    EXPECT_EQ(radek, kus);
    EXPECT_EQ(ctec.Konec(), konec) << "after piece of " << kus.size() << " bytes";
  }
  // Filled first, so the test sees that a failing read clears the buffer rather than leaving it.
  radek = "x";
  EXPECT_FALSE(ctec.CtiRadek(radek));
  EXPECT_TRUE(radek.empty());
  EXPECT_TRUE(ctec.Konec());
}

// A piece holds at most 254 bytes not counting its LF, CR is dropped wherever it stands, a Ctrl-Z
// byte ends the input, and the end flag is set after a read that reached the end without a line
// end; a full piece of 254 leaves it for the next read.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderKusy,
    ::testing::Values(
        KusyPripad{"Empty", "", {}}, KusyPripad{"LastLineWithoutEnd", "ab\ncd", {{"ab\n", false}, {"cd", true}}},
        KusyPripad{"LastLineWithEnd", "ab\ncd\n", {{"ab\n", false}, {"cd\n", false}}},
        KusyPripad{"EmptyLine", "a\n\nb\n", {{"a\n", false}, {"\n", false}, {"b\n", false}}},
        KusyPripad{"CrDroppedEverywhere", "a\r\nb\rc\r\r\n\rd", {{"a\n", false}, {"bc\n", false}, {"d", true}}},
        KusyPripad{"CtrlZEndsTheText", std::string("ab\ncd\x1a") + "ef\n", {{"ab\n", false}, {"cd", true}}},
        KusyPripad{"CtrlZAfterLineEnd", std::string("ab\n\x1a") + "ef\n", {{"ab\n", false}}},
        KusyPripad{
            "Line300", Krat(254, 'a') + Krat(46, 'b') + "\n", {{Krat(254, 'a'), false}, {Krat(46, 'b') + "\n", false}}},
        // The line end does not count towards a piece: a line of 254 is one
        // piece with its LF, not a piece and an empty line.
        KusyPripad{"Line253", Krat(253, 'a') + "\n", {{Krat(253, 'a') + "\n", false}}},
        KusyPripad{"Line254", Krat(254, 'a') + "\nb", {{Krat(254, 'a') + "\n", false}, {"b", true}}},
        KusyPripad{"Line254AtTheEnd", Krat(254, 'a') + "\n", {{Krat(254, 'a') + "\n", false}}},
        KusyPripad{"Line255", Krat(255, 'a') + "\n", {{Krat(254, 'a'), false}, {"a\n", false}}},
        // A full piece stops reading, so the flag waits for the next read.
        KusyPripad{"FullPieceAtTheEnd", Krat(254, 'a'), {{Krat(254, 'a'), false}}},
        KusyPripad{"PiecesCountedWithoutCr",
                   [] {
                     std::string s;
                     // 254 pairs of x and CR: CR is dropped before counting, so the first piece is
                     // 254 x's and "yz" with its LF is the second.
                     for (int i = 0; i < 254; ++i) s += "x\r";
                     return s + "yz\n";
                   }(),
                   {{Krat(254, 'x'), false}, {"yz\n", false}}}),
    [](const ::testing::TestParamInfo<KusyPripad>& i) { return std::string(i.param.nazev); });

// OrizniKonec removes only the trailing run of bytes below 32, so "abc \t \t\x01\n" keeps "abc \t
// ": the LF, the 0x01 and the last tab go, and the space before them stops the run.
TEST(ReaderKonec, DropsOnlyTrailingBytesBelow32) {
  const std::vector<std::pair<std::string, std::string>> pripady = {
      {"abc  \n", "abc  "},
      {"abc\t\n", "abc"},
      {"abc \t \t\x01\n", "abc \t "},
      {"   \n", "   "},
      {"a\tb\n", "a\tb"},
      {"\x01\x1f\n", ""},
      {"\n", ""},
      {W("kůň\n"), W("kůň")},  // bytes above 127 are text, not controls
      {"\x9e\xa0", "\x9e\xa0"},
  };
  for (const auto& [vstup, vystup] : pripady) {
    std::string r = vstup;
    textreader::OrizniKonec(r);
    EXPECT_EQ(r, vystup) << '"' << vstup << '"';
  }
}

// ----------------------------------------------------------------- UTF-8

TEST(ReaderUtf8, ValidityCheck) {
  const std::vector<std::pair<std::string, bool>> pripady = {
      {"", true},
      {"plain ascii\n", true},
      {"\xc4\x8d", true},                  // č
      {"\xe2\x80\x9e", true},              // „
      {"\xf0\x9f\x98\x80", true},          // an emoji, four bytes
      {"\xef\xbb\xbf", true},              // byte-order mark
      {"\xc4", false},                     // cut short
      {"\xe2\x80", false},                 // cut short
      {"\x80", false},                     // continuation without lead
      {"\xc0\xaf", false},                 // overlong '/'
      {"\xc1\xbf", false},                 // overlong
      {"\xe0\x80\xaf", false},             // overlong, three bytes
      {"\xf0\x8f\xbf\xbf", false},         // overlong, four bytes
      {"\xed\xa0\x80", false},             // surrogate
      {"\xf4\x90\x80\x80", false},         // above U+10FFFF
      {"\xf8\x88\x80\x80\x80", false},     // five-byte form
      {"\xc4\x41", false},                 // lead followed by ASCII
      {W("Příliš žluťoučký kůň"), false},  // Windows-1250 text
  };
  // PrintToString shows the bytes escaped when a case fails, since most of them are not printable
  // text.
  for (const auto& [bajty, platne] : pripady)
    EXPECT_EQ(textreader::JePlatneUtf8(bajty), platne) << testing::PrintToString(bajty);
}

// --------------------------------------------------------- lesson files

TEST_F(ReaderSoubory, LessonFileFollowsNumberAndVariant) {
  // Each file holds lessons 11, 12 and 23, headed with the file's own tag,
  // so the heading tells which file was read.
  const std::vector<std::pair<QString, std::string>> soubory = {
      {QStringLiteral("ZEKOCA.DAT"), "A"},
      {QStringLiteral("ZEKOCBZ.DAT"), "BZ"},
      {QStringLiteral("ZEKOCBY.DAT"), "BY"},
      {QStringLiteral("ZEKOCC.DAT"), "C"},
  };
  // Lessons end with a blank line and use CRLF, so both the lesson's end and CR dropping are
  // exercised in every file.
  for (const auto& [jmeno, znacka] : soubory) {
    std::string obsah;
    for (int n : {11, 12, 23})
      obsah += "$LEKCE:" + std::to_string(n) + "\r\n" + znacka + " " + std::to_string(n) + "\r\nasdf jklo\r\n\r\n";
    Zapis(jmeno, obsah);
  }
  struct Pripad {
    int cislo;
    bool qwertz;
    std::string soubor;
  };
  // Lesson 12 comes from BZ under QWERTZ and BY under QWERTY, while lessons 11 and 23 come from
  // the same file in both layouts.
  const std::vector<Pripad> pripady = {
      {11, true, "A"}, {11, false, "A"}, {12, true, "BZ"}, {12, false, "BY"}, {23, true, "C"}, {23, false, "C"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << "lesson " << p.cislo << (p.qwertz ? " QWERTZ" : " QWERTY"));
    LEKCE l;
    // QWERTZ starts opposite to the layout asked for, so the check below proves the load sets it.
    l.QWERTZ = !p.qwertz;
    // An own file remembered before the load: a lesson load must keep UzivSoubor and leave
    // AktSoubor empty.
    l.UzivSoubor = QStringLiteral("/nekde/vlastni.txt");
    ASSERT_TRUE(Lekci(l, p.cislo, p.qwertz));
    EXPECT_TRUE(zpravy_.empty());
    EXPECT_EQ(l.UvodniRadek, p.soubor + " " + std::to_string(p.cislo));
    EXPECT_EQ(l.Radky, std::vector<std::string>{"asdf jklo"});
    EXPECT_EQ(l.QWERTZ, p.qwertz);
    EXPECT_EQ(l.Cislo, p.cislo);
    EXPECT_EQ(l.CisloAkt, p.cislo);
    EXPECT_EQ(l.CisloRadku, 0);
    // "asdf jklo" is 9 bytes plus one for its line end: 10.
    EXPECT_EQ(l.UhozuVLekci, 10);
    EXPECT_EQ(l.UhozuPred, 0);
    EXPECT_EQ(l.UhozuRadku, 0);
    EXPECT_TRUE(l.AktSoubor.isEmpty());
    EXPECT_EQ(l.UzivSoubor, QStringLiteral("/nekde/vlastni.txt"));
  }
}

struct LekcePripad {
  const char* nazev;
  std::string obsah;  // of ZEKOCA.DAT
  int cislo;
  std::string nadpis;
  std::vector<std::string> radky;
};

void PrintTo(const LekcePripad& p, std::ostream* os) { *os << p.nazev; }

class ReaderLekce : public ReaderSoubory, public ::testing::WithParamInterface<LekcePripad> {};

TEST_P(ReaderLekce, LoadsHeadingAndLines) {
  const LekcePripad& p = GetParam();
  Zapis(QStringLiteral("ZEKOCA.DAT"), p.obsah);
  LEKCE l;
  // Only ZEKOCA.DAT is written, and each lesson number in these cases is one read from it under
  // QWERTZ.
  ASSERT_TRUE(Lekci(l, p.cislo, true));
  EXPECT_TRUE(zpravy_.empty());
  EXPECT_EQ(l.UvodniRadek, p.nadpis);
  EXPECT_EQ(l.Radky, p.radky);
  EXPECT_EQ(l.UhozuVLekci, Uhozu(p.radky));
  EXPECT_EQ(l.CisloAkt, p.cislo);
  EXPECT_EQ(l.CisloRadku, 0);
}

// Lesson lines end at an empty line or the next marker; after the heading each line is cut to 69
// bytes with the rest dropped, while the heading keeps a whole piece of up to 254. A line longer
// than 254 bytes is read as two pieces, each a line of its own, so 254 a's and 46 b's give 69 a's,
// then 46 b's. In these cases "$LEKCE:5" is passed over for lesson 5 and "$LEKCE:1" does not match
// lesson 10.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderLekce,
    ::testing::Values(
        LekcePripad{"RemarksBeforeAndAfter",
                    "poznamka\r\n$LEKCE:01\r\nNadpis\r\nfff jjj\r\nddd kkk\r\n\r\npoznamka za lekci\r\n",
                    1,
                    "Nadpis",
                    {"fff jjj", "ddd kkk"}},
        LekcePripad{"MarkerWithTextAfterDigits", "$LEKCE:07 Prstoklad\nNadpis\nasdf\n", 7, "Nadpis", {"asdf"}},
        LekcePripad{
            "OneDigitIsNotTheMarker", "$LEKCE:5\nspatne\nxx\n\n$LEKCE:05\nNadpis 5\nyy\n", 5, "Nadpis 5", {"yy"}},
        LekcePripad{"FirstMatchWins", "$LEKCE:03\nPrvni\na\n\n$LEKCE:03\nDruha\nb\n", 3, "Prvni", {"a"}},
        LekcePripad{"AnyOrder", "$LEKCE:09\nDevet\na\n\n$LEKCE:04\nCtyri\nb\n", 4, "Ctyri", {"b"}},
        LekcePripad{"NextMarkerEnds", "$LEKCE:01\nH\na\nb\n$LEKCE:02\nH2\nc\n", 1, "H", {"a", "b"}},
        LekcePripad{"LastLesson", "$LEKCE:01\nH\na\n$LEKCE:02\nH2\nc\n", 2, "H2", {"c"}},
        LekcePripad{"LastLineWithoutLineEnd", "$LEKCE:01\r\nH\r\na\r\nb", 1, "H", {"a", "b"}},
        LekcePripad{"Length69StaysAnd70IsCut",
                    "$LEKCE:01\nH\n" + Krat(69, 'a') + "\n" + Krat(69, 'b') + "c\n" + Krat(100, 'd') + "\n",
                    1,
                    "H",
                    {Krat(69, 'a'), Krat(69, 'b'), Krat(69, 'd')}},
        LekcePripad{"TrailingSpacesStayTabGoes",
                    "$LEKCE:01\nH\tI\nab  \ncd\t\n   \nx\ty\n",
                    1,
                    "H I",
                    {"ab  ", "cd", "   ", "x y"}},
        // The line end does not count towards a piece of 254 bytes.
        LekcePripad{
            "HeadingOf254BytesIsOneLine", "$LEKCE:01\r\n" + Krat(254, 'h') + "\r\nabc\r\n", 1, Krat(254, 'h'), {"abc"}},
        LekcePripad{"Line254IsOneLine", "$LEKCE:01\nH\n" + Krat(254, 'a') + "\r\nb\n", 1, "H", {Krat(69, 'a'), "b"}},
        LekcePripad{"BareCrRunsLinesTogether", "$LEKCE:01\r\nH\r\na\rb\rc\r\n", 1, "H", {"abc"}},
        LekcePripad{"CtrlZEndsTheFile", std::string("$LEKCE:01\nH\na\n\x1a") + "b\n", 1, "H", {"a"}},
        LekcePripad{"CtrlZInsideALine", std::string("$LEKCE:01\nH\na\x1a") + "b\nc\n", 1, "H", {"a"}},
        LekcePripad{"Heading100AndLine300",
                    "$LEKCE:01\n" + Krat(100, 'h') + "\n" + Krat(254, 'a') + Krat(46, 'b') + "\nc\n",
                    1,
                    Krat(100, 'h'),
                    {Krat(69, 'a'), Krat(46, 'b'), "c"}},
        LekcePripad{"HeadingOf253Bytes", "$LEKCE:01\r\n" + Krat(253, 'h') + "\r\nabc\r\n", 1, Krat(253, 'h'), {"abc"}},
        LekcePripad{"CzechBytesStay",
                    "$LEKCE:01\n" + W("Háčky a čárky") + "\n" + W("žluťoučký kůň") + "\n",
                    1,
                    W("Háčky a čárky"),
                    {W("žluťoučký kůň")}},
        LekcePripad{"MarkerThatIsAPrefixOfAnother", "$LEKCE:1\nx\nx\n\n$LEKCE:10\nH10\nz\n", 10, "H10", {"z"}}),
    [](const ::testing::TestParamInfo<LekcePripad>& i) { return std::string(i.param.nazev); });

struct SelhaniPripad {
  const char* nazev;
  std::optional<std::string> obsah;  // of ZEKOCA.DAT; nothing: no such file
  int cislo;
  const char* zprava;  // %1 stands for the full file name
};

void PrintTo(const SelhaniPripad& p, std::ostream* os) { *os << p.nazev; }

class ReaderSelhani : public ReaderSoubory, public ::testing::WithParamInterface<SelhaniPripad> {};

TEST_P(ReaderSelhani, ReportsAndLeavesTheStoreAsSaid) {
  const SelhaniPripad& p = GetParam();
  LEKCE l = NaRadkuDva();
  const LEKCE predtim = l;
  if (p.obsah) Zapis(QStringLiteral("ZEKOCA.DAT"), *p.obsah);

  EXPECT_FALSE(Lekci(l, p.cislo, false));
  const QString plneJmeno = dir_.path() + QStringLiteral("/ZEKOCA.DAT");
  // The full name in the notice is the program folder with the file name appended, so ProgramDir
  // must end with a separator.
  EXPECT_EQ(ProgramDir() + QStringLiteral("ZEKOCA.DAT"), plneJmeno);
  // ASSERT, so the member comparison below runs only when exactly this one error notice came.
  ASSERT_EQ(zpravy_, (std::vector<Zprava>{{true, U(p.zprava).replace(QStringLiteral("%1"), plneJmeno)}}));
  // Whatever failed, the text in progress, its line and heading stay.
  OcekavejStejne(l, predtim);
}

// A lesson is reported missing when no marker matches, including a marker after Ctrl-Z or a marker
// as the last line without a line end. It has 0 lines when its heading is followed by an empty
// line, the next marker, the end of the file, or a line of controls only, which trims to empty; a
// marker with its line end as the last line counts as found with 0 lines.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderSelhani,
    ::testing::Values(
        SelhaniPripad{"FileMissing", std::nullopt, 3,
                      "Instalace programu bude asi neúplná či poškozena, protože chybí soubor lekcí: %1"},
        SelhaniPripad{"NoMarker", "$LEKCE:01\nH\na\n\n$LEKCE:3\nH\nb\n", 3,
                      "Instalace programu bude asi neúplná či poškozena, protože v souborech lekcí chybí lekce 3"},
        SelhaniPripad{"EmptyFile", "", 11,
                      "Instalace programu bude asi neúplná či poškozena, protože v souborech lekcí chybí lekce 11"},
        SelhaniPripad{"MarkerIsLastLineWithoutEnd", "$LEKCE:01\nH\na\n\n$LEKCE:02", 2,
                      "Instalace programu bude asi neúplná či poškozena, protože v souborech lekcí chybí lekce 2"},
        SelhaniPripad{"MarkerAfterCtrlZ", std::string("$LEKCE:01\nH\na\n\x1a$LEKCE:02\nH\nb\n"), 2,
                      "Instalace programu bude asi neúplná či poškozena, protože v souborech lekcí chybí lekce 2"},
        SelhaniPripad{"HeadingThenEmptyLine", "$LEKCE:02\nNadpis\n\nabc\n", 2,
                      "Instalace programu bude asi neúplná či poškozena, protože lekce 2 obsahuje 0 řádků."},
        SelhaniPripad{"HeadingThenNextMarker", "$LEKCE:02\nNadpis\t\r\n$LEKCE:03\nH\nabc\n", 2,
                      "Instalace programu bude asi neúplná či poškozena, protože lekce 2 obsahuje 0 řádků."},
        SelhaniPripad{"HeadingIsTheLastLine", "$LEKCE:02\nNadpis", 2,
                      "Instalace programu bude asi neúplná či poškozena, protože lekce 2 obsahuje 0 řádků."},
        SelhaniPripad{"MarkerIsLastLineWithEnd", "$LEKCE:02\r\n", 2,
                      "Instalace programu bude asi neúplná či poškozena, protože lekce 2 obsahuje 0 řádků."},
        SelhaniPripad{"HeadingThenLineOfControls", "$LEKCE:02\nNadpis\n\t\x01\nabc\n", 2,
                      "Instalace programu bude asi neúplná či poškozena, protože lekce 2 obsahuje 0 řádků."}),
    [](const ::testing::TestParamInfo<SelhaniPripad>& i) { return std::string(i.param.nazev); });

TEST_F(ReaderSoubory, LessonFileThatCannotBeOpened) {
  LEKCE l = NaRadkuDva();
  const LEKCE predtim = l;
  // A folder of the file's name exists but cannot be read as a file (the
  // tests may run as root, whom file rights do not stop).
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ZEKOCBY.DAT")));
  // Lesson 15 under QWERTY is looked for in ZEKOCBY.DAT, the name given to the folder.
  EXPECT_FALSE(Lekci(l, 15, false));
  const QString plneJmeno = ProgramDir() + QStringLiteral("ZEKOCBY.DAT");
  ASSERT_EQ(
      zpravy_,
      (std::vector<Zprava>{{true, U("Nemohu otevřít soubor lekcí: ") + plneJmeno +
                                      U(" Je to složka, ne soubor. Zkuste obnovit instalaci tohoto programu.")}}));
  OcekavejStejne(l, predtim);
}

TEST_F(ReaderSoubory, AFailedLoadThenASuccessfulOne) {
  // The file is read anew on every load: a lesson added after a failure is
  // found by the next call.
  Zapis(QStringLiteral("ZEKOCA.DAT"), "$LEKCE:01\nH\na\n");
  LEKCE l;
  EXPECT_FALSE(Lekci(l, 2, true));
  ASSERT_EQ(zpravy_.size(), 1u);
  Zapis(QStringLiteral("ZEKOCA.DAT"), "$LEKCE:01\nH\na\n\n$LEKCE:02\nH2\nb\nc\n");
  EXPECT_TRUE(Lekci(l, 2, true));
  // Still one notice: the successful load added none.
  EXPECT_EQ(zpravy_.size(), 1u);
  EXPECT_EQ(l.Radky, (std::vector<std::string>{"b", "c"}));
  std::string radek;
  // The first DalsiRadek after the load gives the first line, so reading starts anew with each
  // load.
  EXPECT_TRUE(l.DalsiRadek(radek));
  EXPECT_EQ(radek, "b");
}

// ------------------------------------------------------------- own files

struct SouborPripad {
  const char* nazev;
  std::string obsah;
  bool ok;
  std::string nadpis;
  std::vector<std::string> radky;
  QString zprava;  // information notice; empty: none
};

void PrintTo(const SouborPripad& p, std::ostream* os) { *os << p.nazev; }

class ReaderVlastni : public ReaderSoubory, public ::testing::WithParamInterface<SouborPripad> {};

TEST_P(ReaderVlastni, LoadsAndTellsWhatWasChanged) {
  const SouborPripad& p = GetParam();
  Zapis(QStringLiteral("vlastni.txt"), p.obsah);
  const QString jmeno = Cesta(QStringLiteral("vlastni.txt"));
  LEKCE l;
  // Number, layout and last own file set before the load: a good own-file load keeps Cislo and
  // QWERTZ and replaces UzivSoubor, a failed one keeps everything.
  l.Cislo = 17;
  l.QWERTZ = true;
  l.UzivSoubor = QStringLiteral("/drive/jiny.txt");
  const LEKCE predtim = l;

  // ASSERT, since the checks below depend on which way the load went.
  ASSERT_EQ(Soubor(l, jmeno), p.ok);
  if (p.zprava.isEmpty()) {
    EXPECT_EQ(zpravy_, std::vector<Zprava>{});
  } else {
    EXPECT_EQ(zpravy_, (std::vector<Zprava>{{false, p.zprava}}));
  }
  EXPECT_EQ(l.Cislo, 17);
  EXPECT_TRUE(l.QWERTZ);
  EXPECT_EQ(l.CisloRadku, 0);
  if (p.ok) {
    EXPECT_EQ(l.UvodniRadek, p.nadpis);
    EXPECT_EQ(l.Radky, p.radky);
    EXPECT_EQ(l.CisloAkt, -1);
    EXPECT_EQ(l.AktSoubor, jmeno);
    EXPECT_EQ(l.UzivSoubor, jmeno);
    EXPECT_EQ(l.UhozuVLekci, Uhozu(p.radky));
  } else {
    OcekavejStejne(l, predtim);
  }
}

// An information notice, not an error: a file with no text lines gives jeChyba false even though
// the load fails.
const QString kZadneRadky = U("Nenalezeny žádné řádky s textem!");

// The first line is the heading unless it is longer than 69 bytes; then it is text and the file's
// name is the heading. Long lines are broken at a space, which is dropped, or a word is cut at 69.
// Pieces of one long line are joined again before breaking, so 600 letters lose nothing. Blank and
// tab-only lines are skipped with a notice, marker lines are plain text, and Windows-1250, UTF-8
// and UTF-16 with a byte-order mark are read. Notices come in a fixed order before the closing
// advice.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderVlastni,
    ::testing::Values(
        SouborPripad{"Empty", "", false, "", {}, kZadneRadky},
        SouborPripad{"OneLine", "Jen nadpis\r\n", false, "Jen nadpis", {}, kZadneRadky},
        SouborPripad{"OneLineWithoutEnd", "Jen nadpis", false, "Jen nadpis", {}, kZadneRadky},
        SouborPripad{"OnlyBlankLines", "Nadpis\n\n\t\n", false, "Nadpis", {}, kZadneRadky},
        SouborPripad{"Plain", "Nadpis\r\nprvni\r\ndruhy\r\n", true, "Nadpis", {"prvni", "druhy"}, {}},
        SouborPripad{"LastLineWithoutEnd", "Nadpis\nprvni\ndruhy", true, "Nadpis", {"prvni", "druhy"}, {}},
        SouborPripad{"Heading69", Krat(69, 'h') + "\nabc\n", true, Krat(69, 'h'), {"abc"}, {}},
        // A first line longer than a text line is text; the file names it.
        SouborPripad{"LongFirstLineIsText",
                     Krat(60, 'a') + " " + Krat(60, 'b') + "\nabc\n",
                     true,
                     "vlastni.txt",
                     {Krat(60, 'a'), Krat(60, 'b'), "abc"},
                     kRozdeleno + kRadaNaKonci},
        SouborPripad{"Line69Stays", "H\n" + Krat(69, 'a') + "\n", true, "H", {Krat(69, 'a')}, {}},
        SouborPripad{
            "Word70IsBroken", "H\n" + Krat(70, 'a') + "\n", true, "H", {Krat(69, 'a'), "a"}, kRozdeleno + kRadaNaKonci},
        SouborPripad{"TabInsideALineIsASpace", "H\tI\nprvni\tslovo\t\n", true, "H I", {"prvni slovo"}, {}},
        SouborPripad{
            "BlankLineInTheMiddle", "H\nprvni\n\ndruhy\n", true, "H", {"prvni", "druhy"}, kPreskoceno + kRadaNaKonci},
        SouborPripad{"BlankLineAtTheEnd", "H\nprvni\n\n", true, "H", {"prvni"}, kPreskoceno + kRadaNaKonci},
        SouborPripad{
            "TabLineCountsAsBlank", "H\nprvni\n\t\ndruhy\n", true, "H", {"prvni", "druhy"}, kPreskoceno + kRadaNaKonci},
        SouborPripad{"ThreeSpacesAreText", "H\n   \nx\n", true, "H", {"   ", "x"}, {}},
        SouborPripad{"BothFlagsInOrder",
                     "H\n" + Krat(80, 'a') + "\n\nb\n",
                     true,
                     "H",
                     {Krat(69, 'a'), Krat(11, 'a'), "b"},
                     kRozdeleno + kPreskoceno + kRadaNaKonci},
        // One word of 600 characters is broken into lines, none of it lost.
        SouborPripad{"Word600", "H\n" + Krat(254, 'a') + Krat(254, 'b') + Krat(92, 'c') + "\n", true, "H",
                     PoKusech(Krat(254, 'a') + Krat(254, 'b') + Krat(92, 'c'), 69), kRozdeleno + kRadaNaKonci},
        SouborPripad{"MarkerLineIsText",
                     "H\n$LEKCE:01\nabc\n\n$LEKCE:02\n",
                     true,
                     "H",
                     {"$LEKCE:01", "abc", "$LEKCE:02"},
                     kPreskoceno + kRadaNaKonci},
        SouborPripad{"CtrlZEndsTheFile", std::string("H\nabc\n\x1a") + "\n\nsmeti\n", true, "H", {"abc"}, {}},
        SouborPripad{"BareCrRunsLinesTogether", "H\na\rb\rc", true, "H", {"abc"}, {}},
        SouborPripad{"Windows1250NotValidUtf8",
                     W("Nadpis s háčky\nPříliš žluťoučký kůň\n"),
                     true,
                     W("Nadpis s háčky"),
                     {W("Příliš žluťoučký kůň")},
                     {}},
        SouborPripad{"Utf8WithBom", "\xef\xbb\xbfNadpis\r\nabc\r\n", true, "Nadpis", {"abc"}, {}},
        SouborPripad{"Utf8CombiningMarks",
                     "Nadpis\nc\xcc\x8c"
                     "erveny\xcc\x81 ku\xcc\x8an\xcc\x8c\n",
                     true,
                     "Nadpis",
                     {W("červený kůň")},
                     {}},
        SouborPripad{"Utf8Typography",
                     "\xe2\x80\x9eNadpis\xe2\x80\x9c\n\xe2\x80\x9aJa\xe2\x80\x98 \xe2\x80\x93 \xc5\x99"
                     "ekl\xe2\x80\xa6 a\xc2\xa0"
                     "b \xc2\xab"
                     "c\xc2\xbb \xe2\x80\x94 d\xe2\x80\x99\n",
                     true,
                     "\"Nadpis\"",
                     {W("'Ja' - řekl... a b \"c\" - d'")},
                     kTypografie + kRadaNaKonci},
        SouborPripad{"Windows1250Typography",
                     W("„Nadpis“\n‚Ja‘ – řekl… a\u00a0b «c» — d’ ”e”\n"),
                     true,
                     "\"Nadpis\"",
                     {W("'Ja' - řekl... a b \"c\" - d' \"e\"")},
                     kTypografie + kRadaNaKonci},
        // One stray byte does not make a UTF-8 file Windows-1250.
        SouborPripad{"MostlyUtf8",
                     "Nadpis\nP\xc5\x99\xc3\xad\xc5\xa1"
                     "ern\xc4\x9b \xe8 ok\n",
                     true,
                     "Nadpis",
                     {W("Příšerně ? ok")},
                     kNeplatne + kRadaNaKonci},
        SouborPripad{
            "Utf16LittleEndian", Utf16("Nadpis\r\nŽluťoučký kůň\r\n", true), true, "Nadpis", {W("Žluťoučký kůň")}, {}},
        SouborPripad{
            "Utf16BigEndian", Utf16("Nadpis\nčau 😀\n", false), true, "Nadpis", {W("čau ?")}, kNahrazeno + kRadaNaKonci},
        SouborPripad{"Utf8NoWindows1250Form",
                     "Nadpis\n\xc5\xa1ipka \xe2\x86\x92 ven\n",
                     true,
                     "Nadpis",
                     {W("šipka ? ven")},
                     kNahrazeno + kRadaNaKonci},
        // The cut counts Windows-1250 bytes: 69 two-byte letters fit.
        SouborPripad{"Utf8Cut69Letters",
                     "H\n" +
                         [] {
                           // 69 two-byte letters: 138 UTF-8 bytes but 69 converted bytes, exactly
                           // one line, so no break and no notice.
                           std::string s;
                           for (int i = 0; i < 69; ++i) s += "\xc4\x8d";
                           return s;
                         }() +
                         "\n",
                     true,
                     "H",
                     {Krat(69, '\xe8')},
                     {}},
        SouborPripad{"Utf8PiecesOfConvertedBytes",
                     "H\n" +
                         [] {
                           // 300 two-byte letters, 600 UTF-8 bytes: the result equals cutting the
                           // 300 converted bytes into 69s, giving 69, 69, 69, 69 and 24.
                           std::string s;
                           for (int i = 0; i < 300; ++i) s += "\xc5\xbe";
                           return s;
                         }() +
                         "\n",
                     true, "H", PoKusech(Krat(300, '\x9e'), 69), kRozdeleno + kRadaNaKonci},
        SouborPripad{"Utf8AllNoticesInOrder",
                     "H\n" + Krat(70, 'a') + "\n\n\xe2\x86\x92\n",
                     true,
                     "H",
                     {Krat(69, 'a'), "a", "?"},
                     kRozdeleno + kPreskoceno + kNahrazeno + kRadaNaKonci},
        SouborPripad{"Utf8NoLinesOnlyTheNoLinesNotice", "\xe2\x86\x92 nadpis\n", false, "? nadpis", {}, kZadneRadky}),
    [](const ::testing::TestParamInfo<SouborPripad>& i) { return std::string(i.param.nazev); });

// Every file that cannot be read or is no text is reported with its name and
// what is wrong with it, and the text loaded before stays at its line.
TEST_F(ReaderSoubory, OwnFileThatCannotBeUsedKeepsTheOldText) {
  // %1 is replaced by each case's path; the open message ends with a space before its reason.
  const QString kNelze = U("Nemohu otevřít soubor: %1 ");
  const QString kBinarni =
      U("Nemohu použít soubor: %1 Není to textový soubor, ale asi program, obrázek nebo jiná binární data.");
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("slozka.txt")));
  // A pipe that no one writes to: opening it for reading the usual way
  // waits for ever.
  ASSERT_EQ(mkfifo(QFile::encodeName(Cesta(QStringLiteral("roura.txt"))).constData(), 0600), 0);
  {
    // Sparse, so the test writes almost nothing.
    QFile velky(Cesta(QStringLiteral("velky.txt")));
    ASSERT_TRUE(velky.open(QIODevice::WriteOnly));
    // 64 MiB plus one byte, 67108865: one byte over the limit the message names.
    ASSERT_TRUE(velky.resize((qint64{64} << 20) + 1));
  }
  // The explicit length of 10 keeps the NUL bytes, at which a string literal passed as a C string
  // would end.
  Zapis(QStringLiteral("program"), std::string("\x7f"
                                               "ELF\x02\x01\x01\0\0\0",
                                               10) +
                                       "text");
  // Text around a line of control bytes that a keyboard cannot type; the file as a whole is still
  // refused as binary.
  Zapis(QStringLiteral("ridici.txt"), "Nadpis\n\x01\x02\x03\x04\x05\x06\x07\x08\x0b\x0e\x0f\x10\nabcdefghij\n");
  // Length 12 again keeps the NULs: UTF-16 little-endian without a byte-order mark, which is
  // expected to be refused as binary, not decoded.
  Zapis(QStringLiteral("utf16bezbom.txt"), std::string("N\0a\0d\0\n\0x\0\n\0", 12));

  const std::vector<std::pair<QString, QString>> pripady = {
      {Cesta(QStringLiteral("neni.txt")), kNelze + U("Soubor neexistuje.")},
      {Cesta(QStringLiteral("slozka.txt")), kNelze + U("Je to složka, ne soubor.")},
      {Cesta(QStringLiteral("roura.txt")), kNelze + U("Není to obyčejný soubor, ale zařízení nebo roura.")},
      {QStringLiteral("/dev/zero"), kNelze + U("Není to obyčejný soubor, ale zařízení nebo roura.")},
      {Cesta(QStringLiteral("velky.txt")), kNelze + U("Je větší než 64 MB, což je nejvíc, co program načte.")},
      {Cesta(QStringLiteral("program")), kBinarni},
      {Cesta(QStringLiteral("ridici.txt")), kBinarni},
      {Cesta(QStringLiteral("utf16bezbom.txt")), kBinarni},
  };
  for (const auto& [jmeno, zprava] : pripady) {
    SCOPED_TRACE(jmeno.toStdString());
    LEKCE l = NaRadkuDva();
    const LEKCE predtim = l;
    EXPECT_FALSE(Soubor(l, jmeno));
    // The copy is needed because replace changes a QString in place and the pair member is const.
    EXPECT_EQ(zpravy_, (std::vector<Zprava>{{true, QString(zprava).replace(QStringLiteral("%1"), jmeno)}}));
    OcekavejStejne(l, predtim);
  }
}

TEST_F(ReaderSoubory, OwnFileWithoutTheRightToReadIt) {
  if (geteuid() == 0) GTEST_SKIP() << "file rights do not stop root";
  Zapis(QStringLiteral("tajny.txt"), "Nadpis\nabc\n");
  const QString jmeno = Cesta(QStringLiteral("tajny.txt"));
  // Only the owner's write right is left, so reading fails with the no-right message.
  ASSERT_TRUE(QFile::setPermissions(jmeno, QFileDevice::WriteOwner));
  LEKCE l = NaRadkuDva();
  const LEKCE predtim = l;
  EXPECT_FALSE(Soubor(l, jmeno));
  EXPECT_EQ(zpravy_, (std::vector<Zprava>{{true, U("Nemohu otevřít soubor: ") + jmeno + U(" Nemáte právo ho číst.")}}));
  OcekavejStejne(l, predtim);
}

TEST_F(ReaderSoubory, OwnFileReplacesALessonAndKeepsItsNumberAndVariant) {
  LEKCE l = NaRadkuDva();
  Zapis(QStringLiteral("muj.txt"), "Muj text\nabc\nde\n");
  ASSERT_TRUE(Soubor(l, Cesta(QStringLiteral("muj.txt"))));
  EXPECT_TRUE(zpravy_.empty());
  EXPECT_EQ(l.Cislo, 23);
  EXPECT_TRUE(l.QWERTZ);
  EXPECT_EQ(l.CisloAkt, -1);
  EXPECT_EQ(l.CisloRadku, 0);
  EXPECT_EQ(l.UhozuPred, 0);
  EXPECT_EQ(l.UhozuRadku, 0);
  // 7 strokes: "abc" and "de" with their line ends, 4 + 3.
  EXPECT_EQ(l.UhozuVLekci, 7);
  // Still the 4 NaRadkuDva set: the own-file load leaves it alone.
  EXPECT_EQ(l.UlozenyRadek, 4);

  // And a lesson after it clears the own file from what is loaded now but
  // keeps it as the last own file.
  ASSERT_TRUE(Lekci(l, 23, false));
  EXPECT_EQ(l.CisloAkt, 23);
  // The lesson load switches the layout to QWERTY, as asked.
  EXPECT_FALSE(l.QWERTZ);
  EXPECT_TRUE(l.AktSoubor.isEmpty());
  EXPECT_EQ(l.UzivSoubor, Cesta(QStringLiteral("muj.txt")));
}

// ------------------------------------------------------ the shipped data

TEST(ReaderData, EveryLessonLoadsInBothVariants) {
  // Runs on the data folder named at build time and skips while any of the four lesson files is
  // not there.
  const QString data = QStringLiteral(TASTOVKA_DATA_DIR);
  for (const char* jmeno : {"ZEKOCA.DAT", "ZEKOCBZ.DAT", "ZEKOCBY.DAT", "ZEKOCC.DAT"})
    if (!QFile::exists(data + QLatin1Char('/') + QLatin1String(jmeno)))
      GTEST_SKIP() << jmeno << " is not in " << TASTOVKA_DATA_DIR << " yet";

  std::vector<Zprava> zpravy;
  SetProgramDirForTests(data);
  for (bool qwertz : {true, false}) {
    // Every lesson in each layout must load without a notice, with a heading and lines of 1 to
    // MaxZnakuRadku bytes whose last byte is not a control.
    for (int n = 1; n <= PocetLekci; ++n) {
      SCOPED_TRACE(testing::Message() << "lesson " << n << (qwertz ? " QWERTZ" : " QWERTY"));
      LEKCE l;
      const Nacteni nacteni = l.NactiLekci(n, qwertz);
      Zapamatuj(nacteni, zpravy);
      EXPECT_TRUE(nacteni.ok);
      EXPECT_TRUE(zpravy.empty()) << (zpravy.empty() ? "" : zpravy.back().text.toStdString());
      zpravy.clear();
      EXPECT_FALSE(l.UvodniRadek.empty());
      EXPECT_FALSE(l.Radky.empty());
      for (const std::string& r : l.Radky) {
        EXPECT_GE(r.size(), 1u);
        EXPECT_LE(r.size(), static_cast<std::size_t>(MaxZnakuRadku)) << r;
        EXPECT_GE(static_cast<unsigned char>(r.back()), 32) << r;
      }
    }
  }
  // Reset by hand, as this plain TEST has no TearDown; EXPECT failures above do not return, so
  // this line is reached.
  SetProgramDirForTests(QString());
}

}  // namespace
