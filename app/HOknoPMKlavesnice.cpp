// The main window's on-screen keyboard command and the practice of the keys
// the learner gets wrong.
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <algorithm>

#include "app/HOknoPM.h"
#include "app/KeyboardGuide.h"
#include "drill/ErrorTally.h"
#include "lessons/ErrInst.h"
#include "lessons/Lekce.h"
#include "lessons/PracticeText.h"
#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "platform/Tick.h"

void TFormHOknoPM::CreateKlavesnice() {
  ActionKlavesnice = new QAction(QString::fromUtf8("&Klávesnice"), this);
  ActionKlavesnice->setToolTip(QString::fromUtf8("Klávesnice na obrazovce"));
  ActionKlavesnice->setStatusTip(
      QString::fromUtf8("Ukázat či skrýt klávesnici s barvami prstů a klávesou, kterou máte stisknout"));
  // Like every command: the menu shows the key, a window-wide shortcut runs it.
  const QKeySequence key(Qt::CTRL | Qt::Key_K);
  ActionKlavesnice->setShortcut(key);
  ActionKlavesnice->setShortcutContext(Qt::WidgetShortcut);
  auto* sc = new QShortcut(key, this);
  sc->setContext(Qt::WindowShortcut);
  connect(sc, &QShortcut::activated, ActionKlavesnice, &QAction::trigger);
  ActionList1.append(ActionKlavesnice);
  Klavesnice = new KeyboardGuide(this, *this, ActionKlavesnice);

  ActionProcvicit = new QAction(QString::fromUtf8("Procvičit &chybné klávesy"), this);
  ActionProcvicit->setToolTip(QString::fromUtf8("Procvičit chybné klávesy"));
  ActionProcvicit->setStatusTip(
      QString::fromUtf8("Sestavit z probraných lekcí text se znaky, ve kterých nejčastěji chybujete"));
  connect(ActionProcvicit, &QAction::triggered, this, &TFormHOknoPM::ActionProcvicitExecute);
  ActionList1.append(ActionProcvicit);
}

void TFormHOknoPM::ActionProcvicitExecute() {
  const bool wasStopped = Stop;
  ActionPause->trigger();
  auto refuse = [&](const char* message) {
    ZobrazInfo(QString::fromUtf8(message));
    PoDialogu();
    if (!wasStopped) ActionContinue->trigger();
  };

  // The errors of the text in progress, or of the last one finished.
  ErrorTally tally = TextErrors.Empty() ? FinishedTextErrors : TextErrors;
  if (tally.Empty()) return refuse("Zatím nemáte žádné chyby, není co procvičovat.");

  const int reached = std::max(AktLekce.Cislo, 1);
  const auto text = BuildPractice(LessonLinesUpTo(reached, AktLekce.QWERTZ), tally.Top(256), GetTickCount());
  if (!text)
    return refuse("Znaky, ve kterých chybujete, se v probraných lekcích nevyskytují. Procvičení nelze sestavit.");

  // Beside the settings file: a folder the program may write to.
  const QString folder = QFileInfo(IniSoubor).absolutePath();
  const QString path = folder + QStringLiteral("/Procviceni.txt");
  QDir().mkpath(folder);
  if (!SavePractice(path, *text)) {
    ZobrazChybu(QString::fromUtf8("Nemohu zapsat soubor s procvičením: ") + path);
    PoDialogu();
    if (!wasStopped) ActionContinue->trigger();
    return;
  }
  // The practice is a new text; the errors it was built from stay the
  // reference for the next practice.
  tally.NewLine();
  if (!PouzijNacteni(AktLekce.NactiSoubor(path))) {
    if (!wasStopped) ActionContinue->trigger();
    return;
  }
  FinishedTextErrors = tally;
}

void TFormHOknoPM::NactiKlavesnici() {
  const IniFile ini(IniSoubor.toStdString());
  NactiChybneZnaky(ini);
  Klavesnice->Read(ini);
}

void TFormHOknoPM::UlozKlavesnici() {
  if (IniSoubor.isEmpty()) return;
  try {
    IniFile ini(IniSoubor.toStdString());
    UlozChybneZnaky(ini);
    Klavesnice->Write(ini);
    ini.Save();
  } catch (const IniFileError&) {
    // Like the other sections: a settings file that cannot be written
    // loses this run's state, nothing more.
  }
}
