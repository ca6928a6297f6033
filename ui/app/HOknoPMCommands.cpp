// The main window's command table: the actions with their captions, hints
// and keys, the main menu, the popup menu and the status panel buttons that
// present them, and the commands of the Program and Help menus.
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "ui/app/About.h"
#include "ui/app/Application.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/HelpWindow.h"
#include "ui/lessons/ErrInst.h"
#include "core/platform/ProgramDir.h"
#include "core/settings/Options.h"
#include "ui/settings/OptionsForm.h"

QString HelpFilePath() {
  const auto* app = qobject_cast<const TApplication*>(qApp);
  if (app && !app->HelpFile.isEmpty()) return app->HelpFile;
  return ProgramDir() + QStringLiteral("ZEKO.html");
}

void TFormHOknoPM::ShortcutForWindow(const QKeySequence& key, QAction* a) {
  // The key is shown in the menus; a window-wide shortcut of its own runs
  // the action, so that it works whichever control has the focus and also
  // while the action is hidden.
  a->setShortcut(key);
  a->setShortcutContext(Qt::WidgetShortcut);
  auto* sc = new QShortcut(key, this);
  sc->setContext(Qt::WindowShortcut);
  connect(sc, &QShortcut::activated, a, &QAction::trigger);
}

QAction* TFormHOknoPM::NewAction(const QString& caption, const QString& hint, const QKeySequence& key,
                                 void (TFormHOknoPM::*handler)()) {
  auto* a = new QAction(caption, this);
  const auto [tip, status] = SplitHint(hint);
  a->setToolTip(tip);
  a->setStatusTip(status);
  ShortcutForWindow(key, a);
  connect(a, &QAction::triggered, this, handler);
  ActionList1.append(a);
  return a;
}

void TFormHOknoPM::CreateActions() {
  ActionLekce = NewAction(QStringLiteral("&Otevřít lekci"), QStringLiteral("Otevřít soubor s lekcí"),
                          QKeySequence(Qt::CTRL | Qt::Key_L), &TFormHOknoPM::ActionLekceExecute);
  ActionOpenFile = NewAction(QStringLiteral("&Vlastní text"),
                             QStringLiteral("Otevři textový soubor s vlastní lekcí | Načíst vlastní textový soubor "
                                            "s kódováním češtiny Windows nebo UTF-8"),
                             QKeySequence(Qt::CTRL | Qt::Key_O), &TFormHOknoPM::ActionOpenFileExecute);
  ActionClose = NewAction(QStringLiteral("&Konec"), QStringLiteral("Finito | Konec práce s programem"),
                          QKeySequence(Qt::CTRL | Qt::Key_Q), &TFormHOknoPM::ActionCloseExecute);
  ActionPause = NewAction(QStringLiteral("Přerušit psaní"), QStringLiteral("Pozastavit dočasně psaní"),
                          QKeySequence(Qt::Key_F8), &TFormHOknoPM::ActionPauseExecute);
  ActionContinue = NewAction(QStringLiteral("Pokračovat"), QStringLiteral("Pokračovat v psaní"),
                             QKeySequence(Qt::Key_F9), &TFormHOknoPM::ActionContinueExecute);
  ActionMenuPauseContinue = NewAction(QStringLiteral("&Start/Stop psaní"),
                                      QStringLiteral("Pozastavit či pokračovat v psaní lekce či souboru"),
                                      QKeySequence(Qt::Key_F10), &TFormHOknoPM::ActionMenuPauseContinueExecute);
  ActionResetLekci =
      NewAction(QStringLiteral("&Začít znovu"), QStringLiteral("Začít psát otevřený soubor nebo lekci od začátku"),
                QKeySequence(Qt::CTRL | Qt::Key_F2), &TFormHOknoPM::ActionResetLekciExecute);
  ActionFont = NewAction(QStringLiteral("&Font"),
                         QStringLiteral("Font použitý při psaní | Výběr druhu a velikosti fontu v okně psaní"),
                         QKeySequence(Qt::CTRL | Qt::Key_F), &TFormHOknoPM::ActionFontExecute);
  ActionOptions = NewAction(QStringLiteral("&Nastavení možností"),
                            QStringLiteral("Nastavení možností chování programu | Možnost volby zobrazení, zvuků, "
                                           "chování při zavření programu apod."),
                            QKeySequence(Qt::CTRL | Qt::Key_N), &TFormHOknoPM::ActionOptionsExecute);

  QMenu* soubor = menuBar()->addMenu(QStringLiteral("&Soubor lekce"));
  soubor->addAction(ActionLekce);
  soubor->addAction(ActionOpenFile);
  soubor->addSeparator();
  soubor->addAction(ActionClose);
  MenuPsani = menuBar()->addMenu(QStringLiteral("&Psaní"));
  MenuPsani->addAction(ActionPause);
  MenuPsani->addAction(ActionContinue);
  MenuPsani->addAction(ActionMenuPauseContinue);
  MenuPsani->addSeparator();
  MenuPsani->addAction(ActionResetLekci);
  CreateKlavesnice();
  MenuPsani->addSeparator();
  MenuPsani->addAction(ActionProcvicit);
  MenuProgram = menuBar()->addMenu(QStringLiteral("&Program"));
  MenuProgram->addAction(ActionFont);
  MenuProgram->addAction(ActionOptions);
  MenuProgram->addAction(ActionKlavesnice);
  Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
  Napoveda11 = Help1->addAction(QStringLiteral("&Nápověda"), this, &TFormHOknoPM::Napoveda11Click);
  ShortcutForWindow(QKeySequence(Qt::Key_F1), Napoveda11);
  MenuOaplikaci = Help1->addAction(QStringLiteral("&O aplikaci"), this, &TFormHOknoPM::MenuOaplikaciClick);
  for (QMenu* m : {soubor, MenuPsani, MenuProgram, Help1}) m->setToolTipsVisible(false);

  // The popup menu opens on a right click anywhere in the window: the
  // controls hand the request to the window instead of showing their own
  // text-edit menus.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->addAction(ActionOpenFile);
  PopupMenu1->addAction(ActionClose);
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w->window() == this && !qobject_cast<QMenu*>(w)) w->setContextMenuPolicy(Qt::NoContextMenu);
  }
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });

  // The two big buttons present the stop and continue commands: their
  // caption and hint come from the action and they follow its visibility.
  auto bind = [this](QPushButton* b, QAction* a) {
    auto sync = [b, a] {
      b->setText(a->text());
      b->setToolTip(a->toolTip());
      b->setStatusTip(a->statusTip());
      b->setVisible(a->isVisible());
    };
    sync();
    connect(a, &QAction::changed, b, sync);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    b->setFocusPolicy(Qt::ClickFocus);
    b->setAutoDefault(false);
  };
  bind(BitBtnPause, ActionPause);
  bind(BitBtnContinue, ActionContinue);

  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive && StartHotov) PriDeaktivaci();
  });
}

void TFormHOknoPM::ModalniPrikaz(const std::function<bool()>& okno) {
  const bool beziPsani = !Stop;
  ActionPause->trigger();
  const bool pokracovat = okno();
  PoDialogu();
  if (beziPsani && pokracovat) ActionContinue->trigger();
}

void TFormHOknoPM::ActionOptionsExecute() {
  ModalniPrikaz([this] {
    TFormOptions dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
      // The spacing and the speed group shape the window; the rest is read
      // where it is used.
      PouzijFont(FontPsani);
      NastavStupnici(OptionsRec.SpeedScale);
    }
    return true;
  });
}

void TFormHOknoPM::MenuOaplikaciClick() {
  ModalniPrikaz([this] {
    TFormAbout dialog(this);
    dialog.exec();
    return true;
  });
}

void TFormHOknoPM::Napoveda11Click() {
  const QString soubor = HelpFilePath();
  if (!QFileInfo(soubor).isFile() || !QFileInfo(soubor).isReadable()) {
    ZobrazChybu(QStringLiteral("Instalace programu bude asi neúplná či poškozena, protože chybí soubor nápovědy: ") +
                soubor);
    return;
  }
  if (!OknoNapovedy) {
    OknoNapovedy = new HelpWindow(this);
    connect(OknoNapovedy, &HelpWindow::Activated, this, &TFormHOknoPM::PriDeaktivaci);
  }
  OknoNapovedy->Open(soubor, QString::fromLatin1(TemaObsah));
  OknoNapovedy->show();
  OknoNapovedy->raise();
  OknoNapovedy->activateWindow();
}
