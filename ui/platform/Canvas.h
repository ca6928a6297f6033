#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

// A drawing surface with the pixel rules the typing box is laid out by:
// - a line from A to B covers A and stops one pixel short of B;
// - a pen of width 2 covers, for each point p, the square p - (1,1) .. p;
// - a filled rectangle (l, t, r, b) covers l..r-1 and t..b-1;
// - text is drawn with its cell's top-left corner at the given point, its
//   background filled in the brush colour.
// It also collects the rectangle it touched, so that a widget can repaint
// only that.
class Canvas {
 public:
  explicit Canvas(QPainter& painter);

  void SetPen(const QColor& colour, int width = 1);
  void SetBrush(const QColor& colour) { brush_ = colour; }
  void SetTextColor(const QColor& colour) { text_ = colour; }
  void SetFont(const QFont& font);
  const QFont& Font() const { return font_; }

  void MoveTo(int x, int y) { pos_ = QPoint(x, y); }
  void LineTo(int x, int y);
  void Line(QPoint a, QPoint b) {
    MoveTo(a.x(), a.y());
    LineTo(b.x(), b.y());
  }
  void FillRect(int left, int top, int right, int bottom);
  void TextOut(int x, int y, const QString& text);
  // Filled in the brush colour and outlined with a 1-pixel pen.
  void Polygon(const QPoint* points, int count);
  // Copies a prepared image with its top-left corner at (x, y).
  void DrawImage(int x, int y, const QImage& image);

  // The union of everything drawn since construction or the last take.
  QRect TakeDirty();

 private:
  void Plot(int x, int y, int w, int h, const QColor& c);

  QPainter& p_;
  QColor pen_ = Qt::black;
  int penWidth_ = 1;
  QColor brush_ = Qt::white;
  QColor text_ = Qt::black;
  QFont font_;
  QPoint pos_;
  QRect dirty_;
};
