// The main window's working state: restored when the window is created and
// on its first resize, asked about and saved when it closes.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include "core/display/WindowBounds.h"
#include "core/drill/ChybneZnaky.h"
#include "core/journal/Denik.h"
#include "core/platform/IniFile.h"
#include "core/settings/Options.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/WorkState.h"
#include "ui/app/CQuery.h"
#include "ui/app/FramePlacer.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/SplashForm.h"
#include "ui/app/StatusPanel.h"
#include "ui/display/FontDialog.h"
#include "ui/keyboard/KeyboardGuide.h"
#include "ui/lessons/ErrInst.h"
#include "ui/progress/ProgressWindow.h"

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

// Only a fixed-pitch family keeps the typed row under its model: any other
// is treated as one that is missing.
bool FontNainstalovan(const QString& name) {
  return QFontDatabase::hasFamily(name) && QFontDatabase::isFixedPitch(name);
}

}  // namespace

// ---------------------------------------------------------------------------
// Start-up

void TFormHOknoPM::FormCreate() {
  const MistoNastaveni misto = SettingsPlace();
  iniSoubor_ = misto.zapis;
  iniCteni_ = misto.cteni;
  // Beside the settings file: a portable copy keeps everything together.
  denik_ = std::make_unique<Denik>(QFileInfo(iniSoubor_).absolutePath() + QStringLiteral("/journal.sqlite"));
  const IniFile& ini = iniPamet_.emplace(Cesta(iniCteni_));
  ZkontrolujNastaveni(ini);
  NactiStatistiku(TypingStats, &ini);
  NactiChybneZnaky(ini, ChybyTextu, ChybyPoslednihoTextu);
  LoadOptions(OptionsRec, &ini);
  panel_->SetSpeedScale(OptionsRec.SpeedScale);
  fontPsani_ = FontZeZaznamu(CtiFont(&ini, FontNainstalovan));
  NactiOkno(ini);

  // A desktop session that ends asks or saves; a quit that bypasses the
  // close still records how the window was shown.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (!KonecRelace([&manager] { return manager.allowsInteraction(); })) manager.cancel();
    manager.release();
  });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    if (zavreniPovoleno_) return;
    OptionsRec.IsMaximized = JeMaximalizovano();
    if (isVisible()) mezePriZavreni_ = NormalniMeze();
  });
}

void TFormHOknoPM::ZkontrolujNastaveni(const IniFile& ini) {
  if (!ini.LoadProblem().empty())
    upozorneni_ << QStringLiteral(
                       "Soubor nastavení %1 nelze přečíst: %2. Program začíná s výchozím nastavením "
                       "a tento soubor nezmění.")
                       .arg(iniCteni_, QString::fromStdString(ini.LoadProblem()));
  if (const auto duvod = NeduveryhodnaSlozka(QFileInfo(iniSoubor_).absolutePath())) {
    ukladatNastaveni_ = false;
    upozorneni_ << QStringLiteral(
                       "Nastavení nelze bezpečně uložit do souboru %1: %2. Program poběží, ale nastavení "
                       "ani postup v lekcích se tentokrát neuloží.")
                       .arg(iniSoubor_, *duvod);
  }
}

void TFormHOknoPM::NactiOkno(const IniFile& ini) {
  const QRect saved = CtiOkno(&ini);
  const QRect r = OpravMezeOkna(saved.x(), saved.y(), saved.width(), saved.height(), ObrazovkaPro(saved));
  mezeZeStartu_ = r;
  // The bounds are the outer ones: the frame, once the window has one, is
  // taken off the size, so that what is saved at exit is what was read.
  const QSize ram = frameGeometry().size() - size();
  resize(r.size() - ram);
  move(r.topLeft());
  if (QWindow* native = windowHandle()) native->setFramePosition(r.topLeft());
  // Once framed, the saved place may no longer hold the whole window (a
  // saved Top near the bottom, a window grown by its font): the frame goes
  // where the layout pass would put it.
  new FramePlacer(
      this, [this, saved = r.topLeft()](QMargins frame) { return MistoSRamem(saved, frame); },
      [this](std::optional<QRect> placed) {
        // Where the placer put the window is its normal place, if the window
        // has been maximised since; a normal window is where it stands.
        mezeZeStartu_.reset();
        cilUmisteni_.reset();
        if (placed && JeMaximalizovano())
          normalniMeze_ = QRect(placed->topLeft(), normalniMeze_ ? normalniMeze_->size() : placed->size());
        else
          ZapamatujNormalniMeze();
      });
}

QRect TFormHOknoPM::MistoSRamem(QPoint saved, QMargins frame) {
  ramNormalni_ = frame;
  // The window was bounded before its frame was known: bounded again so
  // that frame and all fit the screen's free area, in the same request as
  // its place.
  const QSize bounded = size().boundedTo(NejvetsiKlient());
  if (minimumSize() != minimumSize().boundedTo(bounded)) setMinimumSize(minimumSize().boundedTo(bounded));
  QMetaObject::invokeMethod(this, &TFormHOknoPM::UpravRozvrzeni, Qt::QueuedConnection);
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
  const QPoint frameAt = PolohaNaObrazovce(QRect(saved, bounded.grownBy(frame)), area);
  cilUmisteni_ = QRect(frameAt + QPoint(frame.left(), frame.top()), bounded);
  return *cilUmisteni_;
}

void TFormHOknoPM::LoadingStep() {
  prvniKresleni_ = false;
  startHotov_ = true;
  PouzijFont(fontPsani_);
  {
    // The settings read at creation: the file is not read twice at start.
    const IniFile& ini = *iniPamet_;
    const Odezva o = drill_.ObnovPozici(&ini);
    keyboard_->Read(ini);
    Ukaz(o);
  }
  timerSec_->start();
  ulozeniPovoleno_ = true;
  if (SOkno) SOkno->Hotovo = true;
  // Told once the window stands, not from inside its first layout pass;
  // the sign-in to a class comes after that.
  QTimer::singleShot(0, this, [this] {
    if (!upozorneni_.isEmpty()) ZobrazChybu(upozorneni_.join(QStringLiteral("\r\n\r\n")));
    ZacniTridu();
  });
  if (opisPoStartu_) {
    // Loaded once this paint is over: its problems open windows of their own.
    QTimer::singleShot(0, this, [this, opis = *opisPoStartu_] { ZacniOpis(opis.first, opis.second); });
    opisPoStartu_.reset();
  }
}

// ---------------------------------------------------------------------------
// Closing

bool TFormHOknoPM::SmiSkoncit(const std::function<bool()>& smiSePtat) {
  ModalPause pause(*this);
  if (OptionsRec.CloseQuery != 0 && smiSePtat()) {
    vDotazu_ = true;
    TFormCQuery dialog(this, OptionsRec.CloseQuery);
    const bool ano = dialog.exec() == QDialog::Accepted;
    vDotazu_ = false;
    if (!ano) return false;
  }
  pause.KeepStopped();
  ZaznamenejZavreni();
  return true;
}

void TFormHOknoPM::ZaznamenejZavreni() {
  OptionsRec.IsMaximized = JeMaximalizovano();
  zavreniPovoleno_ = true;
  keyboard_->ProgramEnds();
  // Taken before the window goes: the window system may answer it only
  // after the window has gone.
  mezePriZavreni_ = NormalniMeze();
}

void TFormHOknoPM::closeEvent(QCloseEvent* event) {
  // A second request while the question is open is answered by it; a
  // session that ends has been asked already.
  const bool smi = !vDotazu_ && SmiSkoncit([this] { return !konciRelace_; });
  if (!smi) {
    event->ignore();
    return;
  }
  if (OptionsRec.IsMaximized) {
    showNormal();
    QApplication::processEvents();
  }
  event->accept();
}

bool TFormHOknoPM::KonecRelace(const std::function<bool()>& smiSePtat) {
  if (vDotazu_) {
    ZaznamenejZavreni();
  } else if (!SmiSkoncit(smiSePtat)) {
    return false;
  }
  // The session may end the program without another word: the state is
  // saved now, and the close that follows does not ask again.
  konciRelace_ = true;
  UlozStav(false);
  return true;
}

void TFormHOknoPM::KonecNaSignal() {
  if (konecUlozen_) return;
  KonecRelace([] { return false; });
  konecUlozen_ = true;
  close();
  // A modal window still shown would keep the program running.
  QCoreApplication::quit();
}

// ---------------------------------------------------------------------------
// Save points

void TFormHOknoPM::PlanujUlozeni() {
  if (ulozeniPovoleno_ && !konecUlozen_) ulozeni_->start();
}

void TFormHOknoPM::UlozBod() {
  if (!ukladatNastaveni_ || konecUlozen_) return;
  if (!zavreniPovoleno_ && isVisible()) OptionsRec.IsMaximized = JeMaximalizovano();
  // Built here, written on the saver's thread: the next key does not wait
  // for the disk. A failure is reported by the save at exit.
  try {
    ukladac_.Save(StavKUlozeni(), Cesta(iniSoubor_));
  } catch (const std::exception&) {
  }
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
  if (!JeMaximalizovano()) return geometry().marginsAdded(ram);
  QRect meze = normalniMeze_.value_or(normalGeometry()).marginsAdded(ramNormalni_.isNull() ? ram : ramNormalni_);
  // Maximised before it was placed: where it stood meanwhile was no place
  // of the learner's.
  if (CekaNaUmisteni()) {
    const QMargins ramNyni = ramNormalni_.isNull() ? ram : ramNormalni_;
    meze.moveTopLeft(cilUmisteni_ ? cilUmisteni_->topLeft() - QPoint(ramNyni.left(), ramNyni.top())
                                  : mezeZeStartu_->topLeft());
  }
  return meze;
}

IniFile TFormHOknoPM::StavKUlozeni() {
  // Read from where the settings came from, so that what the program does
  // not write itself moves along to the file saved to.
  IniFile ini = *iniPamet_;
  ZapisOkno(mezePriZavreni_.value_or(NormalniMeze()), &ini);
  ZapisFont(ZaznamFontu(fontPsani_), &ini);
  SaveOptions(OptionsRec, &ini);
  UlozStatistiku(TypingStats, &ini);
  UlozChybneZnaky(ChybyTextu, ChybyPoslednihoTextu, ini);
  keyboard_->Write(ini);
  if (pokrok_) pokrok_->UlozMisto(ini);
  drill_.Lekce().UlozPozici(&ini);
  iniPamet_ = ini;
  return ini;
}

void TFormHOknoPM::UlozStav(bool ukazatChybu) {
  // The learner was told at start why nothing is saved.
  if (!ukladatNastaveni_) return;
  if (konecUlozen_) return;
  // A save point still being written would land after this one.
  ukladac_.Flush();
  QString duvod;
  try {
    IniFile ini = StavKUlozeni();
    // The user's configuration folder may not exist before the first save.
    QDir().mkpath(QFileInfo(iniSoubor_).absolutePath());
    ini.SaveAs(Cesta(iniSoubor_));
    iniCteni_ = iniSoubor_;
    return;
  } catch (const IniFileError& e) {
    duvod = QString::fromStdString(e.Reason());
  } catch (const std::exception& e) {
    duvod = QString::fromLocal8Bit(e.what());
  }
  // A session that ends may not wait for a window; the save at exit
  // reports the problem.
  if (!ukazatChybu) return;
  ZobrazChybu(QStringLiteral("Nastavení se nepodařilo uložit do souboru ") + iniSoubor_ + QStringLiteral(" (") + duvod +
              QStringLiteral(").\r\nDříve uložené nastavení zůstalo beze změny."));
}

void TFormHOknoPM::FormDestroy() {
  // Nothing may escape a destructor: UlozStav shows its own problems.
  try {
    UlozStav(true);
    DopisDenikPriKonci();
    KonecTridy();
  } catch (...) {
  }
}
