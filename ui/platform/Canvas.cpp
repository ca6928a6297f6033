/*
 * Wraps a QPainter so that lines, filled rectangles, text, polygons and images follow the pixel
 * rules set out in the class, and every drawing call widens one dirty rectangle. Pen and brush
 * colours, pen width, font and the current point live here, not in the painter. LineTo, FillRect
 * and TextOut's background all go through Plot, which fills with fillRect and adds to the dirty
 * rectangle. A widget draws through the canvas and then calls TakeDirty to learn what to repaint.
 */
#include "ui/platform/Canvas.h"

#include <QFontMetrics>
#include <QPolygon>
#include <cstdlib>

Canvas::Canvas(QPainter& painter) : p_(painter) {
  // Off, so that a polygon's outline lands on whole pixels like the plotted rectangles.
  p_.setRenderHint(QPainter::Antialiasing, false);
  font_ = p_.font();
}

void Canvas::SetPen(const QColor& colour, int width) {
  pen_ = colour;
  // A width below 1 becomes 1, so LineTo's ext is never negative.
  penWidth_ = width < 1 ? 1 : width;
}

void Canvas::SetFont(const QFont& font) {
  font_ = font;
  p_.setFont(font_);
}

void Canvas::Plot(int x, int y, int w, int h, const QColor& c) {
  // An empty or inverted size draws nothing and leaves the dirty rectangle as it was.
  if (w <= 0 || h <= 0) return;
  const QRect r(x, y, w, h);
  p_.fillRect(r, c);
  dirty_ |= r;
}

void Canvas::LineTo(int x, int y) {
  const QPoint a = pos_;
  const QPoint b(x, y);
  pos_ = b;
  if (a == b) return;
  // With width 2, ext is 1, and each point p fills the square from p - (1,1) to p.
  const int ext = penWidth_ - 1;  // the pen grows up and to the left
  if (a.y() == b.y() || a.x() == b.x()) {
    // Straight lines are one rectangle: the points from a up to, not
    // including, b.
    int x0 = a.x(), x1 = b.x(), y0 = a.y(), y1 = b.y();
    // Example: a = (10,5) and b = (14,5) give x1 = 13, so Plot fills x 10..13, width 4 plus ext.
    if (a.y() == b.y())
      x1 += (x1 > x0) ? -1 : 1;
    else
      y1 += (y1 > y0) ? -1 : 1;
    const int l = std::min(x0, x1), r = std::max(x0, x1);
    const int t = std::min(y0, y1), bt = std::max(y0, y1);
    Plot(l - ext, t - ext, r - l + 1 + ext, bt - t + 1 + ext, pen_);
    return;
  }
  // Any other line: Bresenham's points, the last one left out.
  int dx = std::abs(b.x() - a.x()), sx = a.x() < b.x() ? 1 : -1;
  int dy = -std::abs(b.y() - a.y()), sy = a.y() < b.y() ? 1 : -1;
  // All-octant Bresenham with dy kept negative; err carries the sum of both error terms.
  int err = dx + dy;
  int cx = a.x(), cy = a.y();
  // Each step moves one pixel towards b and always reaches it exactly, so the loop ends and b
  // itself is never plotted.
  while (!(cx == b.x() && cy == b.y())) {
    Plot(cx - ext, cy - ext, 1 + ext, 1 + ext, pen_);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
}

// Right and bottom are exclusive: (2,3,5,7) fills 3 × 4 pixels.
void Canvas::FillRect(int left, int top, int right, int bottom) { Plot(left, top, right - left, bottom - top, brush_); }

void Canvas::TextOut(int x, int y, const QString& text) {
  const QFontMetrics fm(font_);
  Plot(x, y, fm.horizontalAdvance(text), fm.height(), brush_);
  p_.setPen(text_);
  p_.setFont(font_);
  // drawText places the baseline, so adding the ascent puts the cell's top at y.
  p_.drawText(x, y + fm.ascent(), text);
}

void Canvas::Polygon(const QPoint* points, int count) {
  if (count < 2) return;
  QPolygon poly;
  for (int i = 0; i < count; ++i) poly << points[i];
  p_.save();
  // A zero-width pen draws a 1-pixel cosmetic outline.
  p_.setPen(QPen(pen_, 0));
  p_.setBrush(brush_);
  p_.drawPolygon(poly);
  p_.restore();
  // Grown by one pixel on each side so the outline is inside the dirty area.
  dirty_ |= poly.boundingRect().adjusted(-1, -1, 1, 1);
}

QRect Canvas::TakeDirty() {
  const QRect r = dirty_;
  dirty_ = QRect();
  return r;
}

void Canvas::DrawImage(int x, int y, const QImage& image) {
  p_.drawImage(QPoint(x, y), image);
  // The logical size, which is the pixel size divided by the image's device pixel ratio, is what
  // covers the widget.
  dirty_ |= QRect(QPoint(x, y), image.deviceIndependentSize().toSize());
}
