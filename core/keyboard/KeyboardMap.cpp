/*
 * Builds the on-screen keyboard of the Czech layout and, from it, the keystrokes that type each
 * Windows-1250 character. Layout fills a table of keys indexed by KeyId with shape, finger and
 * characters. The constructor swaps Z and Y for the QWERTY variant; then AddDirect maps every
 * character on a key, and only after it AddDeadKeyLetters adds accented letters reached through a
 * dead key, never replacing an earlier entry. Of hands out one shared map per variant.
 */
#include "core/keyboard/KeyboardMap.h"

#include <QString>

#include "core/platform/Cp1250.h"

namespace {

using enum Finger;

// Top edge of each of the five rows: keys are 40 high with 4 between rows.
constexpr int16_t kRow[] = {0, 44, 88, 132, 176};

KeyInfo MakeKey(KeyId id, int row, int x, int w, Finger f, char16_t base, char16_t shift, const char* label = nullptr,
                const char* shiftLabel = nullptr) {
  KeyInfo k{};
  k.id = id;
  // The second rectangle stays empty; only Enter fills it, for its L shape.
  k.shape = {static_cast<int16_t>(x), kRow[row], static_cast<int16_t>(w), 40, 0, 0, 0, 0};
  k.finger = f;
  k.base = base;
  k.shift = shift;
  k.label = label;
  k.shiftLabel = shiftLabel;
  return k;
}

// A letter key; the picture shows its capital, as on the keycaps.
KeyInfo Letter(KeyId id, int row, int x, Finger f, char16_t lower, char16_t upper) {
  return MakeKey(id, row, x, 40, f, lower, upper);
}

std::array<KeyInfo, kKeyCount> Layout() {
  using enum KeyId;
  std::array<KeyInfo, kKeyCount> k{};
  // Each key lands at its KeyId's index, so the order of the calls below does not matter.
  auto put = [&k](KeyInfo info) { k[static_cast<int>(info.id)] = info; };

  // Number row: the Czech letters lie unshifted, the digits with Shift.
  put(MakeKey(Semicolon, 0, 0, 40, LeftLittle, u';', 0, nullptr, "°"));
  put(MakeKey(Plus, 0, 44, 40, LeftLittle, u'+', u'1'));
  put(MakeKey(E2, 0, 88, 40, LeftRing, u'ě', u'2'));
  put(MakeKey(S3, 0, 132, 40, LeftMiddle, u'š', u'3'));
  put(MakeKey(C4, 0, 176, 40, LeftIndex, u'č', u'4'));
  put(MakeKey(R5, 0, 220, 40, LeftIndex, u'ř', u'5'));
  put(MakeKey(Z6, 0, 264, 40, RightIndex, u'ž', u'6'));
  put(MakeKey(Y7, 0, 308, 40, RightIndex, u'ý', u'7'));
  put(MakeKey(A8, 0, 352, 40, RightMiddle, u'á', u'8'));
  put(MakeKey(I9, 0, 396, 40, RightRing, u'í', u'9'));
  put(MakeKey(E10, 0, 440, 40, RightLittle, u'é', u'0'));
  put(MakeKey(Equal, 0, 484, 40, RightLittle, u'=', u'%'));
  // The accent key gives no character itself; its marks come from AddDeadKeyLetters.
  put(MakeKey(DeadAccent, 0, 528, 40, RightLittle, 0, 0, "´", "ˇ"));
  put(MakeKey(Backspace, 0, 572, 84, RightLittle, 0, 0, "⟵"));

  put(MakeKey(Tab, 1, 0, 62, LeftLittle, 0, 0, "Tab"));
  put(Letter(Q, 1, 66, LeftLittle, u'q', u'Q'));
  put(Letter(W, 1, 110, LeftRing, u'w', u'W'));
  put(Letter(E, 1, 154, LeftMiddle, u'e', u'E'));
  put(Letter(R, 1, 198, LeftIndex, u'r', u'R'));
  put(Letter(T, 1, 242, LeftIndex, u't', u'T'));
  put(Letter(Z, 1, 286, RightIndex, u'z', u'Z'));
  put(Letter(U, 1, 330, RightIndex, u'u', u'U'));
  put(Letter(I, 1, 374, RightMiddle, u'i', u'I'));
  put(Letter(O, 1, 418, RightRing, u'o', u'O'));
  put(Letter(P, 1, 462, RightLittle, u'p', u'P'));
  put(MakeKey(UAcute, 1, 506, 40, RightLittle, u'ú', u'/'));
  put(MakeKey(Paren, 1, 550, 40, RightLittle, u')', u'('));
  // Enter spans rows 1 and 2: its second rectangle starts at x 605 on row 1 and is 84 high, row
  // 1's 44 plus row 2's 40.
  KeyInfo enter = MakeKey(Enter, 1, 594, 62, RightLittle, 0, 0, "Enter ↵");
  enter.shape.x2 = 605;
  enter.shape.y2 = kRow[1];
  enter.shape.w2 = 51;
  enter.shape.h2 = 84;
  put(enter);

  put(MakeKey(CapsLock, 2, 0, 73, LeftLittle, 0, 0, "Caps"));
  put(Letter(A, 2, 77, LeftLittle, u'a', u'A'));
  put(Letter(S, 2, 121, LeftRing, u's', u'S'));
  put(Letter(D, 2, 165, LeftMiddle, u'd', u'D'));
  put(Letter(F, 2, 209, LeftIndex, u'f', u'F'));
  put(Letter(G, 2, 253, LeftIndex, u'g', u'G'));
  put(Letter(H, 2, 297, RightIndex, u'h', u'H'));
  put(Letter(J, 2, 341, RightIndex, u'j', u'J'));
  put(Letter(K, 2, 385, RightMiddle, u'k', u'K'));
  put(Letter(L, 2, 429, RightRing, u'l', u'L'));
  put(MakeKey(URing, 2, 473, 40, RightLittle, u'ů', u'"'));
  put(MakeKey(Section, 2, 517, 40, RightLittle, u'§', u'!'));
  put(MakeKey(Diaeresis, 2, 561, 40, RightLittle, 0, u'\'', "¨", "'"));

  put(MakeKey(LeftShift, 3, 0, 51, LeftLittle, 0, 0, "Shift"));
  put(MakeKey(Less, 3, 55, 40, LeftLittle, u'\\', u'|'));
  put(Letter(Y, 3, 99, LeftLittle, u'y', u'Y'));
  put(Letter(X, 3, 143, LeftRing, u'x', u'X'));
  put(Letter(C, 3, 187, LeftMiddle, u'c', u'C'));
  put(Letter(V, 3, 231, LeftIndex, u'v', u'V'));
  put(Letter(B, 3, 275, LeftIndex, u'b', u'B'));
  put(Letter(N, 3, 319, RightIndex, u'n', u'N'));
  put(Letter(M, 3, 363, RightIndex, u'm', u'M'));
  put(MakeKey(Comma, 3, 407, 40, RightMiddle, u',', u'?'));
  put(MakeKey(Period, 3, 451, 40, RightRing, u'.', u':'));
  put(MakeKey(Minus, 3, 495, 40, RightLittle, u'-', u'_'));
  put(MakeKey(RightShift, 3, 539, 117, RightLittle, 0, 0, "Shift"));

  put(MakeKey(LeftCtrl, 4, 0, 62, Finger::None, 0, 0, "Ctrl"));
  put(MakeKey(LeftMeta, 4, 66, 51, Finger::None, 0, 0, ""));
  put(MakeKey(LeftAlt, 4, 121, 51, Finger::None, 0, 0, "Alt"));
  put(MakeKey(Space, 4, 176, 282, Thumb, u' ', 0, ""));
  put(MakeKey(AltGr, 4, 462, 51, Finger::None, 0, 0, "AltGr"));
  put(MakeKey(Menu, 4, 517, 51, Finger::None, 0, 0, ""));
  put(MakeKey(RightCtrl, 4, 572, 84, Finger::None, 0, 0, "Ctrl"));

  // The home-row keys, with the bumps on F and J.
  for (KeyId home : {A, S, D, F, J, K, L, URing}) k[static_cast<int>(home)].home = true;
  k[static_cast<int>(F)].bump = true;
  k[static_cast<int>(J)].bump = true;
  return k;
}

// A capital takes the Shift of the hand that does not type the key.
KeyId ShiftFor(Finger f) { return IsLeftHand(f) ? KeyId::RightShift : KeyId::LeftShift; }

// The dead keys of the layout with the mark they put on the next letter.
struct DeadKey {
  Stroke stroke;
  char16_t combining;
  char16_t spacing;  // what the dead key gives before a space
};

}  // namespace

// Relies on the Finger enum listing the left-hand fingers first, up to LeftIndex.
bool IsLeftHand(Finger f) { return f <= Finger::LeftIndex; }

KeyboardMap::KeyboardMap(bool qwertz) : qwertz_(qwertz), keys_(Layout()) {
  if (!qwertz) {
    // Only the letters change places; fingers stay with the places.
    auto& z = keys_[static_cast<int>(KeyId::Z)];
    auto& y = keys_[static_cast<int>(KeyId::Y)];
    // y and Y move to the key named Z and z and Z to the key named Y, so the strokes for 'y' point
    // at KeyId::Z.
    std::swap(z.base, y.base);
    std::swap(z.shift, y.shift);
  }
  // AddDirect must run first: dead-key letters are composed from the direct strokes and never
  // replace one.
  AddDirect();
  AddDeadKeyLetters();
}

void KeyboardMap::AddDirect() {
  auto add = [this](char16_t ch, Stroke s) {
    if (!ch) return;
    const auto b = cp1250::FromUnicode(ch);
    // The first stroke found for a byte is kept: all unshifted characters go in before any shifted
    // one, so a character on two keys takes the unshifted one; characters outside Windows-1250 are
    // skipped.
    if (b && strokes_[*b].count == 0) strokes_[*b] = {{s, Stroke{}}, 1};
  };
  for (const KeyInfo& k : keys_) add(k.base, {k.id, KeyId::None});
  for (const KeyInfo& k : keys_) add(k.shift, {k.id, ShiftFor(k.finger)});
  // A line break is typed with Enter, set last and unconditionally.
  strokes_[static_cast<unsigned char>('\n')] = {{Stroke{KeyId::Enter, KeyId::None}, Stroke{}}, 1};
}

void KeyboardMap::AddDeadKeyLetters() {
  const DeadKey dead[] = {
      {{KeyId::DeadAccent, KeyId::None}, u'\u0301', u'\u00B4'},                    // čárka
      {{KeyId::DeadAccent, ShiftFor(Finger::RightLittle)}, u'\u030C', u'\u02C7'},  // háček
      {{KeyId::Semicolon, ShiftFor(Finger::LeftLittle)}, u'\u030A', u'\u00B0'},    // kroužek
      {{KeyId::Diaeresis, KeyId::None}, u'\u0308', u'\u00A8'},                     // přehláska
  };
  // Bases come from this copy of the direct strokes only.
  const auto direct = strokes_;
  for (const DeadKey& d : dead) {
    // Bytes below 'A' hold no letters.
    for (int b = 'A'; b < 256; ++b) {
      const KeyStrokes& s = direct[b];
      if (s.count != 1) continue;
      const QChar base(cp1250::ToUnicode(static_cast<unsigned char>(b)));
      if (!base.isLetter()) continue;
      // Composing in NFC yields the accented letter when one exists: the ring on 'U' gives 'Ů',
      // typed as Semicolon with right Shift and then U with left Shift, while on 'u' it gives 'ů',
      // already direct on its own key and so left alone.
      const QString composed = (QString(base) + QChar(d.combining)).normalized(QString::NormalizationForm_C);
      if (composed.size() != 1) continue;
      const auto r = cp1250::FromUnicode(composed.at(0).unicode());
      if (r && strokes_[*r].count == 0) strokes_[*r] = {{d.stroke, s.step[0]}, 2};
    }
    // The dead key followed by Space gives the spacing mark, e.g. ´ from the accent key, when that
    // mark has no direct stroke.
    const auto spacing = cp1250::FromUnicode(d.spacing);
    if (spacing && strokes_[*spacing].count == 0)
      strokes_[*spacing] = {{d.stroke, Stroke{KeyId::Space, KeyId::None}}, 2};
  }
}

Stroke KeyboardMap::Next(unsigned char byte, int step) const {
  const KeyStrokes& s = strokes_[byte];
  // A step past the character's count, or a byte with no strokes, gives an empty stroke; 'Ů' has
  // steps 0 and 1.
  if (step < 0 || step >= s.count) return {};
  return s.step[step];
}

// Both maps are built once, on the first call, and live until the program ends, so callers may
// keep the reference.
const KeyboardMap& KeyboardMap::Of(bool qwertz) {
  static const KeyboardMap qwertzMap(true);
  static const KeyboardMap qwertyMap(false);
  return qwertz ? qwertzMap : qwertyMap;
}
