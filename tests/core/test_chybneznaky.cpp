/*
 * Tests the tally of mistyped characters: the "Nejvíce chyb" line built from it, the word names
 * given to characters, the text form kept in its own settings section, and where the evaluation
 * report puts that line. Tallies count Windows-1250 bytes, so the characters the tests write in
 * UTF-8 are converted first. Counts made on a line still being typed are kept apart until
 * NovyRadek closes the line.
 */
#include "core/drill/ChybneZnaky.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/platform/Cp1250.h"
#include "core/platform/IniFile.h"
#include "core/report/Hodnoceni.h"

namespace {

// Only the first byte is taken; every character used in these tests has a one-byte Windows-1250
// form.
unsigned char Byte(const char* utf8) {
  return static_cast<unsigned char>(cp1250::FromQString(QString::fromUtf8(utf8)).at(0));
}

ChybneZnaky Tally(std::initializer_list<std::pair<const char*, int>> errors) {
  ChybneZnaky t;
  for (auto [ch, n] : errors)
    for (int i = 0; i < n; ++i) t.Zapocti(Byte(ch));
  // Closes the line so that the counts also reach the stored text, which leaves out the line in
  // progress.
  t.NovyRadek();
  return t;
}

TEST(NejviceChyb, ListsAtMostFiveByCountThenInAlphabetOrder) {
  struct Case {
    const char* name;
    ChybneZnaky tally;
    const char* want;
  };
  const Case cases[] = {
      {"three", Tally({{"č", 2}, {"ř", 5}, {"ě", 3}}), "Nejvíce chyb: ř 5×, ě 3×, č 2×."},
      // Ties in the alphabet's order, not the code page's (č is 0xE8).
      {"ties", Tally({{"z", 1}, {"č", 1}, {"c", 1}, {"A", 1}, {"a", 1}}),
       "Nejvíce chyb: a 1×, A 1×, c 1×, č 1×, z 1×."},
      {"six", Tally({{"a", 6}, {"b", 5}, {"c", 4}, {"d", 3}, {"e", 2}, {"f", 1}}),
       "Nejvíce chyb: a 6×, b 5×, c 4×, d 3×, e 2×."},
      {"space and digit", Tally({{" ", 2}, {"7", 2}}), "Nejvíce chyb: mezera 2×, 7 2×."},
      {"punctuation", Tally({{"o", 6}, {".", 4}, {",", 2}}), "Nejvíce chyb: o 6×, tečka 4×, čárka 2×."},
      {"none", ChybneZnaky{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QString::fromUtf8(c.want), NejviceChyb(c.tally)) << c.name;
}

// A bare mark in the list ("Nejvíce chyb: o 6×, . 4×") is read as the
// list's own punctuation: every non-alphanumeric character a lesson can hold
// is named by a word; letters and digits stand for themselves.
TEST(JmenoZnaku, PunctuationIsNamedByAWordLettersAndDigitsByThemselves) {
  // Control bytes below 32 are not tested.
  for (int b = 32; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const QChar ch(cp1250::ToUnicode(byte));
    const QString jmeno = JmenoZnaku(byte);
    SCOPED_TRACE(jmeno.toStdString());
    // Only bytes a lesson can show are checked: all of ASCII from 32 up, the letters and digits of
    // the upper half, and § and °. Other upper-half symbols are skipped.
    const bool tiskne = b < 127 || ch.isLetterOrNumber() || ch == QChar(u'§') || ch == QChar(u'°');
    if (!tiskne) continue;
    if (ch.isLetterOrNumber()) {
      EXPECT_EQ(jmeno, QString(ch));
      continue;
    }
    ASSERT_FALSE(jmeno.isEmpty());
    // A name must be a word of letters and spaces only, at least four characters long, so that it
    // cannot pass for the list's own punctuation.
    for (const QChar c : jmeno) EXPECT_TRUE(c.isLetter() || c == QChar(u' ')) << "byte " << b;
    EXPECT_GE(jmeno.size(), 4) << "byte " << b;
  }
  EXPECT_EQ(JmenoZnaku('.'), QStringLiteral("tečka"));
  EXPECT_EQ(JmenoZnaku(' '), QStringLiteral("mezera"));
}

TEST(ChybneZnaky, TheLineEndIsNoCharacter) {
  ChybneZnaky t;
  t.Zapocti('\n');
  t.Zapocti(0);
  EXPECT_TRUE(t.Prazdne());
  EXPECT_EQ("", NejviceChyb(t).toStdString());
}

TEST(ChybneZnaky, StoredTextLeavesOutTheLineInProgress) {
  ChybneZnaky t;
  t.Zapocti(0xF8);  // ř on a finished line
  t.Zapocti(0xF8);
  t.NovyRadek();
  t.Zapocti(0xF8);  // on the line that will be typed again
  t.Zapocti('a');
  EXPECT_EQ(3, t.Pocet(0xF8));
  // Each entry is the byte in lowercase hex, a colon, the count and a comma. Only the two errors
  // on ř from the finished line are stored, while Pocet still counts all three.
  EXPECT_EQ("f8:2,", t.DoTextu());

  const ChybneZnaky back = ChybneZnaky::ZTextu(t.DoTextu());
  EXPECT_EQ(2, back.Pocet(0xF8));
  EXPECT_EQ(0, back.Pocet('a'));
}

TEST(ChybneZnaky, ReadingStopsAtTheFirstBadEntry) {
  struct Case {
    const char* text;
    int32_t ra;  // errors on 'a' read
    int32_t rb;  // errors on 'b' read
  };
  // Traced: an entry without its comma is not read, so a final "62:1" gives 0. "zz" stops the
  // reading before 62. A negative count gives 0 for its byte, yet 62 is still read. Byte 0x161
  // lies above a byte's range and, like a count that is not a number, leaves both at 0.
  const Case cases[] = {
      {"61:4,62:1,", 4, 1},      {"61:4,62:1", 4, 0},  // no comma after the last
      {"61:4,zz:1,62:1,", 4, 0}, {"61:-3,62:2,", 0, 2}, {"161:1,62:2,", 0, 0}, {"", 0, 0}, {"61:x,", 0, 0},
  };
  for (const Case& c : cases) {
    const ChybneZnaky t = ChybneZnaky::ZTextu(c.text);
    EXPECT_EQ(c.ra, t.Pocet('a')) << c.text;
    EXPECT_EQ(c.rb, t.Pocet('b')) << c.text;
  }
}

TEST(ChybneZnaky, SectionOfItsOwnInTheSettingsFile) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/t.ini").toStdString();
  {
    IniFile ini(path);
    ini.WriteInteger("Statistika", "ChCelkem", 6);
    // The current text's tally is stored under Aktualni in byte order, ě (0xEC) before ř (0xF8).
    // The Statistika key written earlier must survive the save.
    UlozChybneZnaky(Tally({{"ř", 5}, {"ě", 1}}), Tally({{"č", 2}}), ini);
    ini.Save();
  }
  IniFile ini(path);
  EXPECT_EQ("ec:1,f8:5,", ini.ReadString("ChybneZnaky", "Aktualni", ""));
  EXPECT_EQ(6, ini.ReadInteger("Statistika", "ChCelkem", 0));
  ChybneZnaky textu, posledni;
  NactiChybneZnaky(ini, textu, posledni);
  EXPECT_EQ(5, textu.Pocet(Byte("ř")));
  EXPECT_EQ(1, textu.Pocet(Byte("ě")));
  EXPECT_EQ(2, posledni.Pocet(Byte("č")));

  // A file that does not exist reads as no errors, and the tallies filled above are replaced, not
  // added to.
  IniFile empty((dir.path() + "/none.ini").toStdString());
  NactiChybneZnaky(empty, textu, posledni);
  EXPECT_TRUE(textu.Prazdne());
  EXPECT_TRUE(posledni.Prazdne());
}

TEST(NejviceChyb, ReportAddsItsLineAfterTheErrorGradeOnly) {
  TTypingStats s{};
  s.UhozyCelkem = 200;
  s.UhozyOK = 197;
  s.ChCelkem = 3;
  s.MsCelkem = 120000;
  // The report is built without and with the errors line so the two can be compared line by line.
  // The new line sits at index 1, right after the first line; it is not bold, and every later line
  // moves down by one.
  const THodnoceni bez = Ohodnot(s, 12, QString(), 200);
  const QString radek = QStringLiteral("Nejvíce chyb: ř 2×, a 1×.");
  const THodnoceni s_ = Ohodnot(s, 12, QString(), 200, radek);
  ASSERT_EQ(bez.Radky.size() + 1, s_.Radky.size());
  EXPECT_EQ(bez.Radky[0].Text, s_.Radky[0].Text);
  EXPECT_EQ(radek, s_.Radky[1].Text);
  EXPECT_FALSE(s_.Radky[1].Tucne);
  for (std::size_t i = 1; i < bez.Radky.size(); ++i) EXPECT_EQ(bez.Radky[i].Text, s_.Radky[i + 1].Text);
  EXPECT_TRUE(s_.Radky.back().Tucne);
}

}  // namespace
