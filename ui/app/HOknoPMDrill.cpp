// The main window's side of the typing drill: keys, line flow, status
// fields, stop and continue, and the commands that load a text.
#include <QApplication>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "ui/app/HOknoPM.h"
#include "ui/keyboard/KeyboardGuide.h"
#include "core/drill/DrillFlow.h"
#include "core/drill/ChybneZnaky.h"
#include "core/drill/Keystroke.h"
#include "core/drill/Speed.h"
#include "ui/lessons/ErrInst.h"
#include "core/lessons/Lekce.h"
#include "ui/lessons/LekceForm.h"
#include "ui/lessons/OpenDialog.h"
#include "ui/platform/Beep.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"
#include "ui/report/Konec.h"
#include "core/settings/Options.h"

namespace {
constexpr char kBackspace = 8;
constexpr int kVkReturn = 13;
constexpr int kVkUp = 38;
constexpr int kVkDown = 40;
}  // namespace

// ---------------------------------------------------------------------------
// Keys

bool TFormHOknoPM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
    if (JudgeKeyEvent(watched, event)) return true;
  } else if (event->type() == QEvent::KeyRelease && IsDeadKey(static_cast<QKeyEvent*>(event)->key())) {
    // The compose step of the input context takes the dead key's press; its
    // release still comes, and the keyboard window shows the second stroke.
    Klavesnice->DeadKey();
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TFormHOknoPM::JudgeKeyEvent(QObject*, QEvent* event) {
  if (event->type() == QEvent::InputMethod) {
    // Text composed by an input method (dead keys, IBus): every committed
    // character is one keystroke, exactly like a key typed directly.
    auto* im = static_cast<QInputMethodEvent*>(event);
    const QString commit = im->commitString();
    if (commit.isEmpty()) {
      if (!im->preeditString().isEmpty()) Klavesnice->DeadKey();
      return false;
    }
    for (char32_t ch : commit.toUcs4()) NapsanZnak(ch);
    return true;
  }
  auto* ke = static_cast<QKeyEvent*>(event);
  int vk = 0;
  switch (ke->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: vk = kVkReturn; break;
    case Qt::Key_Up: vk = kVkUp; break;
    case Qt::Key_Down: vk = kVkDown; break;
    default: break;
  }
  if (vk) {
    FormKeyDown(vk);
    return vk == 0;
  }
  // Control and Alt combinations are commands or menu keys, not text.
  if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (ke->key() == Qt::Key_Backspace) {
    char key = kBackspace;
    FormKeyPress(key);
    return key == 0;
  }
  const QString text = ke->text();
  if (text.isEmpty()) return false;
  bool swallowed = false;
  for (char32_t ch : text.toUcs4()) {
    if (!IsTextCharacter(ch)) continue;  // Tab, Escape, Delete and the like go to the control
    NapsanZnak(ch);
    swallowed = true;
  }
  return swallowed;
}

void TFormHOknoPM::NapsanZnak(char32_t ch) {
  if (ch == static_cast<char32_t>(kBackspace)) {
    char key = kBackspace;
    FormKeyPress(key);
    return;
  }
  if (!IsTextCharacter(ch)) return;
  if (const auto b = cp1250::FromUnicode(ch)) {
    char key = static_cast<char>(*b);
    FormKeyPress(key);
    return;
  }
  // No Windows-1250 byte can stand for it: still a keystroke, and wrong.
  FormKeyPressBezKodu();
}

void TFormHOknoPM::FormKeyPress(char& key) {
  FocusEdit();
  const auto c = static_cast<unsigned char>(key);
  if (c >= 32 && c != 127) {
    key = 0;
    if (Stop) return;
    // One painter for all the cells this keystroke redraws.
    TypingBox::Batch batch(*PaintBoxType);
    StatusEdit::KeystrokeScope fields;
    const int old = Vozik;
    UkazUhoz(old, NapsanyZnak(*this, c, OptionsRec.MoveOnError));
  } else if (c == kBackspace) {
    key = 0;
    if (Stop) return;
    TypingBox::Batch batch(*PaintBoxType);
    StatusEdit::KeystrokeScope fields;
    const BackspaceVysledek r = Backspace(*this);
    if (r.smazat69) PaintBoxType->SmazNapsanyZnak(MaxZnakuRadku);
    PaintBoxType->SmazNapsanyZnak(Vozik);
    PaintBoxType->KresliVozik();
    PaintBoxType->KresliZnakPredlohy(Vozik + 1);
    PaintBoxType->KresliZnakPredlohy(Vozik);
    ZobrazPocetChyb();
    ZobrazRychlost();
    Klavesnice->Follow();
  }
}

void TFormHOknoPM::FormKeyPressBezKodu() {
  FocusEdit();
  if (Stop) return;
  TypingBox::Batch batch(*PaintBoxType);
  StatusEdit::KeystrokeScope fields;
  const int old = Vozik;
  UkazUhoz(old, NapsanyZnakBezKodu(*this, OptionsRec.MoveOnError));
}

void TFormHOknoPM::UkazUhoz(int old, const ZnakVysledek& r) {
  PaintBoxType->KresliNapsanyZnak(old);
  if (r.chyba && OptionsRec.ErrorBeep) ChybovyZvuk(OptionsRec.Sound);
  if (r.posun) {
    PaintBoxType->KresliVozik();
    PaintBoxType->KresliZnakPredlohy(Vozik - 1);
    PaintBoxType->KresliZnakPredlohy(Vozik);
  }
  ZobrazPocetChyb();
  ZobrazRychlost();
  Klavesnice->Follow();
}

void TFormHOknoPM::FormKeyDown(int& key) {
  FocusEdit();
  KlavesaRadku klavesa;
  switch (key) {
    case kVkReturn: klavesa = KlavesaRadku::Enter; break;
    case kVkUp: klavesa = KlavesaRadku::Nahoru; break;
    case kVkDown: klavesa = KlavesaRadku::Dolu; break;
    default: return;
  }
  const KrokRadku krok = PoKlavese(klavesa, *this, AktLekce, OptionsRec);
  // Up and Down at either end of the text are left to the focused control.
  if (klavesa == KlavesaRadku::Enter || krok.co != KrokRadku::Co::Nic) key = 0;
  switch (krok.co) {
    case KrokRadku::Co::Nic: break;
    case KrokRadku::Co::Chyba:
      if (OptionsRec.ErrorBeep) ChybovyZvuk(OptionsRec.Sound);
      ZobrazPocetChyb();  // with the beep off this is the only sign
      Klavesnice->Follow();
      break;
    case KrokRadku::Co::Radek:
      ZobrazPocetChyb();
      ZobrazRadek(&krok.radek);
      break;
    case KrokRadku::Co::KonecTextu: KonecTextu(); break;
  }
}

// ---------------------------------------------------------------------------
// Lines and texts

void TFormHOknoPM::ZobrazRadek(const std::string* text) {
  NastavPredlohu(text ? std::string_view(*text) : std::string_view());
  SmazNapsano();
  EditCisloRadku->SetTextIfChanged(QString::number(AktLekce.CisloRadku));
  EditPocetRadku->SetTextIfChanged(QString::number(AktLekce.Radky.size()));
  PaintBoxType->Invalidate();
  Klavesnice->Follow();
}

void TFormHOknoPM::ZacniLekci() {
  ActionPause->trigger();
  SmazRychlost();
  ZobrazTitulek();
  // An own text keeps the variant last chosen for the lessons.
  Klavesnice->SetVariant(AktLekce.QWERTZ);
  EditNapoveda->SetTextIfChanged(cp1250::ToQString(AktLekce.UvodniRadek));
  std::string line;
  if (AktLekce.DalsiRadek(line)) {
    ZobrazRadek(&line);
    NulujRadek();
    ZobrazPocetChyb();
  }
}

void TFormHOknoPM::ActionResetLekciExecute() {
  ActionPause->trigger();
  if (AktLekce.Radky.empty()) return;
  NulujStatistiku();
  std::string line;
  if (AktLekce.PrvniRadek(line)) {
    ZobrazRadek(&line);
    NulujRadek();
    ZobrazPocetChyb();
    SmazRychlost();
  }
}

void TFormHOknoPM::KonecTextu() {
  ActionPause->trigger();
  // The errors of the whole text, the last line included, for the practice.
  ChybyPoslednihoTextu = ChybyTextu;
  ChybyPoslednihoTextu.NovyRadek();
  int result = 0;
  {
    TFormKonec dialog(this);
    result = dialog.exec();
  }
  PoDialogu();
  const PoKonci po = PoOdpovedi(OdpovedZVysledku(result), AktLekce);
  if (po.hlaseni) ZobrazHlaseni(*po.hlaseni);
  switch (po.co) {
    case PoKonci::Co::Zavrit: ActionClose->trigger(); break;
    case PoKonci::Co::NovyText:
      NulujStatistiku();
      ZacniLekci();
      break;
    case PoKonci::Co::VybratSoubor: ActionOpenFile->trigger(); break;
    case PoKonci::Co::ZnovuOdZacatku: ActionResetLekci->trigger(); break;
    case PoKonci::Co::Zustat: break;
  }
}

// ---------------------------------------------------------------------------
// Status fields

void TFormHOknoPM::ZobrazPocetChyb() {
  const TTypingStats& s = TypingStats;
  EditChybyRadek->SetHighlighted(ChybyRadkuZvyraznit(s.ChRadek, OptionsRec));
  EditChybyRadek->SetTextIfChanged(QString::number(s.ChRadek));
  EditChybyLekce->SetTextIfChanged(QString::number(s.ChCelkem));
  EditChybyFreq->SetTextIfChanged(FormatDesetiny(FrekvenceChyb(s.ChCelkem, s.UhozyCelkem)));
}

void TFormHOknoPM::ZobrazRychlost() {
  if (Stop) return;
  const TTypingStats& s = TypingStats;
  if (GroupBoxSpeed->isVisible()) {
    EditRychlostMin->SetTextIfChanged(QString::number(s.RychlostMin));
    EditRychlostMax->SetTextIfChanged(QString::number(s.RychlostMax));
    EditRychlostPrumer->SetTextIfChanged(QString::number(s.RychlostPrumer));
    EditRychlostAbsPrumer->SetTextIfChanged(QString::number(s.RychlostAbsPrumer));
    const int bar = PoziceUkazatele(s.RychlostPrumer, OptionsRec.SpeedScale);
    if (ProgressBarRychlostPrumer->value() != bar) ProgressBarRychlostPrumer->setValue(bar);
  }
  EditDobaPsani->SetTextIfChanged(FormatDobaPsani(s.MsCelkem + s.MsAktualni));
  EditDobaDoKonce->SetTextIfChanged(FormatOdhad(AktLekce.PodilHotovo(Vozik), s.MsCelkem, s.UhozyCelkem));
}

void TFormHOknoPM::SmazRychlost() {
  for (StatusEdit* e : {EditRychlostMin, EditRychlostMax, EditRychlostPrumer, EditRychlostAbsPrumer})
    e->SetTextIfChanged(QString());
  ProgressBarRychlostPrumer->setValue(0);
  EditDobaPsani->SetTextIfChanged(QStringLiteral("0:00"));
  EditDobaDoKonce->SetTextIfChanged(QStringLiteral("-?-"));
}

void TFormHOknoPM::TimerSecTimer() {
  PublishStatus();
  if (GetTickCount() > TypingStats.TickPosledni + 1000u) {
    ZmerRychlost(false);
    ZobrazRychlost();
  }
  if (Stop) {
    // The STOP mark blinks: its first character alternates with a space.
    QString t = StatusPanel0->text();
    if (!t.isEmpty()) {
      t[0] = t[0] == QLatin1Char('#') ? QLatin1Char(' ') : QLatin1Char('#');
      SetStatus0(t);
    }
  }
}

// ---------------------------------------------------------------------------
// Stop and continue

void TFormHOknoPM::UkazStavPsani(const StavPsani& s) {
  if (s.pokracovatNabidnut) {
    ActionPause->setVisible(!*s.pokracovatNabidnut);
    ActionContinue->setVisible(*s.pokracovatNabidnut);
  }
  if (s.menuText) ActionMenuPauseContinue->setText(*s.menuText);
  if (s.menuNapoveda) {
    ActionMenuPauseContinue->setStatusTip(*s.menuNapoveda);
    ActionMenuPauseContinue->setToolTip(*s.menuNapoveda);
  }
  if (!s.vybratLekci) FocusEdit();
  SetStatus0(s.status);
  Stop = s.stop;
  if (Stop) PublishStatus();
}

void TFormHOknoPM::PublishStatus() {
  for (StatusEdit* e : Panel1->findChildren<StatusEdit*>()) e->Publish();
}

void TFormHOknoPM::ActionPauseExecute() { UkazStavPsani(Zastavit(!AktLekce.Radky.empty())); }

void TFormHOknoPM::ActionContinueExecute() {
  const StavPsani s = Pokracovat(!AktLekce.Radky.empty());
  UkazStavPsani(s);
  if (s.vybratLekci) {
    ActionLekce->trigger();
    return;
  }
  TypingStats.TickPosledni = GetTickCount();
  TypingStats.MsAktualni = 0;
}

void TFormHOknoPM::ActionMenuPauseContinueExecute() {
  if (Stop)
    ActionContinue->trigger();
  else
    ActionPause->trigger();
}

void TFormHOknoPM::PriDeaktivaci() {
  if (OptionsRec.AutoStop) ActionPause->trigger();
}

// ---------------------------------------------------------------------------
// Choosing what to type

void TFormHOknoPM::ActionLekceExecute() {
  const bool wasStopped = Stop;
  ActionPause->trigger();
  TFormLekce dialog(this);
  dialog.RadioGroupCisloLekce->SetItemIndex(PredvolbaLekce(AktLekce.Cislo));
  dialog.RadioGroupQWERTYZ->SetItemIndex(AktLekce.QWERTZ ? 1 : 0);
  const int answer = dialog.exec();
  PoDialogu();
  const bool accepted = answer == QDialog::Accepted;
  if (accepted && PouzijNacteni(AktLekce.NactiLekci(dialog.RadioGroupCisloLekce->ItemIndex() + 1,
                                                    dialog.RadioGroupQWERTYZ->ItemIndex() == 1)))
    return;
  if (!wasStopped) ActionContinue->trigger();
}

void TFormHOknoPM::ActionOpenFileExecute() {
  const bool wasStopped = Stop;
  ActionPause->trigger();
  if (!OpenDialogFile) {
    OpenDialogFile = new TOpenDialogFile(this);
    if (!AktLekce.UzivSoubor.isEmpty())
      OpenDialogFile->selectFile(AktLekce.UzivSoubor);
    else
      OpenDialogFile->setDirectory(ProgramDir());
  }
  const int answer = OpenDialogFile->exec();
  PoDialogu();
  if (answer == QDialog::Accepted && !OpenDialogFile->selectedFiles().isEmpty()) {
    const QString chosen = OpenDialogFile->selectedFiles().constFirst();
    OpenDialogFile->selectFile(chosen);
    if (PouzijNacteni(AktLekce.NactiSoubor(chosen))) return;
  }
  if (!wasStopped) ActionContinue->trigger();
}

bool TFormHOknoPM::PouzijNacteni(const Nacteni& n) {
  if (n.hlaseni) ZobrazHlaseni(*n.hlaseni);
  if (!n) return false;
  NulujStatistiku();
  ZacniLekci();
  return true;
}

void TFormHOknoPM::ActionCloseExecute() { close(); }

void TFormHOknoPM::PoDialogu() {
  // A closed dialog hands the keyboard back to this window explicitly: some
  // window managers leave the focus on the hidden dialog, and the learner's
  // next keys would go nowhere.
  if (!isVisible()) return;
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  activateWindow();
  FocusEdit();
}
