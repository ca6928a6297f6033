// The main window's side of the learner's journal: recording a finished
// text, the progress window, and the records still waiting at exit.
#include <QAction>
#include <QDir>

#include "core/journal/Denik.h"
#include "core/platform/IniFile.h"
#include "ui/app/HOknoPM.h"
#include "ui/lessons/ErrInst.h"
#include "ui/progress/ProgressWindow.h"

void TFormHOknoPM::ZapisDoDeniku(const ZaznamTextu& z) {
  denik_->Zapis(z);
  // A fault is told once; the record waits for the next text or the exit.
  const QString hlaseni = denik_->NoveHlaseni();
  if (!hlaseni.isEmpty()) ZobrazChybu(hlaseni);
  OdesliDoTridy();
  if (pokrok_ && pokrok_->isVisible()) pokrok_->Obnov();
}

void TFormHOknoPM::ActionPokrokExecute() {
  if (!pokrok_) {
    pokrok_ = new ProgressWindow(this, *denik_);
    // Its place as last read or saved.
    pokrok_->NactiMisto(*iniPamet_);
  }
  pokrok_->Obnov();
  pokrok_->show();
  pokrok_->raise();
  pokrok_->activateWindow();
}

void TFormHOknoPM::DopisDenikPriKonci() {
  if (denik_->DopisCekajici()) return;
  const QString problem = denik_->Problem();
  const int pocet = denik_->Cekajici();
  if (denik_->OdlozCekajici()) {
    ZobrazChybu(problem + QStringLiteral("\r\nNezapsané záznamy psaní (%1) jsou uloženy v souboru %2; program je "
                                         "zapíše do deníku, až ho příště otevře.")
                              .arg(pocet)
                              .arg(QDir::toNativeSeparators(denik_->SouborCekajicich())));
    return;
  }
  ZobrazChybu(problem + QStringLiteral("\r\n") + denik_->Problem() +
              QStringLiteral("\r\nNezapsané záznamy psaní: %1 — při ukončení programu se ztratí.").arg(pocet));
}
