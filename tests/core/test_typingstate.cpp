/*
 * Checks the drill's line buffers and its code page. The template setter keeps at most 69
 * characters, puts a line feed after them and zeroes what an earlier, longer text left. Clearing
 * the typed line fills it with spaces and a terminator. The sample line converts to a known text.
 * The code page converter round-trips Czech letters and reports when it has to substitute a
 * character.
 */
#include "core/drill/TypingState.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "core/platform/Cp1250.h"

// The line buffers of the drill and the code page they hold.

TEST(TypingStateTest, NastavPredlohuPutsTheLineFeedAtTheCappedLength) {
  struct Case {
    std::string text;
    int delka;
  } cases[] = {
      {"", 0}, {"abc", 3}, {std::string(69, 'x'), 69}, {std::string(70, 'x'), 69}, {std::string(200, 'y'), 69}};
  for (const auto& c : cases) {
    RadekPsani t;
    // A long text goes in first so the second call has to clear all of it, not just the part it
    // overwrites.
    t.NastavPredlohu("stale text that must go away entirely, stale text that must go away");
    t.NastavPredlohu(c.text);
    EXPECT_EQ(t.DelkaPredlohy, c.delka) << c.text.size();
    EXPECT_EQ(t.Predloha[c.delka], '\n') << c.text.size();
    for (int i = 0; i < c.delka; ++i) ASSERT_EQ(t.Predloha[i], c.text[i]);
    // The zeroed tail is checked only for texts that were not cut short.
    if (c.text.size() <= 69) {
      for (int i = c.delka + 1; i < RadekPsani::Kapacita; ++i) ASSERT_EQ(t.Predloha[i], '\0') << i;
    }
  }
}

TEST(TypingStateTest, ClearedTypedLineIsSpacesWithATerminator) {
  RadekPsani t;
  t.NastavNapsano("hello");
  t.Vozik = 5;
  t.SmazNapsano();
  EXPECT_EQ(t.Vozik, 0);
  for (int i = 0; i < 127; ++i) ASSERT_EQ(t.Napsano[i], ' ');
  EXPECT_EQ(t.Napsano[127], '\0');
}

TEST(TypingStateTest, SampleLineHas68Windows1250Characters) {
  // The line is spelled in bytes; they must say the text it stands for.
  EXPECT_EQ(VzorovyRadek.size(), 68u);
  EXPECT_EQ(cp1250::ToQString(VzorovyRadek),
            QString::fromUtf8("* Řádka se 68 znaky pro výběr fontu: áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ*"));
}

TEST(Cp1250Test, RoundTripsCzechLettersAndRefusesOthers) {
  const QString czech = QString::fromUtf8("ěščřžýáíéúůďťňóĚŠČŘŽÝÁÍÉÚŮĎŤŇÓ„“–");
  bool replaced = true;
  const std::string bytes = cp1250::FromQString(czech, '?', &replaced);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(cp1250::ToQString(bytes), czech);
  EXPECT_EQ(cp1250::FromUnicode(U'ř'), 0xF8);
  EXPECT_EQ(cp1250::FromUnicode(U'a'), 'a');
  // The code point right after the euro sign has no byte in this code page, so no value comes
  // back.
  EXPECT_FALSE(cp1250::FromUnicode(U'€' + 1).has_value());
  EXPECT_FALSE(cp1250::FromUnicode(U'😀').has_value());
  // The emoji becomes the given '?', and ß keeps its own byte 0xDF, so replaced comes back true.
  EXPECT_EQ(cp1250::FromQString(QString::fromUtf8("a😀ß"), '?', &replaced), "a?\xDF");
  EXPECT_TRUE(replaced);
}
