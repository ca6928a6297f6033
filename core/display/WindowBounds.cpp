/*
 * Keeps windows and the font dialog on a given screen. OpravMezeOkna corrects the bounds stored at
 * start, and PolohaNaObrazovce pulls a window back during layout. UmisteniDialoguFontu puts the
 * font dialog under the typing box and lifts the main window when the dialog would run off the
 * bottom. Every function computes relative to the screen's rectangle and returns desktop
 * coordinates.
 */
#include "core/display/WindowBounds.h"

#include <algorithm>

// Both work in the screen's own coordinates and translate back, so the rules
// hold alike for the primary screen and for one left of or beside it.
QRect OpravMezeOkna(int left, int top, int width, int height, const QRect& screen) {
  const int SW = screen.width(), SH = screen.height();
  left -= screen.x();
  top -= screen.y();
  // For example, a screen 1920 wide with a stored width of 2000 gives width 1820; left may then
  // only lie in [0, 100), so an out-of-range left becomes (1920 - 1820) / 2 = 50.
  if (width < 0 || width >= SW) width = SW - 100;
  if (height < 0 || height >= SH) height = SH - 100;
  if (left < 0 || left >= SW - width) left = (SW - width) / 2;
  if (top < 0 || top >= SH) top = (SH - height) / 2;
  return QRect(screen.x() + left, screen.y() + top, width, height);
}

QPoint PolohaNaObrazovce(const QRect& outer, const QRect& screen) {
  const int SW = screen.width(), SH = screen.height();
  const int W = outer.width(), H = outer.height();
  int L = outer.x() - screen.x(), T = outer.y() - screen.y();
  if (L < 0) L = 0;
  // Centring goes negative when the window is wider than the screen, so the clamp to 0 repeats
  // after it.
  if (L + W >= SW) L = (SW - W) / 2;
  if (L < 0) L = 0;
  if (T < 0) T = 0;
  if (T + H >= SH) T = (SH - H) / 2;
  if (T < 0) T = 0;
  return QPoint(screen.x() + L, screen.y() + T);
}

TUmisteniFontu UmisteniDialoguFontu(int oknoTop, const QRect& box, QSize dialog, const QRect& screen) {
  const int h = dialog.height(), w = dialog.width();
  const int SH = screen.y() + screen.height();
  int top = oknoTop;
  int y = box.y() + box.height();
  if (y + h > SH) {
    const int nahoru = std::min(y + h - SH, top - screen.y());
    top -= std::max(nahoru, 0);
    y -= std::max(nahoru, 0);
    if (y + h > SH) y = SH - h;
  }
  const int x = (box.x() * 2 + box.width() - w) / 2;
  return {top, QPoint(x, y)};
}
