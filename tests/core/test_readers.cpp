/*
 * Checks the text-reading layer that lesson loading rests on: the piece reader CtecRadku, the end
 * trimmer OrizniKonec, the UTF-8 check JePlatneUtf8, and Lekci, which finds a lesson in a lesson
 * file through the ReaderSoubory fixture. Table-driven suites keep each case in a struct, and the
 * PrintTo overloads and name lambdas let gtest print and name a case by its nazev. Fixture tests
 * first write the lesson file with Zapis, then call Lekci and compare zpravy_, the messages it
 * gathered, and the fields of the LEKCE it filled.
 */
#include "tests/support/ReaderFixture.h"

namespace {

// One reader case: its name, the raw input bytes, and the pieces CtecRadku must hand out in order.
struct KusyPripad {
  const char* nazev;
  std::string obsah;
  // Each read: the piece and whether the end-of-file flag is set after it.
  std::vector<std::pair<std::string, bool>> kusy;
};

// gtest prints a parameter with this overload, so a failure shows the case name rather than a dump
// of its bytes.
void PrintTo(const KusyPripad& p, std::ostream* os) { *os << p.nazev; }

class ReaderKusy : public ::testing::TestWithParam<KusyPripad> {};

// Reads exactly as many pieces as the case lists, checking the end flag after each one, then
// expects one further read to fail.
TEST_P(ReaderKusy, ReadsPiecesWithTheEndFlag) {
  const KusyPripad& p = GetParam();
  CtecRadku ctec(p.obsah);
  // The flag starts false even for empty input, so it is only set by a read that runs into the
  // end.
  EXPECT_FALSE(ctec.Konec());
  std::string radek;
  for (const auto& [kus, konec] : p.kusy) {
    ASSERT_TRUE(ctec.CtiRadek(radek));
    EXPECT_EQ(radek, kus);
    EXPECT_EQ(ctec.Konec(), konec) << "after piece of " << kus.size() << " bytes";
  }
  // Seeding the output with a byte shows that a failed read empties it rather than leaving the
  // last piece behind.
  radek = "x";
  EXPECT_FALSE(ctec.CtiRadek(radek));
  EXPECT_TRUE(radek.empty());
  EXPECT_TRUE(ctec.Konec());
}

// The name lambda turns nazev into the test name, so every nazev must be unique and a valid
// identifier. Worked example, Line300: 254 a's fill one piece, with no line end and the flag still
// false, and the remaining 46 b's with their LF form the next piece.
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
                     // 254 pairs of x and CR, then yz and LF, make 511 raw bytes; CR is dropped
                     // before the piece is counted, so the first piece is exactly 254 x's.
                     std::string s;
                     for (int i = 0; i < 254; ++i) s += "x\r";
                     return s + "yz\n";
                   }(),
                   {{Krat(254, 'x'), false}, {"yz\n", false}}}),
    [](const ::testing::TestParamInfo<KusyPripad>& i) { return std::string(i.param.nazev); });

// A space is byte 32, so it stays; tab, LF and byte 1 lie below 32 and go. Trimming stops at the
// last byte of 32 or more, which keeps an inner tab as in "a\tb".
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
  // Each input is copied because OrizniKonec changes its string in place.
  for (const auto& [vstup, vystup] : pripady) {
    std::string r = vstup;
    textreader::OrizniKonec(r);
    EXPECT_EQ(r, vystup) << '"' << vstup << '"';
  }
}

// ----------------------------------------------------------------- UTF-8

TEST(ReaderUtf8, ValidityCheck) {
  // Each entry pairs raw bytes with whether they must pass as UTF-8; the empty string counts as
  // valid.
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
  // PrintToString escapes the bytes, so a failing entry is readable in the output.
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
  for (const auto& [jmeno, znacka] : soubory) {
    std::string obsah;
    // Each lesson is a marker with two digits, a heading "tag n", one text line and a blank line,
    // all ended by CRLF.
    for (int n : {11, 12, 23})
      obsah += "$LEKCE:" + std::to_string(n) + "\r\n" + znacka + " " + std::to_string(n) + "\r\nasdf jklo\r\n\r\n";
    Zapis(jmeno, obsah);
  }
  struct Pripad {
    int cislo;
    bool qwertz;
    std::string soubor;
  };
  // Read as a table: lessons 11 and 23 come from one file in both variants, while lesson 12
  // depends on the variant, BZ for QWERTZ and BY for QWERTY.
  const std::vector<Pripad> pripady = {
      {11, true, "A"}, {11, false, "A"}, {12, true, "BZ"}, {12, false, "BY"}, {23, true, "C"}, {23, false, "C"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << "lesson " << p.cislo << (p.qwertz ? " QWERTZ" : " QWERTY"));
    LEKCE l;
    // Starting from the opposite variant means the check on QWERTZ below can only pass if Lekci
    // sets it.
    l.QWERTZ = !p.qwertz;
    // A preset own-file path shows that a lesson load keeps UzivSoubor while clearing AktSoubor.
    l.UzivSoubor = QStringLiteral("/nekde/vlastni.txt");
    ASSERT_TRUE(Lekci(l, p.cislo, p.qwertz));
    EXPECT_TRUE(zpravy_.empty());
    EXPECT_EQ(l.UvodniRadek, p.soubor + " " + std::to_string(p.cislo));
    EXPECT_EQ(l.Radky, std::vector<std::string>{"asdf jklo"});
    EXPECT_EQ(l.QWERTZ, p.qwertz);
    EXPECT_EQ(l.Cislo, p.cislo);
    EXPECT_EQ(l.CisloAkt, p.cislo);
    EXPECT_EQ(l.CisloRadku, 0);
    // 10 is the 9 bytes of "asdf jklo" plus one for the line, the same count Uhozu gives in the
    // suite below.
    EXPECT_EQ(l.UhozuVLekci, 10);
    EXPECT_EQ(l.UhozuPred, 0);
    EXPECT_EQ(l.UhozuRadku, 0);
    EXPECT_TRUE(l.AktSoubor.isEmpty());
    EXPECT_EQ(l.UzivSoubor, QStringLiteral("/nekde/vlastni.txt"));
  }
}

// One lesson case: the content of ZEKOCA.DAT, the lesson number to load, and the heading and lines
// expected.
struct LekcePripad {
  const char* nazev;
  std::string obsah;  // of ZEKOCA.DAT
  int cislo;
  std::string nadpis;
  std::vector<std::string> radky;
};

void PrintTo(const LekcePripad& p, std::ostream* os) { *os << p.nazev; }

// Combines the file fixture with a parameter so each case gets its own fresh directory.
class ReaderLekce : public ReaderSoubory, public ::testing::WithParamInterface<LekcePripad> {};

TEST_P(ReaderLekce, LoadsHeadingAndLines) {
  const LekcePripad& p = GetParam();
  Zapis(QStringLiteral("ZEKOCA.DAT"), p.obsah);
  LEKCE l;
  // Always the QWERTZ variant, which for these lesson numbers reads ZEKOCA.DAT.
  ASSERT_TRUE(Lekci(l, p.cislo, true));
  EXPECT_TRUE(zpravy_.empty());
  EXPECT_EQ(l.UvodniRadek, p.nadpis);
  EXPECT_EQ(l.Radky, p.radky);
  EXPECT_EQ(l.UhozuVLekci, Uhozu(p.radky));
  EXPECT_EQ(l.CisloAkt, p.cislo);
  EXPECT_EQ(l.CisloRadku, 0);
}

// The cases show the rules: a marker needs two digits and may carry text after them; the first
// match wins; a blank line, the next marker or the end of the file ends a lesson. Lesson lines
// longer than 69 bytes are cut, not wrapped, and each piece of a line longer than 254 bytes
// becomes its own line, so Heading100AndLine300 yields 69 a's and then 46 b's. Tabs inside a line
// become spaces, and a trailing tab is dropped.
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

// One failing load: the file content, or none to leave the file out, the lesson asked for, and the
// expected error text.
struct SelhaniPripad {
  const char* nazev;
  std::optional<std::string> obsah;  // of ZEKOCA.DAT; nothing: no such file
  int cislo;
  const char* zprava;  // %1 stands for the full file name
};

void PrintTo(const SelhaniPripad& p, std::ostream* os) { *os << p.nazev; }

class ReaderSelhani : public ReaderSoubory, public ::testing::WithParamInterface<SelhaniPripad> {};

// A missing lesson and a lesson of zero lines get different texts, but both must leave the store
// untouched.
TEST_P(ReaderSelhani, ReportsAndLeavesTheStoreAsSaid) {
  const SelhaniPripad& p = GetParam();
  // Starts from a loaded state, so any field that a failed load changed would show up in
  // OcekavejStejne.
  LEKCE l = NaRadkuDva();
  const LEKCE predtim = l;
  if (p.obsah) Zapis(QStringLiteral("ZEKOCA.DAT"), *p.obsah);

  // Lesson 3 or 11 with QWERTY reads ZEKOCA.DAT, the only file written here.
  EXPECT_FALSE(Lekci(l, p.cislo, false));
  const QString plneJmeno = dir_.path() + QStringLiteral("/ZEKOCA.DAT");
  // The message uses ProgramDir() plus the file name, so this pins that both give the temporary
  // path.
  EXPECT_EQ(ProgramDir() + QStringLiteral("ZEKOCA.DAT"), plneJmeno);
  // Exactly one message, marked true as every failure here is; the information notices in the
  // own-file tests carry false.
  ASSERT_EQ(zpravy_, (std::vector<Zprava>{{true, U(p.zprava).replace(QStringLiteral("%1"), plneJmeno)}}));
  // Whatever failed, the text in progress, its line and heading stay.
  OcekavejStejne(l, predtim);
}

// A marker only counts with a line end after it, and nothing after Ctrl-Z is seen. A heading
// followed at once by a blank line, a line of controls that trims to empty, the next marker or the
// end of the file gives a lesson of 0 lines.
INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderSelhani,
    ::testing::Values(
        SelhaniPripad{"FileMissing", std::nullopt, 3,
                      "Instalace programu je asi neúplná či poškozená, protože chybí soubor lekcí: %1"},
        SelhaniPripad{"NoMarker", "$LEKCE:01\nH\na\n\n$LEKCE:3\nH\nb\n", 3,
                      "Instalace programu je asi neúplná či poškozená, protože v souborech lekcí chybí lekce 3"},
        SelhaniPripad{"EmptyFile", "", 11,
                      "Instalace programu je asi neúplná či poškozená, protože v souborech lekcí chybí lekce 11"},
        SelhaniPripad{"MarkerIsLastLineWithoutEnd", "$LEKCE:01\nH\na\n\n$LEKCE:02", 2,
                      "Instalace programu je asi neúplná či poškozená, protože v souborech lekcí chybí lekce 2"},
        SelhaniPripad{"MarkerAfterCtrlZ", std::string("$LEKCE:01\nH\na\n\x1a$LEKCE:02\nH\nb\n"), 2,
                      "Instalace programu je asi neúplná či poškozená, protože v souborech lekcí chybí lekce 2"},
        SelhaniPripad{"HeadingThenEmptyLine", "$LEKCE:02\nNadpis\n\nabc\n", 2,
                      "Instalace programu je asi neúplná či poškozená, protože lekce 2 obsahuje 0 řádků."},
        SelhaniPripad{"HeadingThenNextMarker", "$LEKCE:02\nNadpis\t\r\n$LEKCE:03\nH\nabc\n", 2,
                      "Instalace programu je asi neúplná či poškozená, protože lekce 2 obsahuje 0 řádků."},
        SelhaniPripad{"HeadingIsTheLastLine", "$LEKCE:02\nNadpis", 2,
                      "Instalace programu je asi neúplná či poškozená, protože lekce 2 obsahuje 0 řádků."},
        SelhaniPripad{"MarkerIsLastLineWithEnd", "$LEKCE:02\r\n", 2,
                      "Instalace programu je asi neúplná či poškozená, protože lekce 2 obsahuje 0 řádků."},
        SelhaniPripad{"HeadingThenLineOfControls", "$LEKCE:02\nNadpis\n\t\x01\nabc\n", 2,
                      "Instalace programu je asi neúplná či poškozená, protože lekce 2 obsahuje 0 řádků."}),
    [](const ::testing::TestParamInfo<SelhaniPripad>& i) { return std::string(i.param.nazev); });

TEST_F(ReaderSoubory, LessonFileThatCannotBeOpened) {
  LEKCE l = NaRadkuDva();
  const LEKCE predtim = l;
  // A folder of the file's name exists but cannot be read as a file (the
  // tests may run as root, whom file rights do not stop).
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ZEKOCBY.DAT")));
  // Lesson 15 with QWERTY is looked up in ZEKOCBY.DAT, which the directory stands in place of.
  EXPECT_FALSE(Lekci(l, 15, false));
  const QString plneJmeno = ProgramDir() + QStringLiteral("ZEKOCBY.DAT");
  ASSERT_EQ(
      zpravy_,
      (std::vector<Zprava>{{true, U("Nemohu otevřít soubor lekcí: ") + plneJmeno +
                                      U(" Je to složka, ne soubor. Zkuste obnovit instalaci tohoto programu.")}}));
  OcekavejStejne(l, predtim);
}

// Calls Lekci twice on the same LEKCE, rewriting the file between the calls.
TEST_F(ReaderSoubory, AFailedLoadThenASuccessfulOne) {
  // The file is read anew on every load: a lesson added after a failure is
  // found by the next call.
  Zapis(QStringLiteral("ZEKOCA.DAT"), "$LEKCE:01\nH\na\n");
  LEKCE l;
  EXPECT_FALSE(Lekci(l, 2, true));
  // The first call reports exactly one message, since lesson 2 is missing from the file.
  ASSERT_EQ(zpravy_.size(), 1u);
  Zapis(QStringLiteral("ZEKOCA.DAT"), "$LEKCE:01\nH\na\n\n$LEKCE:02\nH2\nb\nc\n");
  EXPECT_TRUE(Lekci(l, 2, true));
  // The count stays at one, so a successful load adds no message of its own.
  EXPECT_EQ(zpravy_.size(), 1u);
  EXPECT_EQ(l.Radky, (std::vector<std::string>{"b", "c"}));
  std::string radek;
  // Line number 0 after a load means the first text line is the next one handed out.
  EXPECT_TRUE(l.DalsiRadek(radek));
  EXPECT_EQ(radek, "b");
}

// ------------------------------------------------------------- own files

}  // namespace
