#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// The window bounds read from [Window], corrected so that the window starts
// on the given screen (its geometry in desktop coordinates, so a second
// monitor keeps its windows). Only the screen height bounds Top here; the
// layout pass brings back a window that reaches past the bottom.
QRect OpravMezeOkna(int left, int top, int width, int height, const QRect& screen);

// Where the layout pass moves a window so that it stays on its screen.
QPoint PolohaNaObrazovce(const QRect& outer, const QRect& screen);

// Where the font dialog goes: just under the typing box and centred on it.
// When it would reach past the bottom of the screen the main window moves up
// (not above the screen) and, if that is not enough, the dialog sits on the
// bottom edge.
struct TUmisteniFontu {
  int OknoTop;    // new Top of the main window
  QPoint Dialog;  // top left of the dialog
};
TUmisteniFontu UmisteniDialoguFontu(int oknoTop, const QRect& boxNaObrazovce, QSize dialog, const QRect& screen);
