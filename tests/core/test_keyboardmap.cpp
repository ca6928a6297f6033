/*
 * Tests KeyboardMap for the QWERTZ and QWERTY Czech layouts: which keys, each with its Shift, a
 * code-page byte needs, in one stroke or in two with a dead key first; that capitals use the Shift
 * of the other hand; the finger and markers a key has by its place; stepping through strokes with
 * Next; and that key shapes stay on the board without overlapping. Characters are written as
 * char16_t and turned into code-page bytes by Byte before the map sees them.
 */
#include "core/keyboard/KeyboardMap.h"

#include <gtest/gtest.h>

#include <QString>

#include "core/platform/Cp1250.h"

namespace {

using enum KeyId;

// Takes the result of FromUnicode with *, so each character passed here must be one the code page
// has.
unsigned char Byte(char16_t ch) { return *cp1250::FromUnicode(ch); }

// qwertz picks the layout: true for QWERTZ, false for QWERTY.
struct Case {
  char16_t ch;
  bool qwertz;
  KeyStrokes want;
};

// One leaves the second step as an empty Stroke with count 1, and the test compares only the first
// count steps; Two puts the dead key and its Shift first, then the letter key.
KeyStrokes One(KeyId k, KeyId shift = None) { return {{Stroke{k, shift}, Stroke{}}, 1}; }
KeyStrokes Two(KeyId d, KeyId dShift, KeyId k, KeyId shift = None) {
  return {{Stroke{d, dShift}, Stroke{k, shift}}, 2};
}

// gtest finds this overload for Case, so a failing parameter is printed as the character and
// layout rather than raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << QString(QChar(c.ch)).toStdString() << (c.qwertz ? " QWERTZ" : " QWERTY");
}

class StrokesTable : public ::testing::TestWithParam<Case> {};

TEST_P(StrokesTable, GivesTheKeysInOrderWithTheirShift) {
  const Case& c = GetParam();
  const KeyStrokes got = KeyboardMap::Of(c.qwertz).StrokesFor(Byte(c.ch));
  // ASSERT stops the case on a count mismatch, so the loop below never reads a step the expected
  // value does not fill.
  ASSERT_EQ(c.want.count, got.count);
  for (int i = 0; i < got.count; ++i) {
    EXPECT_EQ(c.want.step[i].key, got.step[i].key) << "stroke " << i;
    EXPECT_EQ(c.want.step[i].shift, got.step[i].shift) << "stroke " << i;
  }
}

// ˇ is Shift with the key right of =, a right-hand key: the left Shift.
constexpr KeyId kHacek = DeadAccent;

// With qwertz true, z is on the Z key and y on the Y key; with false the two swap, and a capital's
// Shift swaps with the hand of its key; @ gives an empty KeyStrokes with count 0.
INSTANTIATE_TEST_SUITE_P(
    Czech, StrokesTable,
    ::testing::Values(
        // Home row and a capital of each hand: the other hand's Shift.
        Case{u'f', true, One(F)}, Case{u'A', true, One(A, RightShift)}, Case{u'J', false, One(J, LeftShift)},
        // The two variants swap Z and Y, and with them hand and Shift.
        Case{u'z', true, One(Z)}, Case{u'y', true, One(Y)}, Case{u'z', false, One(Y)}, Case{u'y', false, One(Z)},
        Case{u'Z', true, One(Z, LeftShift)}, Case{u'Z', false, One(Y, RightShift)},
        Case{u'Y', true, One(Y, RightShift)}, Case{u'Y', false, One(Z, LeftShift)},
        // Czech letters on the number row.
        Case{u'ě', true, One(E2)}, Case{u'š', true, One(S3)}, Case{u'č', false, One(C4)}, Case{u'ř', true, One(R5)},
        Case{u'ž', true, One(Z6)}, Case{u'ý', false, One(Y7)}, Case{u'á', true, One(A8)}, Case{u'í', true, One(I9)},
        Case{u'é', true, One(E10)}, Case{u'ú', true, One(UAcute)}, Case{u'ů', true, One(URing)},
        // Two strokes: háček or čárka first.
        Case{u'ď', true, Two(kHacek, LeftShift, D)}, Case{u'ť', false, Two(kHacek, LeftShift, T)},
        Case{u'ň', true, Two(kHacek, LeftShift, N)}, Case{u'ó', true, Two(DeadAccent, None, O)},
        Case{u'Ď', true, Two(kHacek, LeftShift, D, RightShift)},
        Case{u'Ť', true, Two(kHacek, LeftShift, T, RightShift)}, Case{u'Ň', true, Two(kHacek, LeftShift, N, LeftShift)},
        Case{u'Ó', true, Two(DeadAccent, None, O, LeftShift)},
        // Accented capitals: Shift on the number row gives digits.
        Case{u'Č', true, Two(kHacek, LeftShift, C, RightShift)},
        Case{u'Ř', true, Two(kHacek, LeftShift, R, RightShift)},
        Case{u'Ě', true, Two(kHacek, LeftShift, E, RightShift)},
        Case{u'Š', true, Two(kHacek, LeftShift, S, RightShift)}, Case{u'Ž', true, Two(kHacek, LeftShift, Z, LeftShift)},
        Case{u'Ž', false, Two(kHacek, LeftShift, Y, RightShift)},
        Case{u'Á', true, Two(DeadAccent, None, A, RightShift)}, Case{u'É', true, Two(DeadAccent, None, E, RightShift)},
        Case{u'Í', true, Two(DeadAccent, None, I, LeftShift)}, Case{u'Ú', true, Two(DeadAccent, None, U, LeftShift)},
        Case{u'Ý', true, Two(DeadAccent, None, Y, RightShift)}, Case{u'Ý', false, Two(DeadAccent, None, Z, LeftShift)},
        Case{u'Ů', true, Two(Semicolon, RightShift, U, LeftShift)},
        // Digits and punctuation of the last lessons.
        Case{u'1', true, One(Plus, RightShift)}, Case{u'6', true, One(Z6, LeftShift)},
        Case{u'?', true, One(Comma, LeftShift)}, Case{u'/', true, One(UAcute, LeftShift)},
        Case{u'%', true, One(Equal, LeftShift)}, Case{u'(', true, One(Paren, LeftShift)}, Case{u' ', true, One(Space)},
        Case{u'\n', true, One(Enter)},
        // Nothing without AltGr.
        Case{u'@', true, KeyStrokes{}}));

// For both layouts, every Czech letter, small and capital, needs at least one stroke, and every
// Shift used is on the hand opposite the key's finger.
TEST(KeyboardMap, EveryCzechLetterIsTypableAndCapitalsUseTheOtherHandsShift) {
  const QString letters = QStringLiteral("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž");
  for (bool qwertz : {true, false}) {
    const KeyboardMap& map = KeyboardMap::Of(qwertz);
    for (QChar small : letters) {
      for (QChar ch : {small, small.toUpper()}) {
        const KeyStrokes s = map.StrokesFor(Byte(ch.unicode()));
        ASSERT_GE(s.count, 1) << QString(ch).toStdString() << " qwertz=" << qwertz;
        for (int i = 0; i < s.count; ++i) {
          const Stroke st = s.step[i];
          if (st.shift == None) continue;
          // A left-hand key is shifted with RightShift, a right-hand key with LeftShift.
          const bool left = IsLeftHand(map.Key(st.key).finger);
          EXPECT_EQ(left ? RightShift : LeftShift, st.shift) << QString(ch).toStdString() << " stroke " << i;
        }
        const bool capital = ch.isUpper();
        // Only the last stroke decides capitalisation, because a dead key can need Shift itself:
        // small ď is the háček with LeftShift, then D with no Shift.
        EXPECT_EQ(capital, s.step[s.count - 1].shift != None) << QString(ch).toStdString();
      }
    }
  }
}

// Fingers go with the key's place, so the Z key is the right index finger's in both layouts even
// though it types different letters there.
TEST(KeyboardMap, FingersFollowThePlaceNotTheLetter) {
  EXPECT_EQ(Finger::RightIndex, KeyboardMap::Of(true).Key(Z).finger);
  EXPECT_EQ(Finger::RightIndex, KeyboardMap::Of(false).Key(Z).finger);
  EXPECT_EQ(Finger::LeftLittle, KeyboardMap::Of(true).Key(A).finger);
  EXPECT_EQ(Finger::LeftIndex, KeyboardMap::Of(true).Key(R5).finger);
  EXPECT_EQ(Finger::RightIndex, KeyboardMap::Of(true).Key(Z6).finger);
  EXPECT_EQ(Finger::Thumb, KeyboardMap::Of(true).Key(Space).finger);
  EXPECT_TRUE(KeyboardMap::Of(true).Key(F).bump);
  EXPECT_TRUE(KeyboardMap::Of(true).Key(J).bump);
  EXPECT_FALSE(KeyboardMap::Of(true).Key(K).bump);
  EXPECT_TRUE(KeyboardMap::Of(true).Key(URing).home);
}

// Next(byte, i) gives stroke i of the byte's sequence, and a stroke with key None once i reaches
// its count.
TEST(KeyboardMap, NextStepsThroughATwoStrokeLetter) {
  const KeyboardMap& map = KeyboardMap::Of(true);
  const Stroke first = map.Next(Byte(u'Ď'), 0);
  EXPECT_EQ(DeadAccent, first.key);
  EXPECT_EQ(LeftShift, first.shift);
  const Stroke second = map.Next(Byte(u'Ď'), 1);
  EXPECT_EQ(D, second.key);
  EXPECT_EQ(RightShift, second.shift);
  EXPECT_EQ(None, map.Next(Byte(u'Ď'), 2).key);
  // A dead key pressed before a one-stroke letter leaves nothing to show.
  EXPECT_EQ(None, map.Next('f', 1).key);
}

// Every key rectangle has to end within kKeyboardWidth and kKeyboardHeight, and each pair is
// checked once, j > i.
TEST(KeyboardMap, KeysDoNotOverlap) {
  const auto& keys = KeyboardMap::Of(true).Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const KeyShape& a = keys[i].shape;
    EXPECT_LE(a.x + a.w, kKeyboardWidth) << i;
    EXPECT_LE(a.y + a.h, kKeyboardHeight) << i;
    for (std::size_t j = i + 1; j < keys.size(); ++j) {
      const KeyShape& b = keys[j].shape;
      // Two rectangles are apart when one lies wholly left of, right of, above or below the other;
      // the <= lets edges touch.
      const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
}

}  // namespace
