// The main window's side of the typing drill: keys, line flow, status
// fields, stop and continue, and the commands that load a text.
#include <QApplication>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "app/HOknoPM.h"
#include "drill/Keystroke.h"
#include "drill/Speed.h"
#include "lessons/Lekce.h"
#include "lessons/LekceForm.h"
#include "lessons/OpenDialog.h"
#include "platform/Beep.h"
#include "platform/Cp1250.h"
#include "platform/ProgramDir.h"
#include "platform/Tick.h"
#include "report/Konec.h"
#include "settings/Options.h"

namespace {
// FormKeyDown compares against these codes only, and JudgeKeyEvent maps Qt's Return, Enter, Up and
// Down onto them.
constexpr int kVkReturn = 13;
constexpr int kVkUp = 38;
constexpr int kVkDown = 40;
}  // namespace

// ---------------------------------------------------------------------------
// Keys

bool TFormHOknoPM::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses and input-method commits are judged. Any other event, and any key
  // JudgeKeyEvent does not swallow, goes on to the base filter.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
    if (JudgeKeyEvent(watched, event)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TFormHOknoPM::JudgeKeyEvent(QObject*, QEvent* event) {
  if (event->type() == QEvent::InputMethod) {
    // Text composed by an input method (dead keys, IBus): every committed
    // character is one keystroke, exactly like a key typed directly.
    auto* im = static_cast<QInputMethodEvent*>(event);
    const QString commit = im->commitString();
    // A commit with no text is not a keystroke and is left to the control.
    if (commit.isEmpty()) return false;
    // toUcs4 turns a character outside the basic plane into one code point, so it counts as one
    // keystroke and not two.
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
    // FormKeyDown zeroes the code only when it used the key, so this swallows the event only then;
    // for example, Up on the first line stays with the focused control.
    return vk == 0;
  }
  // Control and Alt combinations are commands or menu keys, not text.
  if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // Backspace takes the byte path as code 8 and counts as swallowed only if FormKeyPress zeroed
  // it.
  if (ke->key() == Qt::Key_Backspace) {
    char key = 8;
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
  // False when no character was text, so such keys stay with the focused widget.
  return swallowed;
}

void TFormHOknoPM::NapsanZnak(char32_t ch) {
  // A code 8 arriving as text, such as from an input method, is handled as Backspace.
  if (ch == 8) {
    char key = 8;
    FormKeyPress(key);
    return;
  }
  if (!IsTextCharacter(ch)) return;
  // A character with a Windows-1250 byte goes through the normal byte path, which compares it with
  // the expected line.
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
  // Every byte from 32 up except 127 is a typed character, including the upper half of the code
  // page. The key is zeroed before the Stop check, so a stopped drill still swallows the key but
  // does not count it.
  if (c >= 32 && c != 127) {
    key = 0;
    if (Stop) return;
    // One painter for all the cells this keystroke redraws.
    TypingBox::Batch batch(*PaintBoxType);
    // NapsanyZnak moves the carriage, so the old position is kept to redraw the cell just typed.
    const int old = Vozik;
    UkazUhoz(old, NapsanyZnak(*this, c, OptionsRec.MoveOnError));
  } else if (c == 8) {
    key = 0;
    if (Stop) return;
    TypingBox::Batch batch(*PaintBoxType);
    const BackspaceVysledek r = Backspace(*this);
    // When Backspace reports smazat69, the cell at MaxZnakuRadku is cleared too.
    if (r.smazat69) PaintBoxType->SmazNapsanyZnak(MaxZnakuRadku);
    PaintBoxType->SmazNapsanyZnak(Vozik);
    PaintBoxType->KresliVozik();
    // Backspace moved the carriage one cell back, so the expected characters at the new position
    // and the one after it are redrawn.
    PaintBoxType->KresliZnakPredlohy(Vozik + 1);
    PaintBoxType->KresliZnakPredlohy(Vozik);
    ZobrazPocetChyb();
    ZobrazRychlost();
  }
}

void TFormHOknoPM::FormKeyPressBezKodu() {
  FocusEdit();
  if (Stop) return;
  TypingBox::Batch batch(*PaintBoxType);
  const int old = Vozik;
  // With no byte to compare, the keystroke is counted through NapsanyZnakBezKodu; the
  // move-on-error option decides whether the carriage advances.
  UkazUhoz(old, NapsanyZnakBezKodu(*this, OptionsRec.MoveOnError));
}

void TFormHOknoPM::UkazUhoz(int old, const ZnakVysledek& r) {
  PaintBoxType->KresliNapsanyZnak(old);
  // The beep needs both an error and the ErrorBeep option; the chosen sound comes from the
  // options.
  if (r.chyba && OptionsRec.ErrorBeep) ChybovyZvuk(OptionsRec.Sound);
  // Only a moved carriage needs the carriage and the expected cells on both sides of it redrawn.
  if (r.posun) {
    PaintBoxType->KresliVozik();
    PaintBoxType->KresliZnakPredlohy(Vozik - 1);
    PaintBoxType->KresliZnakPredlohy(Vozik);
  }
  ZobrazPocetChyb();
  ZobrazRychlost();
}

void TFormHOknoPM::FormKeyDown(int& key) {
  FocusEdit();
  std::string line;
  // Down and Up change lines even while stopped, and they zero the key only when such a line
  // exists.
  if (key == kVkDown && AktLekce.DalsiRadek(line)) {
    NulujRadek();
    ZobrazPocetChyb();
    ZobrazRadek(&line);
    key = 0;
  }
  if (key == kVkUp && AktLekce.PredchoziRadek(line)) {
    NulujRadek();
    ZobrazPocetChyb();
    ZobrazRadek(&line);
    key = 0;
  }
  if (key == kVkReturn) {
    key = 0;
    // Return is swallowed even while stopped, but it is then ignored.
    if (Stop) return;
    const EnterVysledek r = Enter(*this);
    if (r == EnterVysledek::Chyba) {
      if (OptionsRec.ErrorBeep) ChybovyZvuk(OptionsRec.Sound);
      ZobrazPocetChyb();  // with the beep off this is the only sign
      return;
    }
    // Any result other than an error or a finished line leaves the line as it is.
    if (r != EnterVysledek::RadekHotov) return;
    // When OpakovatRadek decides from the options that the line comes again, VyberRadek chooses
    // it; otherwise the next line follows. With no line left, the text is finished.
    const bool dalsi = OpakovatRadek(OptionsRec) ? AktLekce.VyberRadek(line) : AktLekce.DalsiRadek(line);
    if (dalsi) {
      NulujRadek();
      ZobrazPocetChyb();
      ZobrazRadek(&line);
    } else {
      KonecTextu();
    }
  }
}

// ---------------------------------------------------------------------------
// Lines and texts

void TFormHOknoPM::ZobrazRadek(const std::string* text) {
  // A null text clears the expected line.
  NastavPredlohu(text ? std::string_view(*text) : std::string_view());
  SmazNapsano();
  EditCisloRadku->SetTextIfChanged(QString::number(AktLekce.CisloRadku));
  EditPocetRadku->SetTextIfChanged(QString::number(AktLekce.Radky.size()));
  // Invalidate is called once the expected and typed line are both reset, so the whole box is
  // repainted from the new state.
  PaintBoxType->Invalidate();
}

void TFormHOknoPM::ZacniLekci() {
  // Typing stays paused after loading until the learner continues.
  ActionPause->trigger();
  SmazRychlost();
  ZobrazTitulek();
  EditNapoveda->SetTextIfChanged(cp1250::ToQString(AktLekce.UvodniRadek));
  std::string line;
  // If the loaded text has no line, the box keeps its old content.
  if (AktLekce.DalsiRadek(line)) {
    ZobrazRadek(&line);
    NulujRadek();
    ZobrazPocetChyb();
  }
}

void TFormHOknoPM::ActionResetLekciExecute() {
  ActionPause->trigger();
  // Resetting an empty text only pauses.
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
  int result = 0;
  {
    TFormKonec dialog(this);
    result = dialog.exec();
  }
  PoDialogu();
  switch (result) {
    case 3: ActionClose->trigger(); break;
    case 6:
      // Result 6 loads the following lesson only while one exists. For example, when CisloAkt is
      // PocetLekci - 1, lesson PocetLekci is loaded; at the last lesson, or for a file (CisloAkt
      // below 1), the open-file command runs instead.
      if (AktLekce.CisloAkt >= 1 && AktLekce.CisloAkt <= PocetLekci - 1) {
        AktLekce.NactiLekci(AktLekce.CisloAkt + 1, AktLekce.QWERTZ);
        NulujStatistiku();
        ZacniLekci();
      } else {
        ActionOpenFile->trigger();
      }
      break;
    // Any other result restarts the same text through the reset command.
    default: ActionResetLekci->trigger(); break;
  }
}

// ---------------------------------------------------------------------------
// Status fields

void TFormHOknoPM::ZobrazPocetChyb() {
  const TTypingStats& s = TypingStats;
  // Whether the line's error count is highlighted depends on ChybyRadkuZvyraznit and the options.
  EditChybyRadek->SetHighlighted(ChybyRadkuZvyraznit(s.ChRadek, OptionsRec));
  EditChybyRadek->SetTextIfChanged(QString::number(s.ChRadek));
  EditChybyLekce->SetTextIfChanged(QString::number(s.ChCelkem));
  // The error frequency is worked out from all errors and all keystrokes.
  EditChybyFreq->SetTextIfChanged(FormatDesetiny(FrekvenceChyb(s.ChCelkem, s.UhozyCelkem)));
}

void TFormHOknoPM::ZobrazRychlost() {
  // While stopped, the speed and time fields keep their last values.
  if (Stop) return;
  const TTypingStats& s = TypingStats;
  // The speed fields are filled only while their group is shown. The time fields below are always
  // updated.
  if (GroupBoxSpeed->isVisible()) {
    EditRychlostMin->SetTextIfChanged(QString::number(s.RychlostMin));
    EditRychlostMax->SetTextIfChanged(QString::number(s.RychlostMax));
    EditRychlostPrumer->SetTextIfChanged(QString::number(s.RychlostPrumer));
    EditRychlostAbsPrumer->SetTextIfChanged(QString::number(s.RychlostAbsPrumer));
    const int bar = PoziceUkazatele(s.RychlostPrumer, OptionsRec.SpeedScale);
    // The bar is set only when its position changes, so an unchanged value causes no repaint.
    if (ProgressBarRychlostPrumer->value() != bar) ProgressBarRychlostPrumer->setValue(bar);
  }
  // Typing time is the time of the finished intervals plus the running one.
  EditDobaPsani->SetTextIfChanged(FormatDobaPsani(s.MsCelkem + s.MsAktualni));
  // The estimate uses the share of the text done up to the carriage.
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
  // Speed is measured again, with false, once more than 1000 ms have passed since TickPosledni; a
  // learner who has stopped typing therefore sees the speed fall.
  if (GetTickCount() > TypingStats.TickPosledni + 1000u) {
    ZmerRychlost(false);
    ZobrazRychlost();
  }
  if (Stop) {
    // The STOP mark blinks: its first character alternates with a space.
    QString t = StatusPanel0->text();
    if (!t.isEmpty()) {
      // Only a leading '#' is swapped for a space and back, so the text set by ActionPauseExecute
      // blinks. A status text that starts with another character becomes '#' once and then blinks
      // too.
      t[0] = t[0] == QLatin1Char('#') ? QLatin1Char(' ') : QLatin1Char('#');
      SetStatus0(t);
    }
  }
}

// ---------------------------------------------------------------------------
// Stop and continue

void TFormHOknoPM::ActionPauseExecute() {
  // Pause and Continue share one place: only one of them is visible at a time.
  ActionPause->setVisible(false);
  ActionContinue->setVisible(true);
  FocusEdit();
  SetStatus0(AktLekce.Radky.empty() ? QString::fromUtf8("# STOP - zvolte lekci!")
                                    : QString::fromUtf8("# STOP - stiskněte F9"));
  // Stop is set last, after the status text.
  Stop = true;
}

void TFormHOknoPM::ActionContinueExecute() {
  // Continuing needs a loaded text; without one the drill stays stopped and the lesson dialog
  // opens.
  if (!AktLekce.Radky.empty()) {
    ActionContinue->setVisible(false);
    ActionPause->setVisible(true);
    ActionMenuPauseContinue->setText(QString::fromUtf8("&Přerušit psaní"));
    ActionMenuPauseContinue->setStatusTip(QString::fromUtf8("Pozastavit dočasně psaní"));
    ActionMenuPauseContinue->setToolTip(QString::fromUtf8("Pozastavit dočasně psaní"));
    FocusEdit();
    SetStatus0(QString::fromUtf8("* PSANÍ"));
    Stop = false;
    // Restarting the tick and zeroing the running interval keep the paused time out of the typing
    // time.
    TypingStats.TickPosledni = GetTickCount();
    TypingStats.MsAktualni = 0;
    return;
  }
  SetStatus0(QString::fromUtf8("# STOP - zvolte lekci!"));
  Stop = true;
  ActionMenuPauseContinue->setText(QString::fromUtf8("&Pokračovat v psaní"));
  ActionMenuPauseContinue->setStatusTip(QString::fromUtf8("Pokračovat v psaní lekce či souboru"));
  ActionMenuPauseContinue->setToolTip(QString::fromUtf8("Pokračovat v psaní lekce či souboru"));
  ActionLekce->trigger();
}

void TFormHOknoPM::ActionMenuPauseContinueExecute() {
  // This one menu command runs whichever of the two actions fits the current state.
  if (Stop)
    ActionContinue->trigger();
  else
    ActionPause->trigger();
}

void TFormHOknoPM::PriDeaktivaci() {
  // Only the AutoStop option makes losing the window's activation pause the drill.
  if (OptionsRec.AutoStop) ActionPause->trigger();
}

// ---------------------------------------------------------------------------
// Choosing what to type

void TFormHOknoPM::ActionLekceExecute() {
  // The state before the pause is kept, so a cancelled dialog resumes typing only if it was
  // running before.
  const bool wasStopped = Stop;
  ActionPause->trigger();
  TFormLekce dialog(this);
  dialog.RadioGroupCisloLekce->SetItemIndex(PredvolbaLekce(AktLekce.Cislo));
  dialog.RadioGroupQWERTYZ->SetItemIndex(AktLekce.QWERTZ ? 1 : 0);
  const int answer = dialog.exec();
  PoDialogu();
  if (answer == QDialog::Accepted) {
    // The chosen item index plus one is the lesson number, and item 1 of the second group means
    // QWERTZ.
    AktLekce.NactiLekci(dialog.RadioGroupCisloLekce->ItemIndex() + 1, dialog.RadioGroupQWERTYZ->ItemIndex() == 1);
    NulujStatistiku();
    ZacniLekci();
  } else if (!wasStopped) {
    ActionContinue->trigger();
  }
}

void TFormHOknoPM::ActionOpenFileExecute() {
  const bool wasStopped = Stop;
  ActionPause->trigger();
  // The dialog is created once and kept, so later opens start where the last choice was made.
  if (!OpenDialogFile) {
    OpenDialogFile = new TOpenDialogFile(this);
    if (!AktLekce.UzivSoubor.isEmpty())
      OpenDialogFile->selectFile(AktLekce.UzivSoubor);
    else
      OpenDialogFile->setDirectory(ProgramDir());
  }
  const int answer = OpenDialogFile->exec();
  PoDialogu();
  // An accepted dialog with no selected file counts as cancelled.
  if (answer == QDialog::Accepted && !OpenDialogFile->selectedFiles().isEmpty()) {
    const QString chosen = OpenDialogFile->selectedFiles().constFirst();
    // The chosen file is selected again so the next open starts on it.
    OpenDialogFile->selectFile(chosen);
    AktLekce.NactiSoubor(chosen);
    NulujStatistiku();
    ZacniLekci();
  } else if (!wasStopped) {
    ActionContinue->trigger();
  }
}

void TFormHOknoPM::ActionCloseExecute() { close(); }

void TFormHOknoPM::PoDialogu() {
  // A closed dialog hands the keyboard back to this window explicitly: some
  // window managers leave the focus on the hidden dialog, and the learner's
  // next keys would go nowhere.
  if (!isVisible()) return;
  // An open popup, such as a menu, would keep the keys, so it is closed first.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  activateWindow();
  FocusEdit();
}
