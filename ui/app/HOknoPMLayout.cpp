// The main window's layout pass and its maximised and normal states.
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include "core/display/WindowBounds.h"
#include "core/settings/Options.h"
#include "ui/app/FramePlacer.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/StatusPanel.h"
#include "ui/display/Hint.h"
#include "ui/display/TypingBox.h"

namespace {

// The part of the window's screen that windows may take, in desktop
// coordinates.
QRect AvailableArea(const QWidget* w) {
  const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

bool TFormHOknoPM::JeMaximalizovano() const {
  // A window minimized from the maximized state will come back maximized.
  return windowState() & Qt::WindowMaximized;
}

void TFormHOknoPM::AllowAnySize() {
  if (minimumSize() != QSize(0, 0)) setMinimumSize(0, 0);
  if (maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TFormHOknoPM::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A maximised window takes the screen's size; a normal one has its own
  // again.
  if (event->type() == QEvent::WindowStateChange) UpravRozvrzeni();
}

void TFormHOknoPM::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  ZapamatujNormalniMeze();
}

void TFormHOknoPM::ZapamatujNormalniMeze() {
  // Only the size the layout gave a normal window: a window manager may
  // resize the window to the screen before it says it maximised it.
  if (!isVisible() || windowState() != Qt::WindowNoState || !chtenaVelikost_ || size() != *chtenaVelikost_) return;
  normalniMeze_ = geometry();
}

bool TFormHOknoPM::CekaNaUmisteni() const {
  // Without a window manager nothing frames the window, and it stands
  // where it was put.
  const QWindow* native = windowHandle();
  return mezeZeStartu_ && native && FramePlacer::Known(native->frameMargins());
}

void TFormHOknoPM::FormResize() {
  if (!startHotov_) LoadingStep();
  UpravRozvrzeni();
}

void TFormHOknoPM::FormPaint() {
  if (!startHotov_ || prvniKresleni_) return;
  prvniKresleni_ = true;
  if (OptionsRec.IsMaximized) {
    AllowAnySize();
    showMaximized();
    update();
  }
}

void TFormHOknoPM::PouzijFont(const QFont& font) {
  fontPsani_ = font;
  box_->Measure(fontPsani_, OptionsRec.CharSpace);
  UpravRozvrzeni();
}

void TFormHOknoPM::UpravRozvrzeni() {
  box_->SetCaretShown(OptionsRec.Caret);
  if (vRozvrzeni_ || !box_->Measured()) return;
  vRozvrzeni_ = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{vRozvrzeni_};

  panel_->ShowSpeedGroup(OptionsRec.Speed);
  FocusEdit();

  const QSize box = box_->BoxSize();
  const int BW = box.width(), BH = box.height();
  const int PH = panel_->height();
  // The client area of the design holds the status bar; here it lies
  // outside the central widget, so the heights add it back.
  const int SBH = statusBar()->sizeHint().height();
  int CW = client_->width();
  int CH = client_->height() + SBH;
  int left = vychoziLeft_, top = vychoziTop_;
  if (CW < BW + rozdilSirky_) CW = BW + rozdilSirky_;
  if (JeMaximalizovano() || (windowState() & Qt::WindowFullScreen)) {
    AllowAnySize();
    left = std::max((CW - BW - rozdilSirky_) / 2, vychoziLeft_);
    top = std::max((CH - BH - PH - SBH) / 2, vychoziTop_);
  } else {
    const QSize normal = NormalniVelikost(box);
    CW = normal.width();
    top = vychoziTop_;
    left = CW > BW + rozdilSirky_ ? (CW - BW - rozdilSirky_) / 2 : vychoziLeft_;
    // Never larger than the screen's free area: what does not fit is cut
    // off rather than lost past the screen's edge.
    const QSize want = normal.boundedTo(NejvetsiKlient());
    chtenaVelikost_ = want;
    // The least size for the window manager, and no greatest, so that it
    // still offers to maximise; any other size is taken back here.
    if (minimumSize() != want) setMinimumSize(want);
    if (maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (size() != want) resize(want);
    CW = std::max(CW, width());
  }
  box_->setGeometry(left, top, BW, BH);
  // The panel spans what is seen of the window: a window cut to the screen
  // keeps its controls in view.
  panel_->Stretch(std::min(CW, width()));
  panel_->move(0, top + BH);

  // Keep the window on the screen.
  const QRect outer = frameGeometry();
  const QPoint pos = PolohaNaObrazovce(QRect(outer.topLeft(), outer.size().expandedTo(size())), AvailableArea(this));
  if (!JeMaximalizovano() && pos != outer.topLeft()) move(pos);
  ZapamatujNormalniMeze();

  box_->Invalidate();
  update();
}

QSize TFormHOknoPM::NormalniVelikost(QSize box) const {
  // The client area of the design holds the status bar; here it lies
  // outside the central widget, as the menu bar does.
  const int width = std::max(box.width() + rozdilSirky_, panel_->NaturalWidth());
  return QSize(width, vychoziTop_ + box.height() + panel_->height() + statusBar()->sizeHint().height() +
                          menuBar()->sizeHint().height());
}

bool TFormHOknoPM::VejdeSe(const QFont& font, int charSpace) {
  const QSize now = NormalniVelikost(box_->BoxSize());
  box_->Measure(font, charSpace);
  const QSize need = NormalniVelikost(box_->BoxSize());
  box_->Measure(fontPsani_, OptionsRec.CharSpace);
  // What makes the window no larger than it is now is always taken: a
  // window that is already too large can still be made smaller.
  const QSize room = NejvetsiKlient().expandedTo(now);
  return need.width() <= room.width() && need.height() <= room.height();
}

QSize TFormHOknoPM::NejvetsiKlient() const {
  const QWindow* native = windowHandle();
  QMargins frame = native ? native->frameMargins() : QMargins();
  if (!FramePlacer::Known(frame)) frame = ramNormalni_;
  return AvailableArea(this).size().shrunkBy(frame);
}

void TFormHOknoPM::ZobrazHint(const QString& hint) { hintPanel_->setText(SplitHint(hint).second); }
