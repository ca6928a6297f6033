// The main window's working state: restored when the window is created and
// on its first resize, asked about and saved when it closes.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScreen>
#include <QSessionManager>
#include <QWindow>

#include "ui/app/CQuery.h"
#include "ui/app/HOknoPM.h"
#include "ui/keyboard/KeyboardGuide.h"
#include "ui/app/SplashForm.h"
#include "ui/display/FontDialog.h"
#include "core/display/WindowBounds.h"
#include "core/drill/ChybneZnaky.h"
#include "ui/lessons/ErrInst.h"
#include "core/lessons/Lekce.h"
#include "core/platform/IniFile.h"
#include "core/settings/Options.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/WorkState.h"

namespace {

std::string Cesta(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The screen a saved window belongs to: the one holding its centre, else
// its top left corner, else the primary one.
QRect ObrazovkaPro(const QRect& r) {
  const QScreen* s = QGuiApplication::screenAt(r.center());
  if (!s) s = QGuiApplication::screenAt(r.topLeft());
  if (!s) s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

bool FontNainstalovan(const QString& name) { return QFontDatabase::hasFamily(name); }

// Moves a window's frame to the position read from the settings file once
// the window system has framed it, then goes.
class RamNaMiste : public QObject {
 public:
  RamNaMiste(TFormHOknoPM* okno, QPoint poloha) : QObject(okno), okno_(okno), poloha_(poloha) {
    okno->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Paint:
      case QEvent::WindowActivate: break;
      default: return false;
    }
    QWindow* native = okno_->windowHandle();
    if (++pokusy_ > 200) {  // a window without a frame, or one the window system keeps elsewhere
      deleteLater();
      return false;
    }
    if (!okno_->isVisible() || !native || native->frameMargins().isNull()) return false;
    if (okno_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
    // The client area goes where the frame leaves it: the widget's own idea
    // of its frame may date from before the window was framed.
    const QMargins ram = native->frameMargins();
    okno_->RamNormalni = ram;
    const QPoint klient = poloha_ + QPoint(ram.left(), ram.top());
    if (okno_->geometry().topLeft() == klient) {
      okno_->removeEventFilter(this);
      deleteLater();
    } else if (!posunuto_) {
      posunuto_ = true;
      okno_->setGeometry(QRect(klient, okno_->size()));
    }
    return false;
  }

 private:
  TFormHOknoPM* okno_;
  QPoint poloha_;
  int pokusy_ = 0;
  bool posunuto_ = false;
};

}  // namespace

// ---------------------------------------------------------------------------
// Start-up

void TFormHOknoPM::FormCreate() {
  VychoziLeft = PaintBoxType->x();
  VychoziTop = PaintBoxType->y();
  RozdilSirky = 1;  // the design client width 509 less the box's 508
  IniSoubor = SettingsPath();
  const IniFile ini(Cesta(IniSoubor));
  NactiStatistiku(TypingStats, &ini);
  NactiChybneZnaky(ini);
  LoadOptions(OptionsRec, &ini);
  NastavStupnici(OptionsRec.SpeedScale);
  FontPsani = FontZeZaznamu(CtiFont(&ini, FontNainstalovan));
  NactiOkno(ini);

  // A desktop session that ends asks or saves; a quit that bypasses the
  // close still records how the window was shown.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (!KonecRelace([&manager] { return manager.allowsInteraction(); })) manager.cancel();
    manager.release();
  });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    if (ZavreniPovoleno) return;
    OptionsRec.IsMaximized = JeMaximalizovano();
    if (isVisible()) MezePriZavreni = NormalniMeze();
  });
}

void TFormHOknoPM::NactiOkno(const IniFile& ini) {
  const QRect saved = CtiOkno(&ini);
  const QRect r = OpravMezeOkna(saved.x(), saved.y(), saved.width(), saved.height(), ObrazovkaPro(saved));
  // The bounds are the outer ones: the frame, once the window has one, is
  // taken off the size, so that what is saved at exit is what was read.
  const QSize ram = frameGeometry().size() - size();
  resize(r.size() - ram);
  move(r.topLeft());
  // Until the window system has framed the window its frame is unknown and
  // the position is taken as that of the client area: the window would creep
  // up by its title bar at every start. The frame is put in place as soon as
  // it is known.
  if (QWindow* native = windowHandle()) native->setFramePosition(r.topLeft());
  new RamNaMiste(this, r.topLeft());
}

void TFormHOknoPM::LoadingStep() {
  PrvniKresleni = false;
  StartHotov = true;
  PouzijFont(FontPsani);
  {
    const IniFile ini(Cesta(IniSoubor));
    const Nacteni n = AktLekce.ObnovPozici(&ini);
    if (n.hlaseni) ZobrazHlaseni(*n.hlaseni);
    Klavesnice->Read(ini);
  }
  ZacniLekci();
  TimerSec.start();
  if (SOkno) SOkno->Hotovo = true;
}

// ---------------------------------------------------------------------------
// Closing

void TFormHOknoPM::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (canClose)
    event->accept();
  else
    event->ignore();
}

void TFormHOknoPM::FormCloseQuery(bool& canClose) {
  // A second request while the question is open is answered by it.
  if (VDotazu) {
    canClose = false;
    return;
  }
  const bool wasStopped = Stop;
  ActionPause->trigger();
  if (OptionsRec.CloseQuery == 0 || KonciRelace) {
    canClose = true;
  } else {
    VDotazu = true;
    TFormCQuery dialog(this, OptionsRec.CloseQuery);
    canClose = dialog.exec() == QDialog::Accepted;
    VDotazu = false;
  }
  if (canClose) {
    OptionsRec.IsMaximized = JeMaximalizovano();
    ZavreniPovoleno = true;
    // Taken before the restore: the window system may answer it only after
    // the window has gone.
    MezePriZavreni = NormalniMeze();
    if (OptionsRec.IsMaximized) {
      showNormal();
      QApplication::processEvents();
    }
    return;
  }
  PoDialogu();
  if (!wasStopped) ActionContinue->trigger();
}

bool TFormHOknoPM::KonecRelace(const std::function<bool()>& smiSePtat) {
  if (OptionsRec.CloseQuery != 0 && !VDotazu && smiSePtat()) {
    const bool wasStopped = Stop;
    ActionPause->trigger();
    VDotazu = true;
    bool ano = false;
    {
      TFormCQuery dialog(this, OptionsRec.CloseQuery);
      ano = dialog.exec() == QDialog::Accepted;
    }
    VDotazu = false;
    if (!ano) {
      PoDialogu();
      if (!wasStopped) ActionContinue->trigger();
      return false;
    }
  }
  // The session may end the program without another word: the state is
  // saved now, and the close that follows does not ask again.
  KonciRelace = true;
  OptionsRec.IsMaximized = JeMaximalizovano();
  ZavreniPovoleno = true;
  MezePriZavreni = NormalniMeze();
  UlozStav(false);
  return true;
}

// ---------------------------------------------------------------------------
// Shutdown

QRect TFormHOknoPM::NormalniMeze() const {
  // The window system's own word on the frame: the widget's copy of it may
  // date from before the window was framed.
  const QWindow* native = windowHandle();
  const QMargins ram = native ? native->frameMargins() : QMargins();
  // A maximized window gives its normal bounds, with the frame it has when
  // it is not maximized.
  if (JeMaximalizovano()) return normalGeometry().marginsAdded(RamNormalni.isNull() ? ram : RamNormalni);
  return geometry().marginsAdded(ram);
}

void TFormHOknoPM::UlozOkno(IniFile& ini) const { ZapisOkno(MezePriZavreni.value_or(NormalniMeze()), &ini); }

void TFormHOknoPM::UlozStav(bool ukazatChybu) {
  try {
    IniFile ini(Cesta(IniSoubor));
    UlozOkno(ini);
    ZapisFont(ZaznamFontu(FontPsani), &ini);
    SaveOptions(OptionsRec, &ini);
    UlozStatistiku(TypingStats, &ini);
    UlozChybneZnaky(ini);
    Klavesnice->Write(ini);
    AktLekce.UlozPozici(&ini);
    // The user's configuration folder may not exist before the first save.
    QDir().mkpath(QFileInfo(IniSoubor).absolutePath());
    ini.Save();
  } catch (const IniFileError& e) {
    // A session that ends may not wait for a window; the save at exit
    // reports the problem.
    if (!ukazatChybu) return;
    ZobrazChybu(QStringLiteral("Nastavení se nepodařilo uložit do souboru ") + IniSoubor + QStringLiteral(" (") +
                QString::fromStdString(e.Reason()) +
                QStringLiteral(").\r\nDříve uložené nastavení zůstalo beze změny."));
  } catch (const std::exception& e) {
    if (!ukazatChybu) return;
    ZobrazChybu(QStringLiteral("Nastavení se nepodařilo uložit do souboru ") + IniSoubor + QStringLiteral(" (") +
                QString::fromLocal8Bit(e.what()) + QStringLiteral(")."));
  }
}

void TFormHOknoPM::FormDestroy() {
  // Nothing may escape a destructor: UlozStav shows its own problems.
  try {
    UlozStav(true);
  } catch (...) {
  }
}
