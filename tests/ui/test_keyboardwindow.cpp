/*
 * Tests KeyboardWindow on its own. It covers the window's focus flags, which keys ShowNext lights
 * for a CP1250 byte and a step, and that a change repaints only the keys whose look changed. It
 * also covers how key rectangles scale with the window, the forwarding of keys to a target, and a
 * round trip of KeyboardWindowSettings through an IniFile. Byte turns a one-character UTF-8
 * literal into its CP1250 byte, and Lit lists the lit keys.
 */
#include "ui/keyboard/KeyboardWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>

#include "core/keyboard/KeyboardWindowSettings.h"
#include "core/platform/Cp1250.h"
#include "core/platform/IniFile.h"

#include <QTemporaryDir>

namespace {

unsigned char Byte(const char* utf8) {
  // Only the first byte of the conversion is used, so the argument must be a single character.
  return static_cast<unsigned char>(cp1250::FromQString(QString::fromUtf8(utf8)).at(0));
}

std::vector<KeyId> Lit(const KeyboardWindow& w) {
  std::vector<KeyId> lit;
  // Walks ids from 0 to kKeyCount-1, so the result comes out in KeyId order; callers sort their
  // expected list to match.
  for (int i = 0; i < kKeyCount; ++i)
    if (w.KeyLook(static_cast<KeyId>(i)) == KeyboardWindow::Look::Next) lit.push_back(static_cast<KeyId>(i));
  return lit;
}

// Collects the areas the window repaints.
struct PaintSpy : QObject {
  QRegion painted;
  // Returns false so the paint still reaches the window; the regions of every paint are added
  // together.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

// Stands in for the drill's typing widget: it keeps the text of every key press it receives.
struct KeySink : QWidget {
  QString typed;
  void keyPressEvent(QKeyEvent* e) override { typed += e->text(); }
};

TEST(KeyboardWindow, NeverTakesTheKeyboardFocus) {
  KeyboardWindow w;
  // The window must not draw the focus away from the typing box, whether it is shown or clicked.
  EXPECT_TRUE(w.windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(w.windowFlags() & Qt::Tool);
  EXPECT_TRUE(w.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(Qt::NoFocus, w.focusPolicy());
}

TEST(KeyboardWindow, LightsTheNextKeyAndItsShift) {
  using enum KeyId;
  KeyboardWindow w;
  struct Case {
    const char* ch;
    int step;
    bool qwertz;
    std::vector<KeyId> lit;
  };
  // The shift is on the other hand from the letter: K gets the left Shift, T the right one. For ď,
  // step 0 is the dead key with Shift and step 1 is D; Ó at step 1 is O with the left Shift.
  const Case cases[] = {
      {"č", 0, true, {C4}},           {"K", 0, true, {K, LeftShift}},          {"T", 0, true, {T, RightShift}},
      {"z", 0, false, {Y}},           {"ď", 0, true, {DeadAccent, LeftShift}}, {"ď", 1, true, {D}},
      {"Ó", 1, true, {O, LeftShift}},
  };
  for (const Case& c : cases) {
    // One window is reused for every case, so each ShowNext must also clear the keys the previous
    // case lit.
    w.SetVariant(c.qwertz);
    w.ShowNext(Byte(c.ch), c.step);
    std::vector<KeyId> want = c.lit;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, Lit(w)) << c.ch << " step " << c.step;
  }
  // Byte 0 means nothing comes next, and no key stays lit.
  w.ShowNext(0, 0);
  EXPECT_TRUE(Lit(w).empty());
}

TEST(KeyboardWindow, RepaintsOnlyTheKeysThatChanged) {
  KeyboardWindow w;
  w.resize(700, 240);
  w.show();
  // The first key is shown and painted before the spy is installed, so only the change from f to j
  // is measured.
  w.ShowNext('f', 0);
  QApplication::processEvents();
  PaintSpy spy;
  w.installEventFilter(&spy);
  w.ShowNext('j', 0);
  QApplication::processEvents();
  // Only the keys for f and j may be repainted. The Space check catches a repaint of the whole
  // window.
  const QRegion allowed = QRegion(w.KeyRect(KeyId::F)) + QRegion(w.KeyRect(KeyId::J));
  EXPECT_FALSE(spy.painted.isEmpty());
  EXPECT_TRUE((spy.painted - allowed).isEmpty());
  EXPECT_FALSE(spy.painted.intersects(w.KeyRect(KeyId::Space)));

  spy.painted = QRegion();
  // An unchanged key must not schedule any paint.
  w.ShowNext('j', 0);  // the same key again: nothing to do
  QApplication::processEvents();
  EXPECT_TRUE(spy.painted.isEmpty());
}

TEST(KeyboardWindow, ScalesWithItsWindow) {
  KeyboardWindow w;
  w.resize(340, 120);
  const QRect small = w.KeyRect(KeyId::Space);
  w.resize(1360, 480);
  const QRect big = w.KeyRect(KeyId::Space);
  // The window grows fourfold in each direction. The space bar must widen by about 4, with 0.2
  // left for rounding.
  EXPECT_NEAR(4.0, double(big.width()) / small.width(), 0.2);
  EXPECT_TRUE(QRect(0, 0, 1360, 480).contains(w.KeyRect(KeyId::RightCtrl)));
}

TEST(KeyboardWindow, KeysThatReachItGoToTheDrill) {
  KeySink sink;
  KeyboardWindow w;
  w.SetKeyTarget(&sink);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(&w, &press);
  EXPECT_EQ(QStringLiteral("a"), sink.typed);
}

TEST(KeyboardWindowSettings, WrittenAndReadBack) {
  QTemporaryDir dir;
  const std::string path = (dir.path() + "/k.ini").toStdString();
  {
    IniFile ini(path);
    KeyboardWindowSettings s{true, true, 900, 40, 500, 190};
    s.Write(ini);
    ini.Save();
  }
  IniFile ini(path);
  const KeyboardWindowSettings r = KeyboardWindowSettings::Read(ini);
  EXPECT_TRUE(r.open);
  EXPECT_TRUE(r.hasBounds);
  EXPECT_EQ(900, r.left);
  EXPECT_EQ(40, r.top);
  EXPECT_EQ(500, r.width);
  EXPECT_EQ(190, r.height);

  // A width of 3 is rejected, so no bounds are returned and the window picks its own size.
  ini.WriteInteger("Klavesnice", "Width", 3);  // damaged: the window takes its own size
  EXPECT_FALSE(KeyboardWindowSettings::Read(ini).hasBounds);
  // With no file, both flags read as false.
  IniFile none((dir.path() + "/none.ini").toStdString());
  EXPECT_FALSE(KeyboardWindowSettings::Read(none).open);
  EXPECT_FALSE(KeyboardWindowSettings::Read(none).hasBounds);
}

}  // namespace
