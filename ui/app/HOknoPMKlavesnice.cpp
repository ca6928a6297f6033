// The main window's on-screen keyboard command and the practice of the keys
// the learner gets wrong.
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "ui/app/HOknoPM.h"
#include "ui/keyboard/KeyboardGuide.h"
#include "core/drill/ChybneZnaky.h"
#include "ui/lessons/ErrInst.h"
#include "core/lessons/Lekce.h"
#include "core/lessons/Procviceni.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"

void TFormHOknoPM::CreateKlavesnice() {
  ActionKlavesnice = new QAction(QStringLiteral("&Klávesnice"), this);
  ActionKlavesnice->setToolTip(QStringLiteral("Klávesnice na obrazovce"));
  ActionKlavesnice->setStatusTip(
      QStringLiteral("Ukázat či skrýt klávesnici s barvami prstů a klávesou, kterou máte stisknout"));
  ShortcutForWindow(QKeySequence(Qt::CTRL | Qt::Key_K), ActionKlavesnice);
  ActionList1.append(ActionKlavesnice);
  Klavesnice = new KeyboardGuide(this, *this, ActionKlavesnice);

  ActionProcvicit = new QAction(QStringLiteral("Procvičit &chybné klávesy"), this);
  ActionProcvicit->setToolTip(QStringLiteral("Procvičit chybné klávesy"));
  ActionProcvicit->setStatusTip(
      QStringLiteral("Sestavit z probraných lekcí text se znaky, ve kterých nejčastěji chybujete"));
  connect(ActionProcvicit, &QAction::triggered, this, &TFormHOknoPM::ActionProcvicitExecute);
  ActionList1.append(ActionProcvicit);
}

void TFormHOknoPM::ActionProcvicitExecute() {
  ModalniPrikaz([this] { return Procvicit(); });
}

bool TFormHOknoPM::Procvicit() {
  // The errors of the text in progress, or of the last one finished.
  ChybneZnaky tally = ChybyTextu.Prazdne() ? ChybyPoslednihoTextu : ChybyTextu;
  if (tally.Prazdne()) {
    ZobrazInfo(QStringLiteral("Zatím nemáte žádné chyby, není co procvičovat."));
    return true;
  }
  const int reached = std::max(AktLekce.Cislo, 1);
  const auto text = SestavProcviceni(RadkyLekciDo(reached, AktLekce.QWERTZ), tally.Nejcastejsi(256), GetTickCount());
  if (!text) {
    ZobrazInfo(
        QStringLiteral("Znaky, ve kterých chybujete, se v probraných lekcích nevyskytují. Procvičení nelze "
                       "sestavit."));
    return true;
  }
  // Beside the settings file: a folder the program may write to.
  const QString folder = QFileInfo(IniSoubor).absolutePath();
  const QString path = folder + QStringLiteral("/Procviceni.txt");
  QDir().mkpath(folder);
  if (!UlozProcviceni(path, *text)) {
    ZobrazChybu(QStringLiteral("Nemohu zapsat soubor s procvičením: ") + path);
    return true;
  }
  // The practice is a new text; the errors it was built from stay the
  // reference for the next practice.
  tally.NovyRadek();
  if (!PouzijNacteni(AktLekce.NactiSoubor(path))) return true;
  ChybyPoslednihoTextu = tally;
  return false;
}
