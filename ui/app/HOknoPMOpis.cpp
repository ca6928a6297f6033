// The main window's side of the copy test: the command that prepares one,
// the keys going to the test's own engine while it is loaded, the question
// when the window is left, the result window and the way back to the
// lessons.
#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "core/exam/OpisTexty.h"
#include "core/exam/ZkusebniOpis.h"
#include "core/platform/Cp1250.h"
#include "core/settings/Options.h"
#include "ui/app/HOknoPM.h"
#include "ui/display/TypingBox.h"
#include "ui/exam/ExamDialog.h"
#include "ui/exam/ExamResultWindow.h"
#include "ui/keyboard/KeyboardGuide.h"
#include "ui/lessons/ErrInst.h"
#include "ui/lessons/OpenDialog.h"

namespace {

// Builds the list of text names in the same order as texty.texty, so a position the dialog returns
// maps straight to a text.
QStringList Nazvy(const NacteniOpisu& texty) {
  QStringList nazvy;
  for (const TextOpisu& t : texty.texty) nazvy << cp1250::ToQString(t.nazev);
  return nazvy;
}

}  // namespace

// While a test is loaded, its own engine takes the keys; otherwise the lesson drill does.
Psani& TFormHOknoPM::Active() { return opis_ ? opis_->Engine() : drill_; }

const Psani& TFormHOknoPM::ActiveEngine() const { return opis_ ? opis_->Engine() : drill_; }

void TFormHOknoPM::CreateOpisAction() {
  actionOpis_ = NewAction("ActionOpis", QStringLiteral("Zkušební &opis…"),
                          QStringLiteral("Zkušební opis | Opis textu na čas, hodnocený čistými úhozy za minutu "
                                         "a chybovostí jako u zkoušky z psaní na klávesnici"),
                          QKeySequence(), &TFormHOknoPM::ActionOpisExecute);
  // The action is added only if a menu with that object name exists.
  if (auto* psani = findChild<QMenu*>(QStringLiteral("MenuPsani"))) psani->addAction(actionOpis_);
}

// A running test is left first. A built-in text starts at once; the custom choice opens a file
// dialog. KeepStopped keeps the drill paused only when a test actually started.
void TFormHOknoPM::ActionOpisExecute() {
  if (!OpustitOpisProPrikaz()) return;
  const NacteniOpisu texty = NactiOpisy();
  ModalPause pause(*this);
  ExamDialog dialog(this, Nazvy(texty));
  const int answer = dialog.exec();
  pause.Closed();
  if (answer != QDialog::Accepted) return;
  const UrovenOpisu uroven = dialog.Uroven();
  if (dialog.Text() != ExamDialog::VlastniSoubor) {
    if (ZacniOpis(uroven, dialog.Text())) pause.KeepStopped();
    return;
  }
  TOpenDialogFile soubory(this);
  soubory.setWindowTitle(QStringLiteral("Vlastní text pro zkušební opis"));
  const int vybrano = soubory.exec();
  HandKeyboardBack();
  if (vybrano != QDialog::Accepted || soubory.selectedFiles().isEmpty()) return;
  const QString soubor = soubory.selectedFiles().constFirst();
  if (ZacniOpis([&](ZkusebniOpis& z) { return z.NactiVlastniOpis(uroven, soubor); })) pause.KeepStopped();
}

// Text numbers are one-based: 3 picks texty.texty[2]. Any number that passes OverCisloTextu but is
// not positive draws a random one-based number instead.
bool TFormHOknoPM::ZacniOpis(UrovenOpisu uroven, int cisloTextu) {
  if (!startHotov_) {
    // The lessons are restored first; the test comes on top of them.
    opisPoStartu_ = std::make_pair(uroven, cisloTextu);
    return true;
  }
  const NacteniOpisu texty = NactiOpisy();
  if (!texty) {
    ZobrazHlaseni(*texty.hlaseni);
    return false;
  }
  const int pocet = static_cast<int>(texty.texty.size());
  const QString chyba = OverCisloTextu(cisloTextu, pocet);
  if (!chyba.isEmpty()) {
    ZobrazChybu(chyba);
    return false;
  }
  const TextOpisu& text = texty.texty.at(cisloTextu > 0 ? cisloTextu - 1 : NahodneCisloTextu(pocet) - 1);
  return ZacniOpis([&](ZkusebniOpis& z) { return z.Nacti(uroven, text); });
}

// The new test is fully loaded before anything changes, so a failed load leaves the drill as it
// was. Only a successful load stops the drill, takes over the box and keyboard row, and shows the
// load's response.
bool TFormHOknoPM::ZacniOpis(const std::function<Odezva(ZkusebniOpis&)>& nacti) {
  auto novy = std::make_unique<ZkusebniOpis>(OptionsRec);
  const Odezva o = nacti(*novy);
  if (!novy->Engine().JeOpis()) {
    if (o.hlaseni) ZobrazHlaseni(*o.hlaseni);
    return false;
  }
  Ukaz(drill_.Zastav());
  opis_ = std::move(novy);
  box_->SetLine(opis_->Engine().Radek());
  keyboard_->SetLine(opis_->Engine().Radek());
  Ukaz(o);
  return true;
}

void TFormHOknoPM::UkazKonecOpisu(const KonecOpisu& k) {
  posledniOpis_ = k;
  // Recorded once the result is on the screen, as a finished text is.
  QTimer::singleShot(
      0, this, [this, z = ZaznamOpisu(k.zaznam, k.vysledek, opis_->NazevTextu(), QDateTime::currentDateTimeUtc())] {
        ZapisDoDeniku(z);
      });
  {
    ExamResultWindow okno(this, ProtokolOpisu{k.vysledek, opis_->NazevTextu(), QDateTime::currentDateTime()});
    okno.exec();
  }
  UkonciOpis();
}

// The box and keyboard go back to the drill's row before the test is destroyed, so neither keeps
// showing the test's row.
void TFormHOknoPM::UkonciOpis() {
  if (!opis_) return;
  box_->SetLine(drill_.Radek());
  keyboard_->SetLine(drill_.Radek());
  // No call of the test's engine is under way: every answer is a copy.
  opis_.reset();
  Ukaz(drill_.UkazAktualni());
  HandKeyboardBack();
}

void TFormHOknoPM::ZeptejSeNaOpusteniOpisu() {
  // vOtazceOpisu_ stops a second question opening on top of this one. A test that has already
  // stopped needs no question.
  if (vOtazceOpisu_ || !opis_ || opis_->Engine().Stop()) return;
  vOtazceOpisu_ = true;
  QMessageBox otazka(QMessageBox::Question, QStringLiteral("Zkušební opis"),
                     QStringLiteral("Zkušební opis ještě běží. Chcete ho ukončit? Výsledek se nezapočítá."),
                     QMessageBox::Yes | QMessageBox::No, this);
  otazka.setObjectName(QStringLiteral("OpustitOpis"));
  otazka.button(QMessageBox::Yes)->setText(QStringLiteral("&Ukončit opis"));
  otazka.button(QMessageBox::No)->setText(QStringLiteral("&Pokračovat v opisu"));
  otazka.setDefaultButton(QMessageBox::No);
  const bool ukoncit = otazka.exec() == QMessageBox::Yes;
  vOtazceOpisu_ = false;
  // The time may have run out while the question was open: the test ended.
  if (ukoncit && opis_ && !opis_->Engine().Stop())
    UkonciOpis();
  else
    HandKeyboardBack();
}

// The learner is asked only when the test has begun and is still running. A test that has not
// begun or has already finished is ended without a question.
bool TFormHOknoPM::OpustitOpisProPrikaz() {
  if (!opis_) return true;
  if (opis_->Engine().Opis()->zacatek && !opis_->Engine().Stop()) {
    vOtazceOpisu_ = true;
    const bool ano =
        QMessageBox::question(this, QStringLiteral("Zkušební opis"),
                              QStringLiteral("Zkušební opis ještě běží. Chcete ho ukončit? Výsledek se nezapočítá."),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    vOtazceOpisu_ = false;
    HandKeyboardBack();
    // A refusal keeps the test. So does the test's own end while the question was open, since
    // opis_ is gone by then, and the command is then dropped.
    if (!ano || !opis_) return false;
  }
  UkonciOpis();
  return true;
}
