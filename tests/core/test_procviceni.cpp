/*
 * Tests SestavProcviceni, which builds a practice text from the lesson lines reached so far, a
 * list of weak characters with counts and a seed. It also tests UlozProcviceni, which saves that
 * text as a file LEKCE can load. The text must use only characters of those lessons and show the
 * weak ones more often than the lessons do. Its lines depend only on the seed, and its heading
 * names the weak characters it practises. A weak character that no lesson line contains is
 * skipped; with none left, no text is built.
 */
#include "core/lessons/Procviceni.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <set>

#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"

namespace {

std::string W(const char* utf8) { return cp1250::FromQString(QString::fromUtf8(utf8)); }
// Takes the single Windows-1250 byte of a one-character string, the form in which weak characters
// are passed.
unsigned char Byte(const char* utf8) { return static_cast<unsigned char>(W(utf8).at(0)); }

// Four short lessons in Windows-1250. Letters such as ž and é appear in none of them, which the
// tests rely on.
const std::vector<std::string> kLessons = {
    W("jak sad lak las kas"),
    W("řeka řada dal sklad"),
    W("kdo hodí lesk jas"),
    W("fjdk slaj jsa lada"),
};

// Returns the fraction of non-space bytes equal to b. With no such bytes it returns 0.0 instead of
// dividing by zero.
double Share(const std::vector<std::string>& lines, unsigned char b) {
  std::size_t hits = 0, all = 0;
  for (const std::string& l : lines)
    for (char c : l) {
      if (c == ' ') continue;
      ++all;
      hits += static_cast<unsigned char>(c) == b;
    }
  return all ? double(hits) / double(all) : 0.0;
}

TEST(TextProcviceni, FifteenLinesOfTaughtKeysWithTheWeakCharactersOften) {
  const auto text = SestavProcviceni(kLessons, {{Byte("ř"), 5}, {Byte("é"), 3}}, 7);
  ASSERT_TRUE(text);
  // é is in no lesson reached, so it is not practised and not named.
  EXPECT_EQ(W("Procvičení: ř"), text->nadpis);
  ASSERT_EQ(RadkuProcviceni, static_cast<int>(text->radky.size()));

  // Every byte of the lessons counts as taught, and so does the space between words.
  std::set<char> taught{' '};
  for (const std::string& l : kLessons) taught.insert(l.begin(), l.end());
  for (const std::string& l : text->radky) {
    EXPECT_FALSE(l.empty());
    EXPECT_LE(l.size(), 69u);
    EXPECT_NE(' ', l.front());
    EXPECT_NE(' ', l.back());
    for (char c : l) EXPECT_TRUE(taught.count(c)) << "not taught: " << int(static_cast<unsigned char>(c));
  }
  // The weak character must appear more than twice as often as in the lessons themselves.
  EXPECT_GT(Share(text->radky, Byte("ř")), 2 * Share(kLessons, Byte("ř")));
}

TEST(TextProcviceni, SameSeedSameTextOtherSeedOtherText) {
  const std::vector<ChybneZnaky::Polozka> weak = {{Byte("ř"), 2}, {'k', 1}};
  const auto a = SestavProcviceni(kLessons, weak, 42);
  const auto b = SestavProcviceni(kLessons, weak, 42);
  const auto c = SestavProcviceni(kLessons, weak, 43);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(W("Procvičení: ř k"), a->nadpis);
  EXPECT_EQ(a->radky, b->radky);
  // Seed 43 instead of 42 must change the lines, while the heading depends only on the weak
  // characters.
  EXPECT_NE(a->radky, c->radky);
}

TEST(TextProcviceni, NothingWithoutATaughtWeakCharacter) {
  // No weak characters, a weak character that no lesson has, or no lessons at all: each gives no
  // text.
  EXPECT_FALSE(SestavProcviceni(kLessons, {}, 1));
  EXPECT_FALSE(SestavProcviceni(kLessons, {{Byte("ž"), 4}}, 1));
  EXPECT_FALSE(SestavProcviceni({}, {{'a', 4}}, 1));
}

TEST(TextProcviceni, FromTheRealLessonsNeverAKeyOfALaterLesson) {
  // RadkyLekciDo reads the shipped lessons from the program directory. The test points it at the
  // data directory and resets it right after, before any assertion can end the test.
  SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
  const std::vector<std::string> upTo30 = RadkyLekciDo(30, true);
  SetProgramDirForTests(QString());
  ASSERT_FALSE(upTo30.empty());
  // č carries the higher count, but lesson 30 has not yet taught it, so only ř is practised.
  const auto text = SestavProcviceni(upTo30, {{Byte("ř"), 3}, {Byte("č"), 9}}, 5);
  ASSERT_TRUE(text);
  EXPECT_EQ(W("Procvičení: ř"), text->nadpis);  // č comes with lesson 31
  for (const std::string& l : text->radky)
    for (const char* later : {"č", "í", "š", "é", "ě", "ž", "ý", "ď"})
      EXPECT_EQ(std::string::npos, l.find(W(later))) << l;
}

TEST(TextProcviceni, SavedAsAnOwnTextFileThatLoads) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/p.txt";
  const auto text = SestavProcviceni(kLessons, {{Byte("ř"), 1}}, 3);
  ASSERT_TRUE(text);
  // Loading through LEKCE must give back the same heading and lines, and CisloAkt is expected to
  // be -1 after this load.
  ASSERT_TRUE(UlozProcviceni(path, *text));
  LEKCE lekce;
  ASSERT_TRUE(lekce.NactiSoubor(path));
  EXPECT_EQ(text->nadpis, lekce.UvodniRadek);
  EXPECT_EQ(text->radky, lekce.Radky);
  EXPECT_EQ(-1, lekce.CisloAkt);
}

// A link planted where the practice is saved is replaced, never written
// through: the file it points to stays as it was. What is in the way and
// cannot be replaced (a folder) makes the save fail.
TEST(TextProcviceni, SaveNeverWritesThroughALink) {
  QTemporaryDir dir;
  const auto text = SestavProcviceni(kLessons, {{Byte("ř"), 1}}, 3);
  ASSERT_TRUE(text);
  const QString thesis = dir.path() + "/diplomka.txt";
  QFile victim(thesis);
  ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
  victim.write("Kapitola 1\n");
  victim.close();
  // One pass uses a link to an existing file and one a link to a file that does not exist. Each
  // time the save must leave a regular file in place of the link.
  for (const QString& target : {thesis, dir.path() + "/none.txt"}) {
    SCOPED_TRACE(target.toStdString());
    const QString path = dir.path() + "/Procviceni.txt";
    // QFile::link does not overwrite an existing entry, so the path from the previous pass is
    // removed first.
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(target, path));
    ASSERT_TRUE(UlozProcviceni(path, *text));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    LEKCE lekce;
    ASSERT_TRUE(lekce.NactiSoubor(path));
    EXPECT_EQ(text->radky, lekce.Radky);
  }
  ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
  EXPECT_EQ(victim.readAll(), QByteArray("Kapitola 1\n"));
  // The dangling link must not have caused its target to be created.
  EXPECT_FALSE(QFile::exists(dir.path() + "/none.txt"));

  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
  EXPECT_FALSE(UlozProcviceni(dir.path() + "/folder.txt", *text));
  // Only diplomka.txt and Procviceni.txt may remain as files, so the failed save into the folder
  // path left nothing else behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2) << "no temporary file left";
}

}  // namespace

namespace {

// ž is untaught and skipped. Of the six taught characters, the five listed first are named in the
// given order, and d is left out.
TEST(TextProcviceni, PractisesTheFirstFiveTaughtWeakCharacters) {
  const std::vector<ChybneZnaky::Polozka> weak = {{Byte("ž"), 9}, {'j', 8}, {'a', 7}, {'k', 6},
                                                  {'s', 5},       {'l', 4}, {'d', 3}};
  const auto text = SestavProcviceni(kLessons, weak, 1);
  ASSERT_TRUE(text);
  EXPECT_EQ(W("Procvičení: j a k s l"), text->nadpis);
}

}  // namespace

namespace {

// The words a practice uses, each once.
std::set<std::string> Words(const TextProcviceni& text) {
  // Splits each line at single spaces. end is clamped to the size because find returns npos after
  // the last word, and empty pieces between double spaces are skipped. The loop ends once i passes
  // the size.
  std::set<std::string> words;
  for (const std::string& line : text.radky) {
    std::size_t i = 0;
    while (i <= line.size()) {
      const auto end = std::min(line.find(' ', i), line.size());
      if (end > i) words.insert(line.substr(i, end - i));
      i = end + 1;
    }
  }
  return words;
}

// Sentence starts, punctuation and drill fragments are no practice; a capital
// or a punctuation mark stays only where it is a weak key itself.
TEST(TextProcviceni, CleanWordsKeepOnlyTheCapitalsAndMarksThatArePractised) {
  // The lessons mix sentence capitals, commas, full stops and drill groups such as fjf, řfř, ddd
  // and asdf with real words.
  const std::vector<std::string> lessons = {W("Řeka teče, kde je les. fjf řfř ddd asdf"), W("řeka dal sklad. Jana")};
  // With ř weak, capitals are lowered (Jana becomes jana), marks are stripped and drills are
  // dropped. With Ř weak, Řeka keeps its capital. With . or , weak, only the words that carried
  // that mark keep it.
  struct Case {
    const char* weak;
    std::set<std::string> words;
  } cases[] = {
      {"ř", {W("řeka"), W("teče"), W("kde"), W("je"), W("les"), W("dal"), W("sklad"), W("jana")}},
      {"Ř", {W("Řeka"), W("řeka"), W("teče"), W("kde"), W("je"), W("les"), W("dal"), W("sklad"), W("jana")}},
      {".", {W("řeka"), W("teče"), W("kde"), W("je"), W("les."), W("dal"), W("sklad."), W("jana")}},
      {",", {W("řeka"), W("teče,"), W("kde"), W("je"), W("les"), W("dal"), W("sklad"), W("jana")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weak);
    const auto text = SestavProcviceni(lessons, {{Byte(c.weak), 4}}, 11);
    ASSERT_TRUE(text);
    // The heading names each practised character through JmenoZnaku.
    EXPECT_EQ(W("Procvičení: ") + cp1250::FromQString(JmenoZnaku(Byte(c.weak))), text->nadpis);
    const std::set<std::string> used = Words(*text);
    for (const std::string& w : used) EXPECT_TRUE(c.words.count(w)) << "not a clean word: " << w;
    // Over fifteen lines every clean word holding the weak key comes up.
    for (const std::string& w : c.words) {
      if (w.find(W(c.weak)) != std::string::npos) {
        EXPECT_TRUE(used.count(w)) << "never practised: " << w;
      }
    }
  }
}

// The shipped lessons up to 11 hold the drills of every new key; a practice
// built from them is words, small letters and nothing else.
TEST(TextProcviceni, FromTheRealLessonsNoDrillSentenceStartOrPunctuation) {
  SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
  const std::vector<std::string> upTo11 = RadkyLekciDo(11, true);
  SetProgramDirForTests(QString());
  ASSERT_FALSE(upTo11.empty());
  const auto text = SestavProcviceni(upTo11, {{'k', 6}, {'d', 4}, {'f', 3}, {'j', 2}}, 9);
  ASSERT_TRUE(text);
  // Drill groups taken from the lessons' key exercises; none of them may survive as a word.
  const std::set<std::string> drills = {"fff", "fjf", "jfj", "dkd", "kdk", "fdjk", "jkfd", "asdf", "fdsa",
                                        "sdf", "jkl", "fgf", "jhj", "frf", "juj",  "ded",  "kik",  "k,k",
                                        "lol", "ftf", "fj",  "dk",  "kd",  "jf",   "tf",   "ft"};
  for (const std::string& w : Words(*text)) {
    EXPECT_FALSE(drills.count(w)) << w;
    for (char c : w) {
      // Each byte is turned back into a character to check that it is a lower-case letter, which
      // also rules out digits, punctuation and capitals.
      const QChar q = cp1250::ToQString(std::string(1, c)).at(0);
      EXPECT_TRUE(q.isLetter() && q.isLower()) << w;
    }
  }
}

}  // namespace
