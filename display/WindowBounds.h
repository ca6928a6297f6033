#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// The window bounds read from [Window], corrected so that the window starts
// on the screen. Only the screen height bounds Top here; the layout pass
// brings back a window that reaches past the bottom.
QRect OpravMezeOkna(int left, int top, int width, int height, QSize screen);

// Where the layout pass moves a window so that it stays on the screen.
QPoint PolohaNaObrazovce(const QRect& outer, QSize screen);
