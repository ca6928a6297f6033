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
