// The main window's side of the typing drill: keys and commands go to the
// drill engine, and what it answers is drawn, sounded and shown.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "core/settings/Options.h"
#include "ui/app/Application.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/StatusPanel.h"
#include "ui/display/StateField.h"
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
    for (char32_t ch : commit.toUcs4()) UkazKlavesu(Active().Znak(ch));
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
  if (ke->key() == Qt::Key_Backspace) return UkazKlavesu(Active().Backspace());
  bool used = false;
  // Tab, Escape, Delete and the like are no text: they go to the control.
  for (char32_t ch : ke->text().toUcs4()) used = UkazKlavesu(Active().Znak(ch)) || used;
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
  const Odezva o = Active().Klavesa(klavesa);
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
  if (o.prikazy && Active().Stop()) panel_->Publish();
  if (o.uvod) UkazUvod(*o.uvod);
  box_->Ukaz(o.bunky);
  if (o.chybovyZvuk) ChybovyZvuk(OptionsRec.Sound);
  if (o.chyby) panel_->Show(*o.chyby);
  if (o.radek) panel_->Show(*o.radek);
  if (o.rychlost) panel_->Show(*o.rychlost);
  // The key to show next follows every key and line the drill judged.
  if (!o.bunky.Nic() || o.chyby) keyboard_->Follow();
  // A new line or text is where typing can be resumed after a crash.
  if (o.radek || o.novyText) PlanujUlozeni();
  if (o.konecTextu) UkazKonecTextu(*o.konecTextu);
  if (o.konecOpisu) UkazKonecOpisu(*o.konecOpisu);
  switch (o.dale) {
    case Dale::Nic: break;
    case Dale::VybratLekci: actionLekce_->trigger(); break;
    case Dale::VybratSoubor: actionOpenFile_->trigger(); break;
    case Dale::ZavritProgram: actionClose_->trigger(); break;
    // Asked once the window has given the keyboard away, not within it.
    case Dale::OpustitOpis: QTimer::singleShot(0, this, &TFormHOknoPM::ZeptejSeNaOpusteniOpisu); break;
  }
}

void TFormHOknoPM::UkazPrikazy(const Prikazy& p) {
  if (p.pokracovatNabidnut) NabidniPokracovani(*p.pokracovatNabidnut);
  if (p.menuText) actionPauseContinue_->setText(*p.menuText);
  if (p.menuNapoveda) {
    actionPauseContinue_->setStatusTip(*p.menuNapoveda);
    actionPauseContinue_->setToolTip(*p.menuNapoveda);
  }
}

void TFormHOknoPM::NabidniPokracovani(bool pokracovat) {
  // The commands stay enabled, so that their keys keep working: only the
  // menu and the buttons offer one of the two.
  QAction* nabidnout = pokracovat ? actionContinue_ : actionPause_;
  menuPsani_->removeAction(pokracovat ? actionPause_ : actionContinue_);
  if (!menuPsani_->actions().contains(nabidnout)) menuPsani_->insertAction(actionPauseContinue_, nabidnout);
  panel_->PauseButton()->setVisible(!pokracovat);
  panel_->ContinueButton()->setVisible(pokracovat);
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
  Ukaz(Active().Tik());
}

// ---------------------------------------------------------------------------
// Stop and continue

void TFormHOknoPM::ActionPauseExecute() { Ukaz(Active().Zastav()); }
void TFormHOknoPM::ActionContinueExecute() { Ukaz(Active().Pokracuj()); }
void TFormHOknoPM::ActionMenuPauseContinueExecute() { Ukaz(Active().ZastavNeboPokracuj()); }

void TFormHOknoPM::PriDeaktivaci() {
  if (!vOtazceOpisu_) Ukaz(Active().OknoOpusteno());
  // The learner went elsewhere, perhaps to end the session.
  PlanujUlozeni();
}

TFormHOknoPM::ModalPause::ModalPause(TFormHOknoPM& w) : w_(w), resume_(!w.Active().Stop()) {
  w_.actionPause_->trigger();
}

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

void TFormHOknoPM::ActionResetLekciExecute() {
  if (OpustitOpisProPrikaz()) Ukaz(drill_.ZnovuOdZacatku());
}

void TFormHOknoPM::ActionLekceExecute() {
  if (!OpustitOpisProPrikaz()) return;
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
  if (!OpustitOpisProPrikaz()) return;
  ModalPause pause(*this);
  if (!openDialog_) {
    openDialog_ = new TOpenDialogFile(this);
    openDialog_->StartAt(drill_.Lekce().UzivSoubor);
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
  if (!OpustitOpisProPrikaz()) return;
  ModalPause pause(*this);
  // Beside the settings file: a folder the program may write to.
  const Odezva o = drill_.Procvicit(QFileInfo(iniSoubor_).absolutePath());
  if (o.novyText) pause.KeepStopped();
  Ukaz(o);
}

void TFormHOknoPM::ActionCloseExecute() { close(); }
