// The main window's side of the typing drill: keys and commands go to the
// drill engine, and what it answers is drawn, sounded and shown.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "core/platform/ProgramDir.h"
#include "core/settings/Options.h"
#include "ui/app/Application.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/StatusPanel.h"
#include "ui/display/StatusEdit.h"
#include "ui/display/TypingBox.h"
#include "ui/keyboard/KeyboardGuide.h"
#include "ui/lessons/ErrInst.h"
#include "ui/lessons/LekceForm.h"
#include "ui/lessons/OpenDialog.h"
#include "ui/platform/Beep.h"
#include "ui/report/Konec.h"

// ---------------------------------------------------------------------------
// Keys

bool TFormHOknoPM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
    if (JudgeKeyEvent(event)) return true;
  } else if (event->type() == QEvent::KeyRelease && IsDeadKey(static_cast<QKeyEvent*>(event)->key())) {
    // The compose step of the input context takes the dead key's press; its
    // release still comes, and the keyboard window shows the second stroke.
    keyboard_->DeadKey();
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TFormHOknoPM::JudgeKeyEvent(QEvent* event) {
  if (event->type() == QEvent::InputMethod) {
    // Text composed by an input method (dead keys, IBus): every committed
    // character is one keystroke, exactly like a key typed directly.
    auto* im = static_cast<QInputMethodEvent*>(event);
    const QString commit = im->commitString();
    if (commit.isEmpty()) {
      if (!im->preeditString().isEmpty()) keyboard_->DeadKey();
      return false;
    }
    for (char32_t ch : commit.toUcs4()) UkazKlavesu(drill_.Znak(ch));
    return true;
  }
  auto* ke = static_cast<QKeyEvent*>(event);
  switch (ke->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return UkazKlavesuRadku(KlavesaRadku::Enter);
    case Qt::Key_Up: return UkazKlavesuRadku(KlavesaRadku::Nahoru);
    case Qt::Key_Down: return UkazKlavesuRadku(KlavesaRadku::Dolu);
    default: break;
  }
  // Control and Alt combinations are commands or menu keys, not text.
  if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (ke->key() == Qt::Key_Backspace) return UkazKlavesu(drill_.Backspace());
  bool used = false;
  // Tab, Escape, Delete and the like are no text: they go to the control.
  for (char32_t ch : ke->text().toUcs4()) used = UkazKlavesu(drill_.Znak(ch)) || used;
  return used;
}

bool TFormHOknoPM::UkazKlavesu(const Odezva& o) {
  if (!o.pouzito) return false;
  FocusEdit();
  // The fields are painted now and handed to the line edits once a second.
  StatusEdit::KeystrokeScope fields;
  Ukaz(o);
  return true;
}

bool TFormHOknoPM::UkazKlavesuRadku(KlavesaRadku klavesa) {
  FocusEdit();
  const Odezva o = drill_.Klavesa(klavesa);
  Ukaz(o);
  return o.pouzito;
}

// ---------------------------------------------------------------------------
// What the drill answers

void TFormHOknoPM::Ukaz(const Odezva& o) {
  if (o.hlaseni) ZobrazHlaseni(*o.hlaseni);
  if (o.prikazy) UkazPrikazy(*o.prikazy);
  // With nothing to type the lesson choice takes the keyboard.
  if (o.prikazy && o.dale != Dale::VybratLekci) FocusEdit();
  if (o.stav) typingState_->setText(*o.stav);
  if (o.prikazy && drill_.Stop()) panel_->Publish();
  if (o.uvod) UkazUvod(*o.uvod);
  box_->Ukaz(o.bunky);
  if (o.chybovyZvuk) ChybovyZvuk(OptionsRec.Sound);
  if (o.chyby) panel_->Show(*o.chyby);
  if (o.radek) panel_->Show(*o.radek);
  if (o.rychlost) panel_->Show(*o.rychlost);
  // The key to show next follows every key and line the drill judged.
  if (!o.bunky.Nic() || o.chyby) keyboard_->Follow();
  if (o.konecTextu) UkazKonecTextu(*o.konecTextu);
  switch (o.dale) {
    case Dale::Nic: break;
    case Dale::VybratLekci: actionLekce_->trigger(); break;
    case Dale::VybratSoubor: actionOpenFile_->trigger(); break;
    case Dale::ZavritProgram: actionClose_->trigger(); break;
  }
}

void TFormHOknoPM::UkazPrikazy(const Prikazy& p) {
  if (p.pokracovatNabidnut) {
    actionPause_->setVisible(!*p.pokracovatNabidnut);
    actionContinue_->setVisible(*p.pokracovatNabidnut);
  }
  if (p.menuText) actionPauseContinue_->setText(*p.menuText);
  if (p.menuNapoveda) {
    actionPauseContinue_->setStatusTip(*p.menuNapoveda);
    actionPauseContinue_->setToolTip(*p.menuNapoveda);
  }
}

void TFormHOknoPM::UkazUvod(const UvodTextu& u) {
  setWindowTitle(QStringLiteral("Tastovka") + u.titulek);
  if (auto* app = qobject_cast<TApplication*>(qApp))
    app->Title = u.titulek.isEmpty() ? QStringLiteral("Tastovka") : QStringLiteral("ZEKO") + u.titulek;
  // An own text keeps the variant last chosen for the lessons.
  keyboard_->SetVariant(u.qwertz);
  panel_->ShowTask(u.uloha);
}

void TFormHOknoPM::UkazKonecTextu(const VysledekTextu& v) {
  int result = 0;
  {
    TFormKonec dialog(this, v.hodnoceni);
    // Recorded once the report is on the screen, off the way of the last key.
    QTimer::singleShot(0, this, [this, z = ZaznamZVysledku(v, QDateTime::currentDateTimeUtc())] { ZapisDoDeniku(z); });
    result = dialog.exec();
  }
  HandKeyboardBack();
  Ukaz(drill_.PoOdpovedi(OdpovedZVysledku(result)));
}

void TFormHOknoPM::TimerSecTimer() {
  panel_->Publish();
  Ukaz(drill_.Tik());
}

// ---------------------------------------------------------------------------
// Stop and continue

void TFormHOknoPM::ActionPauseExecute() { Ukaz(drill_.Zastav()); }
void TFormHOknoPM::ActionContinueExecute() { Ukaz(drill_.Pokracuj()); }
void TFormHOknoPM::ActionMenuPauseContinueExecute() { Ukaz(drill_.ZastavNeboPokracuj()); }

void TFormHOknoPM::PriDeaktivaci() { Ukaz(drill_.OknoOpusteno()); }

TFormHOknoPM::ModalPause::ModalPause(TFormHOknoPM& w) : w_(w), resume_(!w.drill_.Stop()) { w_.actionPause_->trigger(); }

TFormHOknoPM::ModalPause::~ModalPause() {
  if (!closed_) Closed();
  if (resume_) w_.actionContinue_->trigger();
}

void TFormHOknoPM::ModalPause::Closed() {
  closed_ = true;
  w_.HandKeyboardBack();
}

void TFormHOknoPM::HandKeyboardBack() {
  // A closed dialog hands the keyboard back to this window explicitly: some
  // window managers leave the focus on the hidden dialog, and the learner's
  // next keys would go nowhere.
  if (!isVisible()) return;
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  activateWindow();
  FocusEdit();
}

// ---------------------------------------------------------------------------
// Texts

void TFormHOknoPM::ZacniLekci() { Ukaz(drill_.ZacniText()); }

void TFormHOknoPM::ActionResetLekciExecute() { Ukaz(drill_.ZnovuOdZacatku()); }

void TFormHOknoPM::ActionLekceExecute() {
  ModalPause pause(*this);
  TFormLekce dialog(this);
  dialog.RadioGroupCisloLekce->SetItemIndex(PredvolbaLekce(drill_.Lekce().Cislo));
  dialog.RadioGroupQWERTYZ->SetItemIndex(drill_.Lekce().QWERTZ ? 1 : 0);
  const int answer = dialog.exec();
  pause.Closed();
  if (answer != QDialog::Accepted) return;
  const Odezva o =
      drill_.NactiLekci(dialog.RadioGroupCisloLekce->ItemIndex() + 1, dialog.RadioGroupQWERTYZ->ItemIndex() == 1);
  if (o.novyText) pause.KeepStopped();
  Ukaz(o);
}

void TFormHOknoPM::ActionOpenFileExecute() {
  ModalPause pause(*this);
  if (!openDialog_) {
    openDialog_ = new TOpenDialogFile(this);
    if (!drill_.Lekce().UzivSoubor.isEmpty())
      openDialog_->selectFile(drill_.Lekce().UzivSoubor);
    else
      openDialog_->setDirectory(ProgramDir());
  }
  const int answer = openDialog_->exec();
  pause.Closed();
  if (answer != QDialog::Accepted || openDialog_->selectedFiles().isEmpty()) return;
  const QString chosen = openDialog_->selectedFiles().constFirst();
  openDialog_->selectFile(chosen);
  const Odezva o = drill_.NactiSoubor(chosen);
  if (o.novyText) pause.KeepStopped();
  Ukaz(o);
}

void TFormHOknoPM::ActionProcvicitExecute() {
  ModalPause pause(*this);
  // Beside the settings file: a folder the program may write to.
  const Odezva o = drill_.Procvicit(QFileInfo(iniSoubor_).absolutePath());
  if (o.novyText) pause.KeepStopped();
  Ukaz(o);
}

void TFormHOknoPM::ActionCloseExecute() { close(); }
