// The main window's layout pass and its maximised and normal states.
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "core/display/WindowBounds.h"
#include "core/settings/Options.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/StatusPanel.h"
#include "ui/display/Hint.h"
#include "ui/display/TypingBox.h"

namespace {

// The screen the window is on, in desktop coordinates.
QRect ScreenGeometry(const QWidget* w) {
  const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1024, 768);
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
  // A maximised window takes the screen's size; a normal one has its own.
  if (event->type() == QEvent::WindowStateChange && JeMaximalizovano()) AllowAnySize();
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
  const int PW = panel_->width(), PH = panel_->height();
  // The client area of the design holds the status bar; here it lies
  // outside the central widget, so the heights add it back.
  const int SBH = statusBar()->sizeHint().height();
  int CW = client_->width();
  int CH = client_->height() + SBH;
  int left = vychoziLeft_, top = vychoziTop_;
  if (CW < BW + rozdilSirky_) CW = BW + rozdilSirky_;
  if (JeMaximalizovano()) {
    AllowAnySize();
    left = std::max((CW - BW - rozdilSirky_) / 2, vychoziLeft_);
    top = std::max((CH - BH - PH - SBH) / 2, vychoziTop_);
  } else {
    CW = BW + rozdilSirky_;
    left = vychoziLeft_;
    top = vychoziTop_;
    if (CW < PW) {
      CW = PW;
      left = (CW - BW - rozdilSirky_) / 2;
    }
    CH = top + BH + PH + SBH;
    const int menu = menuBar()->sizeHint().height();
    const QSize want(CW, CH + menu);
    // Fixed for the window manager too, so that it offers no border to drag.
    if (size() != want || minimumSize() != want || maximumSize() != want) setFixedSize(want);
  }
  box_->setGeometry(left, top, BW, BH);
  panel_->move((CW - PW) / 2, top + BH);

  // Keep the window on the screen.
  const QRect outer = frameGeometry();
  const QPoint pos = PolohaNaObrazovce(QRect(outer.topLeft(), outer.size().expandedTo(size())), ScreenGeometry(this));
  if (!JeMaximalizovano() && pos != outer.topLeft()) move(pos);

  box_->Invalidate();
  update();
}

void TFormHOknoPM::ZobrazHint(const QString& hint) { hintPanel_->setText(SplitHint(hint).second); }
