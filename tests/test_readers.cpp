#include "lessons/Lekce.h"
#include "lessons/Limits.h"
#include "lessons/TextReader.h"
#include "platform/Cp1250.h"
#include "platform/ProgramDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

struct Zprava {
  bool jeChyba;
  QString text;
  bool operator==(const Zprava&) const = default;
};

void PrintTo(const Zprava& z, std::ostream* os) { *os << (z.jeChyba ? "problem: " : "info: ") << z.text.toStdString(); }

const QString kRadaNaKonci = U("\r\nUpravte formát souboru, abyste se vyhnuli této zprávě. Návod najdete v HELPu.");
const QString kZkraceno = U("Řádky delší než 69 znaků jsou zkrácené. ");
const QString kPreskoceno = U("Prázdné řádky byly přeskočené. ");
const QString kNahrazeno = U("Znaky, které kódování Windows-1250 nezná, byly nahrazeny otazníkem. ");

// Every member, so that "unchanged" can be checked in one go.
void OcekavejStejne(const LEKCE& a, const LEKCE& b) {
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
  if (n.hlaseni) zpravy.push_back({n.hlaseni->druh == Hlaseni::Druh::Chyba, n.hlaseni->text});
}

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
    ASSERT_TRUE(dir_.isValid());
    SetProgramDirForTests(dir_.path());
  }
  void TearDown() override { SetProgramDirForTests(QString()); }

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

  void Zapis(const QString& jmeno, const std::string& bajty) {
    QFile f(Cesta(jmeno));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << jmeno.toStdString();
    ASSERT_EQ(f.write(bajty.data(), static_cast<qint64>(bajty.size())), static_cast<qint64>(bajty.size()));
  }

  // A store on line 2 of a good lesson 23, the state a failed load must keep.
  LEKCE NaRadkuDva() {
    Zapis(QStringLiteral("ZEKOCC.DAT"), "$LEKCE:23\nStara lekce\nprvni\ndruhy\ntreti\n");
    LEKCE l;
    l.UzivSoubor = QStringLiteral("/nekde/vlastni.txt");
    l.UlozenyRadek = 4;
    EXPECT_TRUE(Lekci(l, 23, true));
    std::string radek;
    EXPECT_TRUE(l.DalsiRadek(radek));
    EXPECT_TRUE(l.DalsiRadek(radek));
    EXPECT_EQ(radek, "druhy");
    zpravy_.clear();
    return l;
  }

  QTemporaryDir dir_;
  std::vector<Zprava> zpravy_;
};

// ---------------------------------------------------------------- pieces

struct KusyPripad {
  const char* nazev;
  std::string obsah;
  // Each read: the piece and whether the end-of-file flag is set after it.
  std::vector<std::pair<std::string, bool>> kusy;
};

void PrintTo(const KusyPripad& p, std::ostream* os) { *os << p.nazev; }

class ReaderKusy : public ::testing::TestWithParam<KusyPripad> {};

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
  radek = "x";
  EXPECT_FALSE(ctec.CtiRadek(radek));
  EXPECT_TRUE(radek.empty());
  EXPECT_TRUE(ctec.Konec());
}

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
        // The line end is part of the piece: 253 characters and LF fit, 254
        // do not, and the LF left over comes back as an empty line.
        KusyPripad{"Line253", Krat(253, 'a') + "\n", {{Krat(253, 'a') + "\n", false}}},
        KusyPripad{"Line254", Krat(254, 'a') + "\nb", {{Krat(254, 'a'), false}, {"\n", false}, {"b", true}}},
        // A full piece stops reading, so the flag waits for the next read.
        KusyPripad{"FullPieceAtTheEnd", Krat(254, 'a'), {{Krat(254, 'a'), false}}},
        KusyPripad{"PiecesCountedWithoutCr",
                   [] {
                     std::string s;
                     for (int i = 0; i < 254; ++i) s += "x\r";
                     return s + "yz\n";
                   }(),
                   {{Krat(254, 'x'), false}, {"yz\n", false}}}),
    [](const ::testing::TestParamInfo<KusyPripad>& i) { return std::string(i.param.nazev); });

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
  for (const auto& [bajty, platne] : pripady)
    EXPECT_EQ(textreader::JePlatneUtf8(bajty), platne) << testing::PrintToString(bajty);
}

struct Utf8Pripad {
  const char* nazev;
  std::string vstup;
  std::optional<std::string> vystup;  // nothing: not taken as UTF-8
  bool nahrazeno;
};

void PrintTo(const Utf8Pripad& p, std::ostream* os) { *os << p.nazev; }

class ReaderUtf8Prevod : public ::testing::TestWithParam<Utf8Pripad> {};

TEST_P(ReaderUtf8Prevod, ConvertsToWhatTheKeyboardTypes) {
  const Utf8Pripad& p = GetParam();
  const auto v = textreader::Utf8NaCp1250(p.vstup);
  ASSERT_EQ(v.has_value(), p.vystup.has_value());
  if (!v) return;
  EXPECT_EQ(v->bajty, *p.vystup);
  EXPECT_EQ(v->nahrazeno, p.nahrazeno);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderUtf8Prevod,
    ::testing::Values(Utf8Pripad{"AsciiOnlyIsLeftAlone", "abc\n", std::nullopt, false},
                      Utf8Pripad{"Cp1250BytesAreLeftAlone", W("žluťoučký\n"), std::nullopt, false},
                      Utf8Pripad{"BomIsDropped",
                                 "\xef\xbb\xbf"
                                 "abc\n",
                                 std::string("abc\n"), false},
                      Utf8Pripad{"Precomposed", "\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd", W("žluťoučký"), false},
                      Utf8Pripad{"CombiningCaronAndAcute",
                                 "c\xcc\x8c"
                                 "erve"
                                 "n"
                                 "y\xcc\x81"
                                 " R\xcc\x8c",
                                 W("červený Ř"), false},
                      Utf8Pripad{"CzechQuotes",
                                 "\xe2\x80\x9e"
                                 "Ahoj\xe2\x80\x9c \xe2\x80\x9a"
                                 "a\xe2\x80\x98",
                                 std::string("\"Ahoj\" 'a'"), false},
                      Utf8Pripad{"OtherQuotes",
                                 "\xe2\x80\x9dx\xe2\x80\x99 \xc2\xab"
                                 "y\xc2\xbb",
                                 std::string("\"x' \"y\""), false},
                      Utf8Pripad{"DashesEllipsisNoBreakSpace",
                                 "a \xe2\x80\x93 b \xe2\x80\x94 c\xe2\x80\xa6 d\xc2\xa0"
                                 "e",
                                 std::string("a - b - c... d e"), false},
                      Utf8Pripad{"EuroHasAByte", "\xe2\x82\xac \xc5\xbe", W("€ ž"), false},
                      Utf8Pripad{"NoWindows1250Form", "\xc5\xa1ipka \xe2\x86\x92 ven \xf0\x9f\x98\x80",
                                 W("šipka ? ven ?"), true},
                      Utf8Pripad{"LoneCombiningMark", "x\xcc\x8c", std::string("x?"), true},
                      Utf8Pripad{"ControlBytesPassThrough", "a\r\n\xc3\xa1\x1a", std::string("a\r\n\xe1\x1a"), false},
                      Utf8Pripad{"InvalidAfterValid", "\xc4\x8d \xe8", std::nullopt, false}),
    [](const ::testing::TestParamInfo<Utf8Pripad>& i) { return std::string(i.param.nazev); });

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
    for (int n : {11, 12, 23})
      obsah += "$LEKCE:" + std::to_string(n) + "\r\n" + znacka + " " + std::to_string(n) + "\r\nasdf jklo\r\n\r\n";
    Zapis(jmeno, obsah);
  }
  struct Pripad {
    int cislo;
    bool qwertz;
    std::string soubor;
  };
  const std::vector<Pripad> pripady = {
      {11, true, "A"}, {11, false, "A"}, {12, true, "BZ"}, {12, false, "BY"}, {23, true, "C"}, {23, false, "C"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << "lesson " << p.cislo << (p.qwertz ? " QWERTZ" : " QWERTY"));
    LEKCE l;
    l.QWERTZ = !p.qwertz;
    l.UzivSoubor = QStringLiteral("/nekde/vlastni.txt");
    ASSERT_TRUE(Lekci(l, p.cislo, p.qwertz));
    EXPECT_TRUE(zpravy_.empty());
    EXPECT_EQ(l.UvodniRadek, p.soubor + " " + std::to_string(p.cislo));
    EXPECT_EQ(l.Radky, std::vector<std::string>{"asdf jklo"});
    EXPECT_EQ(l.QWERTZ, p.qwertz);
    EXPECT_EQ(l.Cislo, p.cislo);
    EXPECT_EQ(l.CisloAkt, p.cislo);
    EXPECT_EQ(l.CisloRadku, 0);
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
  ASSERT_TRUE(Lekci(l, p.cislo, true));
  EXPECT_TRUE(zpravy_.empty());
  EXPECT_EQ(l.UvodniRadek, p.nadpis);
  EXPECT_EQ(l.Radky, p.radky);
  EXPECT_EQ(l.UhozuVLekci, Uhozu(p.radky));
  EXPECT_EQ(l.CisloAkt, p.cislo);
  EXPECT_EQ(l.CisloRadku, 0);
}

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
                    "$LEKCE:01\nH\nab  \ncd\t\n   \nx\ty\n",
                    1,
                    "H",
                    {"ab  ", "cd", "   ", "x\ty"}},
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
  EXPECT_EQ(ProgramDir() + QStringLiteral("ZEKOCA.DAT"), plneJmeno);
  ASSERT_EQ(zpravy_, (std::vector<Zprava>{{true, U(p.zprava).replace(QStringLiteral("%1"), plneJmeno)}}));
  // Whatever failed, the text in progress, its line and heading stay.
  OcekavejStejne(l, predtim);
}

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
        // 254 bytes and the line end are one byte over a piece: the line end
        // comes as an empty line of its own.
        SelhaniPripad{"HeadingOf254Bytes", "$LEKCE:02\r\n" + Krat(254, 'h') + "\r\nabc\r\n", 2,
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
  EXPECT_FALSE(Lekci(l, 15, false));
  const QString plneJmeno = ProgramDir() + QStringLiteral("ZEKOCBY.DAT");
  ASSERT_EQ(zpravy_,
            (std::vector<Zprava>{{true, U("Nemohu otevřít soubor lekcí: ") + plneJmeno +
                                            U(" Windows zablokovaly přístup k němu. Zkuste restartovat program, "
                                              "eventuálně Windows, popřípadně obnovit instalaci tohoto programu.")}}));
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
  EXPECT_EQ(zpravy_.size(), 1u);
  EXPECT_EQ(l.Radky, (std::vector<std::string>{"b", "c"}));
  std::string radek;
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
  l.Cislo = 17;
  l.QWERTZ = true;
  l.UzivSoubor = QStringLiteral("/drive/jiny.txt");
  const LEKCE predtim = l;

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

const QString kZadneRadky = U("Nenalezeny žádné řádky s textem!");

INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderVlastni,
    ::testing::Values(
        SouborPripad{"Empty", "", false, "", {}, kZadneRadky},
        SouborPripad{"OneLine", "Jen nadpis\r\n", false, "Jen nadpis", {}, kZadneRadky},
        SouborPripad{"OneLineWithoutEnd", "Jen nadpis", false, "Jen nadpis", {}, kZadneRadky},
        SouborPripad{"OnlyBlankLines", "Nadpis\n\n\t\n", false, "Nadpis", {}, kZadneRadky},
        SouborPripad{"Plain", "Nadpis\r\nprvni\r\ndruhy\r\n", true, "Nadpis", {"prvni", "druhy"}, {}},
        SouborPripad{"LastLineWithoutEnd", "Nadpis\nprvni\ndruhy", true, "Nadpis", {"prvni", "druhy"}, {}},
        SouborPripad{"Heading120", Krat(120, 'h') + "\nabc\n", true, Krat(120, 'h'), {"abc"}, {}},
        SouborPripad{"Line69Stays", "H\n" + Krat(69, 'a') + "\n", true, "H", {Krat(69, 'a')}, {}},
        SouborPripad{"Line70IsCut", "H\n" + Krat(70, 'a') + "\n", true, "H", {Krat(69, 'a')}, kZkraceno + kRadaNaKonci},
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
                     {Krat(69, 'a'), "b"},
                     kZkraceno + kPreskoceno + kRadaNaKonci},
        SouborPripad{"Paragraph600",
                     "H\n" + Krat(254, 'a') + Krat(254, 'b') + Krat(92, 'c') + "\n",
                     true,
                     "H",
                     {Krat(69, 'a'), Krat(69, 'b'), Krat(69, 'c')},
                     kZkraceno + kRadaNaKonci},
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
                     {}},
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
                           std::string s;
                           for (int i = 0; i < 300; ++i) s += "\xc5\xbe";
                           return s;
                         }() +
                         "\n",
                     true,
                     "H",
                     {Krat(69, '\x9e'), Krat(46, '\x9e')},
                     kZkraceno + kRadaNaKonci},
        SouborPripad{"Utf8AllNoticesInOrder",
                     "H\n" + Krat(70, 'a') + "\n\n\xe2\x86\x92\n",
                     true,
                     "H",
                     {Krat(69, 'a'), "?"},
                     kZkraceno + kPreskoceno + kNahrazeno + kRadaNaKonci},
        SouborPripad{"Utf8NoLinesOnlyTheNoLinesNotice", "\xe2\x86\x92 nadpis\n", false, "? nadpis", {}, kZadneRadky}),
    [](const ::testing::TestParamInfo<SouborPripad>& i) { return std::string(i.param.nazev); });

TEST_F(ReaderSoubory, OwnFileThatCannotBeOpenedKeepsTheOldText) {
  const QString chybi = Cesta(QStringLiteral("neni.txt"));
  const QString slozka = Cesta(QStringLiteral("slozka.txt"));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("slozka.txt")));
  for (const QString& jmeno : {chybi, slozka}) {
    SCOPED_TRACE(jmeno.toStdString());
    LEKCE l = NaRadkuDva();
    const LEKCE predtim = l;
    EXPECT_FALSE(Soubor(l, jmeno));
    ASSERT_EQ(zpravy_, (std::vector<Zprava>{{true, U("Nemohu otevřít soubor: ") + jmeno +
                                                       U(" Windows zablokovaly přístup k němu. Zkuste restartovat "
                                                         "program, eventuálně Windows.")}}));
    OcekavejStejne(l, predtim);
  }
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
  EXPECT_EQ(l.UhozuVLekci, 7);
  EXPECT_EQ(l.UlozenyRadek, 4);

  // And a lesson after it clears the own file from what is loaded now but
  // keeps it as the last own file.
  ASSERT_TRUE(Lekci(l, 23, false));
  EXPECT_EQ(l.CisloAkt, 23);
  EXPECT_FALSE(l.QWERTZ);
  EXPECT_TRUE(l.AktSoubor.isEmpty());
  EXPECT_EQ(l.UzivSoubor, Cesta(QStringLiteral("muj.txt")));
}

// ------------------------------------------------------ the shipped data

TEST(ReaderData, EveryLessonLoadsInBothVariants) {
  const QString data = QStringLiteral(TASTOVKA_DATA_DIR);
  for (const char* jmeno : {"ZEKOCA.DAT", "ZEKOCBZ.DAT", "ZEKOCBY.DAT", "ZEKOCC.DAT"})
    if (!QFile::exists(data + QLatin1Char('/') + QLatin1String(jmeno)))
      GTEST_SKIP() << jmeno << " is not in " << TASTOVKA_DATA_DIR << " yet";

  std::vector<Zprava> zpravy;
  SetProgramDirForTests(data);
  for (bool qwertz : {true, false}) {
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
  SetProgramDirForTests(QString());
}

}  // namespace
