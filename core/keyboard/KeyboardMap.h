#pragma once
#include <array>
#include <cstdint>

// The Czech keyboard as the on-screen keyboard draws it and as the learner's
// fingers meet it: every key with its place, its finger and what it types,
// and for every Windows-1250 byte the strokes that type it. The place of a
// key is given in the units of the help's finger map (a key is 40 wide, the
// pitch 44), so the picture and the help agree.

enum class Finger : uint8_t {
  LeftLittle,
  LeftRing,
  LeftMiddle,
  LeftIndex,
  Thumb,
  RightIndex,
  RightMiddle,
  RightRing,
  RightLittle,
  None,  // Ctrl, Alt and the like: no finger of the course
};

bool IsLeftHand(Finger f);

// The keys in drawing order, named by their place on the keyboard (the
// letter keys by the QWERTZ letter they carry).
enum class KeyId : uint8_t {
  // Number row.
  Semicolon,
  Plus,
  E2,
  S3,
  C4,
  R5,
  Z6,
  Y7,
  A8,
  I9,
  E10,
  Equal,
  DeadAccent,
  Backspace,
  // Top row.
  Tab,
  Q,
  W,
  E,
  R,
  T,
  Z,
  U,
  I,
  O,
  P,
  UAcute,
  Paren,
  Enter,
  // Home row.
  CapsLock,
  A,
  S,
  D,
  F,
  G,
  H,
  J,
  K,
  L,
  URing,
  Section,
  Diaeresis,
  // Bottom row.
  LeftShift,
  Less,
  Y,
  X,
  C,
  V,
  B,
  N,
  M,
  Comma,
  Period,
  Minus,
  RightShift,
  // Space row.
  LeftCtrl,
  LeftMeta,
  LeftAlt,
  Space,
  AltGr,
  Menu,
  RightCtrl,
  Count,
  None = Count,
};

constexpr int kKeyCount = static_cast<int>(KeyId::Count);

struct KeyShape {
  int16_t x, y, w, h;  // help-map units; the Enter key's upper part
  // The Enter key reaches down into the home row: its lower part.
  int16_t x2, y2, w2, h2;
};

struct KeyInfo {
  KeyId id;
  KeyShape shape;
  Finger finger;
  char16_t base;           // typed alone; 0 for a dead or control key
  char16_t shift;          // typed with Shift; 0 when none
  const char* label;       // UTF-8, drawn large; null: the base character
  const char* shiftLabel;  // UTF-8, drawn small at the top left; null: none
  bool home;               // a resting key of the home row
  bool bump;               // carries the home-row bump (F and J)
};

// The whole picture is this big in help-map units.
constexpr int kKeyboardWidth = 656;
constexpr int kKeyboardHeight = 216;

// One key press, with the Shift key held for it (None when no Shift).
struct Stroke {
  KeyId key = KeyId::None;
  KeyId shift = KeyId::None;
};

// The strokes that type one character: one, or two for a letter that needs
// a dead key first (ď, Ó, Ů ...); none when the layout cannot type it
// without AltGr or at all.
struct KeyStrokes {
  std::array<Stroke, 2> step{};
  int count = 0;
};

class KeyboardMap {
 public:
  // The Czech layout in its QWERTZ or QWERTY variant: the two differ only
  // in the keys of Z and Y.
  explicit KeyboardMap(bool qwertz);

  bool Qwertz() const { return qwertz_; }
  const KeyInfo& Key(KeyId id) const { return keys_[static_cast<int>(id)]; }
  const std::array<KeyInfo, kKeyCount>& Keys() const { return keys_; }

  // How a Windows-1250 byte is typed; the line feed is the Enter key.
  const KeyStrokes& StrokesFor(unsigned char byte) const { return strokes_[byte]; }

  // The stroke to show next for the expected byte, `step` strokes of it
  // having been made (a dead key pressed: 1). Nothing once all are done.
  Stroke Next(unsigned char byte, int step) const;

  // The shared maps of the two variants, built on first use.
  static const KeyboardMap& Of(bool qwertz);

 private:
  void AddDirect();
  void AddDeadKeyLetters();

  bool qwertz_;
  std::array<KeyInfo, kKeyCount> keys_;
  std::array<KeyStrokes, 256> strokes_{};
};
