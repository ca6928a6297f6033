/*
 * Draws the on-screen keyboard in the map's layout units, a kKeyboardWidth by kKeyboardHeight area
 * plus kMargin on each side, mapped into the widget with one uniform scale by ToWidget. Render
 * paints every key unlit into plain_. paintEvent copies the dirty rectangles from plain_ and
 * redraws the lit keys over them. plain_ is dropped after a resize, a variant change or new heat
 * data. ShowNext stores the expected byte and stroke; Relook works out the keys to light and
 * repaints only keys whose look changed, at the rectangles from KeyRect. PlaceKeys recomputes
 * those rectangles lazily after a size change.
 */
#include "ui/keyboard/KeyboardWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The colours of the help's finger map.
QColor FingerColour(Finger f) {
  // Matching fingers on both hands share one colour; Finger::None leaves the switch and gets the
  // colour after it.
  switch (f) {
    case Finger::LeftLittle:
    case Finger::RightLittle: return QColor(0xf7, 0xc9, 0xd0);
    case Finger::LeftRing:
    case Finger::RightRing: return QColor(0xfb, 0xe2, 0xa0);
    case Finger::LeftMiddle:
    case Finger::RightMiddle: return QColor(0xc8, 0xe9, 0xc1);
    case Finger::LeftIndex:
    case Finger::RightIndex: return QColor(0xbc, 0xda, 0xf4);
    case Finger::Thumb: return QColor(0xdc, 0xd1, 0xf3);
    case Finger::None: break;
  }
  return QColor(0xec, 0xef, 0xf2);
}

const QColor kInk(0x25, 0x31, 0x3b);
const QColor kEdge(0x7f, 0x8c, 0x97);
const QColor kLabel(0x1e, 0x2a, 0x33);
const QColor kSmall(0x56, 0x63, 0x6e);
const QColor kBackground(0xf6, 0xf5, 0xf1);
const QColor kLit(0xd9, 0x3a, 0x1e);

constexpr int kMargin = 6;  // help-map units around the keys

// A key with a second rectangle (w2 > 0) is drawn as the union of two rounded rectangles, so its
// outline is one shape with no seam.
QPainterPath KeyPath(const KeyShape& s) {
  QPainterPath path;
  path.addRoundedRect(QRectF(s.x, s.y, s.w, s.h), 5, 5);
  if (s.w2 > 0) {
    QPainterPath lower;
    lower.addRoundedRect(QRectF(s.x2, s.y2, s.w2, s.h2), 5, 5);
    path = path.united(lower);
  }
  return path;
}

QRectF Bounds(const KeyShape& s) {
  QRectF r(s.x, s.y, s.w, s.h);
  if (s.w2 > 0) r = r.united(QRectF(s.x2, s.y2, s.w2, s.h2));
  return r;
}

// A key counts as a letter when its shifted character is the uppercase of its base, e.g. base 'a'
// and shift 'A'; only the capital is then drawn. A key whose shifted character is a digit is not a
// letter key.
bool IsLetterKey(const KeyInfo& k) {
  return k.base && QChar(k.base).isLetter() && QChar(k.shift) == QChar(k.base).toUpper();
}

}  // namespace

KeyboardWindow::KeyboardWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowDoesNotAcceptFocus), map_(&KeyboardMap::Of(true)) {
  setWindowTitle(QStringLiteral("Klávesnice"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  // paintEvent covers every pixel of its region from plain_, which is filled with kBackground, so
  // Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setMinimumSize(kKeyboardWidth / 4, kKeyboardHeight / 4);
  resize(kKeyboardWidth + 2 * kMargin, kKeyboardHeight + 2 * kMargin);
  look_.fill(Look::Plain);
}

void KeyboardWindow::SetVariant(bool qwertz) {
  if (map_->Qwertz() == qwertz) return;
  map_ = &KeyboardMap::Of(qwertz);
  // A null plain_ makes the next paint render the keyboard again with the new map.
  plain_ = QImage();
  Relook();
  update();
}

void KeyboardWindow::SetHeat(const std::array<int, kKeyCount>& errors) {
  heat_ = errors;
  heatMax_ = *std::max_element(errors.begin(), errors.end());
  heatOn_ = true;
  plain_ = QImage();
  update();
}

QColor KeyboardWindow::KeyFill(const KeyInfo& k) const {
  if (!heatOn_) return FingerColour(k.finger);
  // From a pale key through orange to red, in proportion to the worst key.
  const double t = heatMax_ > 0 ? double(heat_[static_cast<int>(k.id)]) / heatMax_ : 0.0;
  const QColor pale(0xf2, 0xf2, 0xef), orange(0xf5, 0xa6, 0x23), red(0xc6, 0x28, 0x28);
  const auto mix = [](const QColor& a, const QColor& b, double f) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * f),
                            float(a.greenF() + (b.greenF() - a.greenF()) * f),
                            float(a.blueF() + (b.blueF() - a.blueF()) * f));
  };
  return t <= 0.5 ? mix(pale, orange, t * 2) : mix(orange, red, (t - 0.5) * 2);
}

void KeyboardWindow::ShowNext(unsigned char expected, int step) {
  // Follow calls this after every judged key, so an unchanged byte and step returns early without
  // repainting anything.
  if (expected == expected_ && step == step_) return;
  expected_ = expected;
  step_ = step;
  Relook();
}

void KeyboardWindow::Relook() {
  std::array<Look, kKeyCount> look;
  look.fill(Look::Plain);
  // A zero byte yields an empty Stroke, leaving every key plain. Otherwise the map supplies the
  // key for this stroke and, when needed, the Shift to hold with it.
  const Stroke next = expected_ ? map_->Next(expected_, step_) : Stroke{};
  if (next.key != KeyId::None) look[static_cast<int>(next.key)] = Look::Next;
  if (next.shift != KeyId::None) look[static_cast<int>(next.shift)] = Look::Next;
  for (int i = 0; i < kKeyCount; ++i) {
    // Only keys whose look changed are invalidated. Moving from one letter to the next usually
    // repaints two rectangles, the newly lit key and the one that went dark, plus a Shift that
    // changed.
    if (look[i] == look_[i]) continue;
    look_[i] = look[i];
    // A hidden window still records the new looks, so its first paint after showing is right
    // without a separate update.
    if (isVisible()) update(KeyRect(static_cast<KeyId>(i)));
  }
}

QTransform KeyboardWindow::ToWidget() const {
  // The smaller of the two axis scales fits the whole layout, and the room left on the other axis
  // is split to centre it. For example, a 1500×400 widget and a 1000×400 layout with margins give
  // s = 1, dx = 250 + kMargin and dy = kMargin.
  const double sx = double(width()) / (kKeyboardWidth + 2 * kMargin);
  const double sy = double(height()) / (kKeyboardHeight + 2 * kMargin);
  const double s = std::min(sx, sy);
  const double dx = (width() - s * (kKeyboardWidth + 2 * kMargin)) / 2 + s * kMargin;
  const double dy = (height() - s * (kKeyboardHeight + 2 * kMargin)) / 2 + s * kMargin;
  return QTransform(s, 0, 0, s, dx, dy);
}

void KeyboardWindow::PlaceKeys() const {
  // The outline of a lit key reaches a little beyond the key.
  const QTransform t = ToWidget();
  for (const KeyInfo& k : map_->Keys())
    rects_[static_cast<int>(k.id)] = t.mapRect(Bounds(k.shape).adjusted(-3, -3, 3, 3)).toAlignedRect();
  // The recorded size lets KeyRect recompute the rectangles only after the window has changed
  // size.
  rectsFor_ = size();
}

void KeyboardWindow::Render() {
  const qreal dpr = devicePixelRatioF();
  // The image is sized in device pixels and tagged with the ratio, so it stays sharp on high-DPI
  // screens.
  plain_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
  plain_.setDevicePixelRatio(dpr);
  plain_.fill(kBackground);
  QPainter p(&plain_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setTransform(ToWidget());
  for (const KeyInfo& k : map_->Keys()) DrawKey(p, k, false);
}

void KeyboardWindow::paintEvent(QPaintEvent* event) {
  const qreal dpr = devicePixelRatioF();
  // The picture is rendered lazily: after it was dropped, or when the window's size or pixel ratio
  // no longer matches it.
  if (plain_.isNull() || plain_.size() != size() * dpr) Render();
  QPainter p(this);
  // Each dirty rectangle is copied from the same spot of plain_, with the source rectangle scaled
  // to device pixels.
  for (const QRect& r : event->region())
    p.drawImage(r, plain_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
  // The few lit keys are drawn over it; their outline reaches into the
  // gap, which the plain picture of a neighbour may just have covered.
  p.setClipRegion(event->region());
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setTransform(ToWidget());
  for (int i = 0; i < kKeyCount; ++i) {
    if (look_[i] != Look::Next) continue;
    const auto id = static_cast<KeyId>(i);
    // Only lit keys that touch the dirty region are drawn again, each over its freshly copied
    // plain picture.
    if (event->region().intersects(KeyRect(id))) DrawKey(p, map_->Key(id), true);
  }
}

void KeyboardWindow::DrawKey(QPainter& p, const KeyInfo& k, bool lit) const {
  const KeyShape& s = k.shape;
  const QPainterPath path = KeyPath(s);
  p.setBrush(KeyFill(k));
  // A lit key gets the thick outline, a home-row key a darker medium one, and any other key a thin
  // edge.
  if (lit)
    p.setPen(QPen(kLit, 4.5));
  else if (k.home)
    p.setPen(QPen(kInk, 2.2));
  else
    p.setPen(QPen(kEdge, 1));
  p.drawPath(path);
  // The bump is a small bar at a fixed offset inside the key, in layout units.
  if (k.bump) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(s.x + 13, s.y + 34, 14, 3), 1.5, 1.5);
  }

  QFont big = font();
  big.setPixelSize(17);
  big.setWeight(lit ? QFont::Bold : QFont::DemiBold);
  QFont small = font();
  small.setPixelSize(11);
  small.setWeight(lit ? QFont::Bold : QFont::Normal);
  const QRectF box(s.x, s.y, s.w, s.h);
  const QColor label = lit ? kLit : kLabel;
  const QColor smallLabel = lit ? kLit : kSmall;

  // A key with a label but no base character gets text only. When it also has a shift label, that
  // label goes small at the top left and the main label big, centred and lowered by 12 units.
  // Otherwise the single label is small, left-aligned and vertically centred.
  if (k.label && !k.base) {
    // Control keys and dead keys.
    const QString text = QString::fromUtf8(k.label);
    if (k.shiftLabel) {
      p.setFont(small);
      p.setPen(smallLabel);
      p.drawText(QPointF(s.x + 6, s.y + 14), QString::fromUtf8(k.shiftLabel));
      p.setFont(big);
      p.setPen(label);
      p.drawText(box.adjusted(0, 12, 0, 0), Qt::AlignCenter, text);
    } else {
      p.setFont(small);
      p.setPen(smallLabel);
      p.drawText(box.adjusted(7, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    return;
  }
  if (IsLetterKey(k)) {
    p.setFont(big);
    p.setPen(label);
    p.drawText(box, Qt::AlignCenter, QString(QChar(k.shift)));
    return;
  }
  // With neither a shift label nor a shift character, this is a one-character string holding NUL.
  // That is why the next check also tests for a null first character before drawing anything.
  const QString shiftLabel =
      k.shiftLabel ? QString::fromUtf8(k.shiftLabel) : QString(k.shift ? QChar(k.shift) : QChar());
  if (!shiftLabel.isEmpty() && !shiftLabel.at(0).isNull()) {
    p.setFont(small);
    p.setPen(smallLabel);
    p.drawText(QPointF(s.x + 6, s.y + 14), shiftLabel);
  }
  // A space as the base character draws no glyph on the key.
  if (k.base && k.base != u' ') {
    p.setFont(big);
    p.setPen(label);
    p.drawText(box.adjusted(0, shiftLabel.isEmpty() ? 0 : 8, 0, 0), Qt::AlignCenter, QString(QChar(k.base)));
  }
}

void KeyboardWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Dropping plain_ makes the next paint render at the new size; KeyRect sees the new size and
  // replaces the key rectangles.
  plain_ = QImage();
  update();
}

void KeyboardWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The signal is emitted only when the close was accepted.
  if (event->isAccepted()) emit closedByUser();
}

bool KeyboardWindow::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
      // Should the window manager give this window the keyboard after
      // all, the keys still belong to the drill.
      if (keyTarget_) {
        // The event is delivered to the key target and marked handled, so the window itself does
        // not act on it. If the target has been destroyed, the QPointer is null and the event goes
        // to QWidget as usual.
        QCoreApplication::sendEvent(keyTarget_, e);
        return true;
      }
      break;
    default: break;
  }
  return QWidget::event(e);
}
