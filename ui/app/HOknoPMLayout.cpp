// The main window's layout pass, caption and speed gauge.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "ui/app/Application.h"
#include "ui/app/HOknoPM.h"
#include "core/display/WindowBounds.h"
#include "core/lessons/Lekce.h"
#include "core/platform/IniFile.h"
#include "core/settings/Options.h"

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

void TFormHOknoPM::UpravRozvrzeni() {
  PaintBoxType->SetCaretShown(OptionsRec.Caret);
  if (VRozvrzeni || !PaintBoxType->Measured()) return;
  VRozvrzeni = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{VRozvrzeni};

  if (OptionsRec.Speed)
    ButtonShowSpeedClick();
  else
    ButtonNoSpeedClick();

  const QSize box = PaintBoxType->BoxSize();
  const int BW = box.width(), BH = box.height();
  const int PW = Panel1->width(), PH = Panel1->height();
  // The client area of the design holds the status bar; here it lies
  // outside the central widget, so the heights add it back.
  const int SBH = statusBar()->sizeHint().height();
  int CW = Client->width();
  int CH = Client->height() + SBH;
  int left = VychoziLeft, top = VychoziTop;
  if (CW < BW + RozdilSirky) CW = BW + RozdilSirky;
  if (JeMaximalizovano()) {
    AllowAnySize();
    left = std::max((CW - BW - RozdilSirky) / 2, VychoziLeft);
    top = std::max((CH - BH - PH - SBH) / 2, VychoziTop);
  } else {
    CW = BW + RozdilSirky;
    left = VychoziLeft;
    top = VychoziTop;
    if (CW < PW) {
      CW = PW;
      left = (CW - BW - RozdilSirky) / 2;
    }
    CH = top + BH + PH + SBH;
    const int menu = menuBar()->sizeHint().height();
    const QSize want(CW, CH + menu);
    // Fixed for the window manager too, so that it offers no border to drag.
    if (size() != want || minimumSize() != want || maximumSize() != want) setFixedSize(want);
  }
  PaintBoxType->setGeometry(left, top, BW, BH);
  Panel1->move((CW - PW) / 2, top + BH);

  // Keep the window on the screen.
  const QRect outer = frameGeometry();
  const QPoint pos = PolohaNaObrazovce(QRect(outer.topLeft(), outer.size().expandedTo(size())), ScreenGeometry(this));
  if (!JeMaximalizovano() && pos != outer.topLeft()) move(pos);

  PaintBoxType->Invalidate();
  update();
}

void TFormHOknoPM::ZobrazTitulek() {
  QString s;
  if (AktLekce.CisloAkt > 0) {
    s = QStringLiteral(" lekce ") + QString::number(AktLekce.CisloAkt) +
        (AktLekce.QWERTZ ? QStringLiteral(" (QWERTZ)") : QStringLiteral(" (QWERTY)"));
  } else if (AktLekce.CisloAkt < 0) {
    s = QStringLiteral(" soubor: ") + AktLekce.AktSoubor;
  }
  setWindowTitle(QStringLiteral("Tastovka") + s);
  if (auto* app = qobject_cast<TApplication*>(qApp))
    app->Title = s.isEmpty() ? QStringLiteral("Tastovka") : QStringLiteral("ZEKO") + s;
}

void TFormHOknoPM::NastavStupnici(int maximum) {
  if (maximum <= 0) maximum = 200;
  for (int k = 0; k <= 8; ++k) LabelSpeed[k]->setText(QString::number(k * maximum / 8));
  ProgressBarRychlostPrumer->setMaximum(maximum);
  ProgressBarRychlostPrumer->setMinimum(0);
  ProgressBarRychlostPrumer->setValue(0);
}

void TFormHOknoPM::ButtonNoSpeedClick() {
  OptionsRec.Speed = false;
  ButtonShowSpeed->show();
  FocusEdit();
  GroupBoxSpeed->hide();
}

void TFormHOknoPM::ButtonShowSpeedClick() {
  GroupBoxSpeed->show();
  ButtonShowSpeed->hide();
  FocusEdit();
  OptionsRec.Speed = true;
}
