#include "core/display/WindowBounds.h"

// Both work in the screen's own coordinates and translate back, so the rules
// hold alike for the primary screen and for one left of or beside it.
QRect OpravMezeOkna(int left, int top, int width, int height, const QRect& screen) {
  const int SW = screen.width(), SH = screen.height();
  left -= screen.x();
  top -= screen.y();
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
  if (L + W >= SW) L = (SW - W) / 2;
  if (L < 0) L = 0;
  if (T < 0) T = 0;
  if (T + H >= SH) T = (SH - H) / 2;
  if (T < 0) T = 0;
  return QPoint(screen.x() + L, screen.y() + T);
}
