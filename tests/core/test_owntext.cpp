/*
 * Tests the steps a text file goes through before it can be typed. UrciKodovani picks the encoding
 * of raw bytes. NaCp1250 converts them to Windows-1250 and reports what it had to replace.
 * JeBinarni judges whether bytes look binary. CtiVlastniText reads a whole file into a heading and
 * lines, converting and wrapping them, and Zalom breaks one long line at spaces. W turns a UTF-8
 * literal into Windows-1250 bytes through QString, so expected output can be written as readable
 * text; Opakuj repeats a piece to build long inputs.
 */
#include "core/lessons/BinaryText.h"
#include "core/lessons/Limits.h"
#include "core/lessons/OwnText.h"
#include "core/lessons/TextEncoding.h"
#include "core/platform/Cp1250.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace {

using textreader::Kodovani;

std::string W(const char* utf8) { return cp1250::FromQString(QString::fromUtf8(utf8)); }

std::string Opakuj(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// ------------------------------------------------------------- encoding

TEST(OwnTextEncoding, ChoosesTheEncodingOfTheBytes) {
  // After W the sentence is in Windows-1250, and the test expects it to be detected as such
  // despite its many accented letters.
  const std::string cesky = W("Příliš žluťoučký kůň úpěl ďábelské ódy.");
  // Empty and plain ASCII input both give Windows-1250. In the last three cases the count decides:
  // two sequences against one stray byte is Utf8 (2 ≥ 2×1), one against one is not (1 < 2), and
  // two against two is not (2 < 4).
  const std::vector<std::pair<std::string, Kodovani>> pripady = {
      {"", Kodovani::Windows1250},
      {"plain ascii\n", Kodovani::Windows1250},
      {cesky, Kodovani::Windows1250},
      {"\xc5\x99", Kodovani::Utf8},
      {"\xef\xbb\xbf"
       "abc",
       Kodovani::Utf8},
      {"\xef\xbb\xbf\xe8", Kodovani::Utf8},  // the mark decides
      {"\xff\xfe"
       "a\0",
       Kodovani::Utf16},
      {"\xfe\xff\0a", Kodovani::Utf16},
      // Multi-byte sequences must be at least twice the stray bytes.
      {"\xc5\x99\xc3\xad \xe8", Kodovani::Utf8},
      {"\xc5\x99 \xe8", Kodovani::Windows1250},
      {"\xc5\x99\xc3\xad \xe8\xe8", Kodovani::Windows1250},
  };
  for (const auto& [bajty, kodovani] : pripady)
    EXPECT_EQ(textreader::UrciKodovani(bajty), kodovani) << testing::PrintToString(bajty);
}

// Expected result of one conversion. The flags follow the aggregate order, so {name, in, out,
// true} sets only nahrazeno, meaning a character had no Windows-1250 form and became "?". neplatne
// marks stray bytes that did not fit the detected encoding. typografie marks typographic quotes,
// dashes, ellipses or special spaces turned into plain ones.
struct PrevodPripad {
  const char* nazev;
  std::string vstup;
  std::string vystup;  // Windows-1250
  bool nahrazeno = false;
  bool neplatne = false;
  bool typografie = false;
};

// gtest prints a parameter through PrintTo, so a failing case shows its name instead of raw bytes.
void PrintTo(const PrevodPripad& p, std::ostream* os) { *os << p.nazev; }

class OwnTextPrevod : public ::testing::TestWithParam<PrevodPripad> {};

TEST_P(OwnTextPrevod, BringsTheTextToWhatTheKeyboardTypes) {
  const PrevodPripad& p = GetParam();
  const textreader::Prevod v = textreader::NaCp1250(p.vstup);
  EXPECT_EQ(v.bajty, p.vystup);
  EXPECT_EQ(v.nahrazeno, p.nahrazeno);
  EXPECT_EQ(v.neplatne, p.neplatne);
  EXPECT_EQ(v.typografie, p.typografie);
}

// Literals are split where a hex escape is followed by a hex-digit letter; otherwise \xbf followed
// by abc would be read as one longer escape. Inputs holding NUL bytes are built with an explicit
// length, because a C string would end at the first NUL. The last argument names each instance by
// nazev, which gtest needs to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    OwnText, OwnTextPrevod,
    ::testing::Values(
        PrevodPripad{"AsciiStays", "abc\n", "abc\n"},
        PrevodPripad{"Windows1250LettersStay", W("žluťoučký\n"), W("žluťoučký\n")},
        PrevodPripad{"Windows1250Typography", W("„a“ ‚b‘ ’c” «d» e–f—g… h\u00a0i"), "\"a\" 'b' 'c\" \"d\" e-f-g... h i",
                     false, false, true},
        PrevodPripad{"Windows1250ControlBytesPass", "a\r\n\x1a\x01", "a\r\n\x1a\x01"},
        PrevodPripad{"Utf8BomDropped",
                     "\xef\xbb\xbf"
                     "abc\n",
                     "abc\n"},
        PrevodPripad{"Utf8Precomposed", "\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd", W("žluťoučký")},
        PrevodPripad{"Utf8CombiningCaronAndAcute",
                     "c\xcc\x8c"
                     "erveny\xcc\x81 R\xcc\x8c",
                     W("červený Ř")},
        PrevodPripad{"Utf8Typography",
                     "\xe2\x80\x9e"
                     "a\xe2\x80\x9c \xe2\x80\x9a"
                     "b\xe2\x80\x98 \xe2\x80\x99"
                     "c\xe2\x80\x9d \xc2\xab"
                     "d\xc2\xbb e\xe2\x80\x93"
                     "f\xe2\x80\x94g\xe2\x80\xa6 h\xc2\xa0i\xe2\x80\xaf"
                     "j",
                     "\"a\" 'b' 'c\" \"d\" e-f-g... h i j", false, false, true},
        PrevodPripad{"Utf8EuroHasAByte", "\xe2\x82\xac \xc5\xbe", W("€ ž")},
        PrevodPripad{"Utf8KelvinSignIsK", "\xe2\x84\xaa", "K"},
        PrevodPripad{"Utf8NoWindows1250Form", "\xc5\xa1ipka \xe2\x86\x92 ven \xf0\x9f\x98\x80", W("šipka ? ven ?"),
                     true},
        PrevodPripad{"Utf8LoneCombiningMark", "x\xcc\x8c", "x?", true},
        PrevodPripad{"Utf8MarkAtTheStart",
                     "\xcc\x8c"
                     "a",
                     "?a", true},
        PrevodPripad{"Utf8ControlBytesPass", "a\r\n\xc3\xa1\x1a", "a\r\n\xe1\x1a"},
        // Each stray byte becomes one "?".
        PrevodPripad{"MostlyUtf8", "\xc5\x99\xc3\xad\xc5\xa1\xc5\xa1 \xe8\x80", W("říšš ??"), false, true},
        // Without a byte-order mark the output catches up with
        // the input at a stray byte after plain ASCII: its "?"
        // must still be written.
        PrevodPripad{"StrayBytesAfterAscii", "Ahoj\xa0sv\xecte \xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd k\xc5\xaf\xc5\x88",
                     W("Ahoj?sv?te žluťoučký kůň"), false, true},
        PrevodPripad{"StrayBytesAtTheStart", "\xa0\xa0\xc5\x99\xc5\x99\xc5\x99\xc5\x99", W("??řřřř"), false, true},
        PrevodPripad{"Utf16Le",
                     std::string("\xff\xfe\x0d\x01\x1e\x20"
                                 "a\0",
                                 8),
                     W("č") + "\"a", false, false, true},
        PrevodPripad{"Utf16BeSurrogatePair", std::string("\xfe\xff\xd8\x3d\xde\x00\0a", 8), "?a", true},
        PrevodPripad{"Utf16LoneSurrogateAndHalfACharacter",
                     std::string("\xff\xfe\x00\xd8"
                                 "a\0b",
                                 7),
                     "?a?", true},
        PrevodPripad{"Utf16CombiningMarks",
                     std::string("\xff\xfe"
                                 "e\0\x01\x03",
                                 6),
                     W("é")}),
    [](const ::testing::TestParamInfo<PrevodPripad>& i) { return std::string(i.param.nazev); });

// The short cases put the limit at a tenth of the bytes: 3 control bytes in 30 are text, 4 in 31
// are binary, and the NUL in text\0text is 1 in 9. \x7f counts as a control byte.
TEST(OwnTextEncoding, BinaryText) {
  const std::vector<std::pair<std::string, bool>> pripady = {
      {"", false},
      {"Nadpis\r\n\tprvni\f\x1a", false},
      {"a\r\nb\r\n\t\t\r\n\f\r\n", false},  // line ends, tabs and form feeds are text
      {std::string("text\0text", 9), true},
      {"\x7f"
       "ELF" +
           std::string(20, 'a'),
       false},                                         // one control byte in 24
      {"\x01\x02\x03" + std::string(27, 'a'), false},  // a tenth
      {"\x01\x02\x03\x7f" + std::string(27, 'a'), true},
      {"\x1b[31mcervene\x1b[0m", true},
      // Long enough for the word-wise count to add up thousands of words:
      // one control in 9 bytes is binary, one in 11 is not.
      {Opakuj("\x01"
              "abcdefgh",
              3000),
       true},
      {Opakuj("\x7f"
              "abcdefgh",
              3000),
       true},
      {Opakuj("\x1f"
              "abcdefghij",
              3000),
       false},
  };
  for (const auto& [text, binarni] : pripady)
    EXPECT_EQ(textreader::JeBinarni(text), binarni) << testing::PrintToString(text);
}

// A character followed by a great many combining marks keeps only 30 of
// them, so that composing stays linear: the long run of a hostile file
// loads as one character and 29 marks that have no Windows-1250 form.
TEST(OwnTextEncoding, CombiningMarksAreBoundedPerCharacter) {
  // The first line, Nadpis, is the heading and stays out of radky, so the 500,000 marks after e
  // must reduce to the single expected line. Its first byte is the composed character, 29 more
  // marks become "?" and set nahrazeno, and the rest are dropped.
  const std::string obsah = "Nadpis\ne" + Opakuj("\xcc\x81", 500'000) + " a\n";
  const textreader::VlastniText v = textreader::CtiVlastniText(obsah, "soubor.txt");
  ASSERT_FALSE(v.binarni);
  EXPECT_EQ(v.radky, (std::vector<std::string>{"\xe9" + std::string(29, '?') + " a"}));
  EXPECT_TRUE(v.nahrazeno);
}

// ------------------------------------------------------------- wrapping

TEST(OwnTextZalom, WrapsAtSpaces) {
  struct Pripad {
    const char* nazev;
    std::string radek;
    std::vector<std::string> radky;
  };
  // A line of 69 characters exactly fills one line in the wrapping these cases expect.
  const std::string a69(69, 'a');
  // In WordLongerThanALine the 150 c's are cut hard into 69, 69 and 12, and " d" then joins the
  // 12. In LeadingSpacesStay the two spaces count toward the limit, leaving 67 x's on the first
  // line and 3 on the second.
  const std::vector<Pripad> pripady = {
      {"Exactly69", a69, {a69}},
      {"SpaceRightAfter69", a69 + " b", {a69, "b"}},
      {"SpacesAtTheBreakGo",
       std::string(60, 'a') + "    " + std::string(20, 'b'),
       {std::string(60, 'a'), std::string(20, 'b')}},
      {"WordLongerThanALine",
       "ab " + std::string(150, 'c') + " d",
       {"ab", std::string(69, 'c'), std::string(69, 'c'), std::string(12, 'c') + " d"}},
      {"LeadingSpacesStay", "  " + std::string(70, 'x'), {"  " + std::string(67, 'x'), "xxx"}},
      {"TrailingSpacesOfTheLastPieceStay", std::string(70, 'x') + " y  ", {std::string(69, 'x'), "x y  "}},
  };
  for (const Pripad& p : pripady) {
    RadkyTextu radky;
    textreader::Zalom(p.radek, radky);
    EXPECT_EQ(radky, p.radky) << p.nazev;
  }
}

// A paragraph of 500 characters written as one line becomes lines of at
// most 69 characters that end at words and together hold every word.
TEST(OwnTextZalom, ParagraphKeepsEveryWord) {
  const std::string odstavec =
      W("Když se ráno probudil, svítilo už slunce vysoko nad střechami a ve vzduchu voněl čerstvý chléb z pekárny "
        "na rohu ulice. Vstal, oblékl se a vyšel ven, kde ho přivítal chladný vítr od řeky. Na nábřeží potkal "
        "starého přítele, který mu vyprávěl o své cestě do hor, o dlouhých pochodech lesem, o noci strávené pod "
        "širým nebem a o tom, jak se mu v mlze málem ztratila cesta zpátky do údolí. Poslouchal ho a říkal si, že "
        "by se sám také rád někam vydal. Večer pak dlouho seděl u okna a díval se na světla města.");
  // W gives one byte per character, so this byte size is also the character count.
  ASSERT_GE(odstavec.size(), 500u);
  // The heading line stays out of radky. The paragraph has no line break of its own, so every line
  // in radky comes from wrapping, which rozdeleno is expected to report.
  const textreader::VlastniText v = textreader::CtiVlastniText("Nadpis\r\n" + odstavec + "\r\n", "soubor.txt");
  EXPECT_TRUE(v.rozdeleno);
  ASSERT_GE(v.radky.size(), 8u);
  std::string spojeno;
  for (const std::string& r : v.radky) {
    EXPECT_LE(r.size(), static_cast<std::size_t>(MaxZnakuRadku)) << r;
    EXPECT_NE(r.front(), ' ') << r;
    EXPECT_NE(r.back(), ' ') << r;
    // Joining with single spaces rebuilds the paragraph only if each break replaced exactly one
    // space and no word was lost or cut.
    spojeno += (spojeno.empty() ? "" : " ") + r;
  }
  EXPECT_EQ(spojeno, odstavec);
  // Greedy: each line takes as many words as fit.
  for (std::size_t i = 0; i + 1 < v.radky.size(); ++i) {
    const std::string& dalsi = v.radky[i + 1];
    // The line, plus one space, plus the first word of the next line must exceed the limit. When
    // find returns npos, substr takes the whole next line.
    EXPECT_GT(v.radky[i].size() + 1 + dalsi.substr(0, dalsi.find(' ')).size(), static_cast<std::size_t>(MaxZnakuRadku));
  }
}

// Without a heading line, the file name becomes nadpis and all 40 words are text. Eleven words
// take 65 characters and a twelfth would make 71, so the lines hold 11, 11, 11 and 7 words; the
// last keeps its trailing space.
TEST(OwnTextZalom, OneParagraphFileIsAllText) {
  const std::string slova = Opakuj("slovo ", 40);  // 240 characters, no heading
  const textreader::VlastniText v = textreader::CtiVlastniText(slova, W("můj text.txt"));
  EXPECT_EQ(v.nadpis, W("můj text.txt"));
  ASSERT_EQ(v.radky.size(), 4u);
  EXPECT_EQ(v.radky[0], Opakuj("slovo ", 10) + "slovo");
  EXPECT_EQ(v.radky[3], Opakuj("slovo ", 7));
}

}  // namespace
