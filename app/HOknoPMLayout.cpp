// The main window's layout pass, caption, speed gauge and [Window] section.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "app/Application.h"
#include "app/HOknoPM.h"
#include "display/WindowBounds.h"
#include "lessons/Lekce.h"
#include "platform/IniFile.h"
#include "settings/Options.h"

namespace {

QSize ScreenSize(const QWidget* w) {
  // Without a screen for the widget, the primary screen is used; without any screen, 1024×768.
  const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->geometry().size() : QSize(1024, 768);
}

}  // namespace

bool TFormHOknoPM::JeMaximalizovano() const {
  // A window minimized from the maximized state will come back maximized.
  return windowState() & Qt::WindowMaximized;
}

void TFormHOknoPM::UpravRozvrzeni() {
  // The caret option is applied before the early return, so it takes effect even when layout is
  // skipped.
  PaintBoxType->SetCaretShown(OptionsRec.Caret);
  if (VRozvrzeni || !PaintBoxType->Measured()) return;
  VRozvrzeni = true;
  // The guard clears VRozvrzeni on every way out of the method, so a nested resize never lays out
  // again.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{VRozvrzeni};

  // The speed group is shown or hidden before the panel's size is read, because the panel's size
  // can depend on that group.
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
    // A maximized window centres the box and panel, but never above or left of the default corner.
    // For example, CW 1000, BW 600 and RozdilSirky 1 give left 199.
    left = std::max((CW - BW - RozdilSirky) / 2, VychoziLeft);
    top = std::max((CH - BH - PH - SBH) / 2, VychoziTop);
  } else {
    // A normal window is made just wide enough for the box, or for the panel if that is wider. In
    // that case the box is centred: PW 700 and BW 600 give left 49.
    CW = BW + RozdilSirky;
    left = VychoziLeft;
    top = VychoziTop;
    if (CW < PW) {
      CW = PW;
      left = (CW - BW - RozdilSirky) / 2;
    }
    // The height adds up the box, the panel and the status bar, and the resize also adds the menu
    // bar.
    CH = top + BH + PH + SBH;
    const int menu = menuBar()->sizeHint().height();
    const QSize want(CW, CH + menu);
    // Resizing only when the size differs limits the resize events that come back here.
    if (size() != want) resize(want);
  }
  PaintBoxType->setGeometry(left, top, BW, BH);
  // The panel sits right under the box and is centred on the window's width.
  Panel1->move((CW - PW) / 2, top + BH);

  // Keep the window on the screen.
  const QRect outer = frameGeometry();
  // PolohaNaObrazovce gets the frame's corner and the larger of frame and window size, and returns
  // a position that keeps the window on the screen.
  const QPoint pos = PolohaNaObrazovce(QRect(outer.topLeft(), outer.size().expandedTo(size())), ScreenSize(this));
  if (!JeMaximalizovano() && pos != outer.topLeft()) move(pos);

  PaintBoxType->Invalidate();
  update();
}

void TFormHOknoPM::ZobrazTitulek() {
  QString s;
  // A positive number names a lesson and a negative one a file. With zero the title is the plain
  // name.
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
  // A non-positive maximum falls back to 200. The nine labels then read 0, 25, 50 and so on up to
  // 200; with 100 the division rounds down, giving 0, 12, 25, 37 and so on.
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

void TFormHOknoPM::NactiOkno(const IniFile& ini, QSize screen) {
  const char* sec = "Window";
  // -1 stands in for a missing position. OpravMezeOkna corrects the position and size against the
  // screen, and 800×600 is the default size.
  int left = ini.ReadInteger(sec, "Left", -1);
  int top = ini.ReadInteger(sec, "Top", -1);
  int width = ini.ReadInteger(sec, "Width", 800);
  int height = ini.ReadInteger(sec, "Height", 600);
  const QRect r = OpravMezeOkna(left, top, width, height, screen);
  move(r.topLeft());
  resize(r.size());
}

void TFormHOknoPM::UlozOkno(IniFile& ini) const {
  // The frame geometry is saved, window border included.
  const QRect outer = frameGeometry();
  ini.WriteInteger("Window", "Left", outer.x());
  ini.WriteInteger("Window", "Top", outer.y());
  ini.WriteInteger("Window", "Width", outer.width());
  ini.WriteInteger("Window", "Height", outer.height());
}
