// The main window's command table: the actions with their captions, hints
// and keys, the main menu, the popup menu and the status panel buttons that
// present them, and the commands of the Program and Help menus.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>

#include "core/platform/ProgramDir.h"
#include "core/settings/Options.h"
#include "ui/app/About.h"
#include "ui/app/Application.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/HelpWindow.h"
#include "ui/app/StatusPanel.h"
#include "ui/display/Hint.h"
#include "ui/keyboard/KeyboardGuide.h"
#include "ui/lessons/ErrInst.h"
#include "ui/settings/OptionsForm.h"

// The help file comes from the running TApplication's HelpFile when the application is one and
// that path is set; otherwise it is ZEKO.html in the program directory. Napoveda11Click checks
// that the file exists before opening it.
QString HelpFilePath() {
  const auto* app = qobject_cast<const TApplication*>(qApp);
  if (app && !app->HelpFile.isEmpty()) return app->HelpFile;
  return ProgramDir() + QStringLiteral("ZEKO.html");
}

namespace {

// Each key has one registration: the action's own, for the whole window.
// A second one (a window shortcut beside a menu action) makes Qt find two
// matches once the menu bar has the keyboard, and it runs neither.
void KeyForWindow(QWidget* window, const QKeySequence& key, QAction* a) {
  a->setShortcut(key);
  // With the window context the key works wherever the focus is inside the main window. It does
  // not depend on a menu being open or on the action being visible in one.
  a->setShortcutContext(Qt::WindowShortcut);
  // An action's shortcut only fires while the action belongs to a shown widget. Adding it to the
  // window keeps the key alive even when NabidniPokracovani removes the action from the Psaní
  // menu.
  window->addAction(a);
}

// The menu bar's Alt letters; Alt alone opens the first menu for the arrow
// keys, as on other desktops, whatever the style says.
class AltNavigation : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // Only this hint is forced on, whatever the base style answers; every other hint is left to
    // the wrapped style.
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// The two big buttons present the stop and continue commands: their caption
// and hint come from the action.
void Present(QPushButton* b, QAction* a) {
  // The button copies the action's caption, tooltip and status tip. The same lambda runs on every
  // QAction::changed, so a later setText on the action also relabels the button.
  auto sync = [b, a] {
    b->setText(a->text());
    b->setToolTip(a->toolTip());
    b->setStatusTip(a->statusTip());
  };
  sync();
  QObject::connect(a, &QAction::changed, b, sync);
  // A click triggers the action, so the button, the menu item and the key all reach the same
  // handler.
  QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
  // The button takes focus only when clicked, not by Tab. Auto-default is off so Enter, which the
  // drill judges as a line key, is not taken as a press of this button.
  b->setFocusPolicy(Qt::ClickFocus);
  b->setAutoDefault(false);
}

}  // namespace

QAction* TFormHOknoPM::NewAction(const char* name, const QString& caption, const QString& hint, const QKeySequence& key,
                                 void (TFormHOknoPM::*handler)()) {
  auto* a = new QAction(caption, this);
  a->setObjectName(QLatin1String(name));
  // SplitHint divides the hint, as in "Zvolit lekci kurzu | Vybrat lekci…", into the tooltip and
  // the status-bar text.
  const auto [tip, status] = SplitHint(hint);
  a->setToolTip(tip);
  a->setStatusTip(status);
  // An empty key sequence registers no shortcut at all, as for the practice, about and progress
  // commands.
  if (!key.isEmpty()) KeyForWindow(this, key, a);
  // Every command made here runs its handler through triggered, so Present and the Dale cases in
  // Ukaz reach it by calling trigger().
  connect(a, &QAction::triggered, this, handler);
  return a;
}

void TFormHOknoPM::CreateActions() {
  actionLekce_ = NewAction("ActionLekce", QStringLiteral("&Otevřít lekci…"),
                           QStringLiteral("Zvolit lekci kurzu | Vybrat lekci kurzu a typ klávesnice a začít ji psát"),
                           QKeySequence(Qt::CTRL | Qt::Key_L), &TFormHOknoPM::ActionLekceExecute);
  actionOpenFile_ = NewAction("ActionOpenFile", QStringLiteral("&Vlastní text…"),
                              QStringLiteral("Otevřít textový soubor s vlastním textem | Načíst vlastní textový soubor "
                                             "s kódováním češtiny Windows nebo UTF-8"),
                              QKeySequence(Qt::CTRL | Qt::Key_O), &TFormHOknoPM::ActionOpenFileExecute);
  actionClose_ =
      NewAction("ActionClose", QStringLiteral("&Konec"), QStringLiteral("Ukončit program | Konec práce s programem"),
                QKeySequence(Qt::CTRL | Qt::Key_Q), &TFormHOknoPM::ActionCloseExecute);
  actionPause_ = NewAction("ActionPause", QStringLiteral("Přerušit psaní"), QStringLiteral("Pozastavit dočasně psaní"),
                           QKeySequence(Qt::Key_F8), &TFormHOknoPM::ActionPauseExecute);
  actionContinue_ = NewAction("ActionContinue", QStringLiteral("Pokračovat"), QStringLiteral("Pokračovat v psaní"),
                              QKeySequence(Qt::Key_F9), &TFormHOknoPM::ActionContinueExecute);
  actionPauseContinue_ = NewAction("ActionMenuPauseContinue", QStringLiteral("&Start/Stop psaní"),
                                   QStringLiteral("Pozastavit či pokračovat v psaní lekce či souboru"),
                                   QKeySequence(Qt::Key_F10), &TFormHOknoPM::ActionMenuPauseContinueExecute);
  actionReset_ = NewAction("ActionResetLekci", QStringLiteral("&Začít znovu"),
                           QStringLiteral("Začít psát otevřený soubor nebo lekci od začátku"),
                           QKeySequence(Qt::CTRL | Qt::Key_F2), &TFormHOknoPM::ActionResetLekciExecute);
  actionFont_ = NewAction("ActionFont", QStringLiteral("&Písmo…"),
                          QStringLiteral("Písmo psaného textu | Výběr druhu a velikosti písma v okně psaní"),
                          QKeySequence(Qt::CTRL | Qt::Key_F), &TFormHOknoPM::ActionFontExecute);
  actionOptions_ = NewAction("ActionOptions", QStringLiteral("&Nastavení možností…"),
                             QStringLiteral("Nastavení možností chování programu | Možnost volby zobrazení, zvuků, "
                                            "chování při zavření programu apod."),
                             QKeySequence(Qt::CTRL | Qt::Key_N), &TFormHOknoPM::ActionOptionsExecute);
  // This action is built by hand because it has no handler of its own here. It is handed to
  // KeyboardGuide only after its Ctrl+K key is registered.
  actionKeyboard_ = new QAction(QStringLiteral("&Klávesnice"), this);
  actionKeyboard_->setObjectName(QStringLiteral("ActionKlavesnice"));
  actionKeyboard_->setToolTip(QStringLiteral("Klávesnice na obrazovce"));
  actionKeyboard_->setStatusTip(
      QStringLiteral("Ukázat či skrýt klávesnici s barvami prstů a klávesou, kterou máte stisknout"));
  KeyForWindow(this, QKeySequence(Qt::CTRL | Qt::Key_K), actionKeyboard_);
  keyboard_ = new KeyboardGuide(this, drill_.Radek(), actionKeyboard_);
  actionPractice_ = NewAction("ActionProcvicit", QStringLiteral("Procvičit &chybné klávesy"),
                              QStringLiteral("Procvičit chybné klávesy | Sestavit z probraných lekcí text se znaky, "
                                             "ve kterých nejčastěji chybujete"),
                              QKeySequence(), &TFormHOknoPM::ActionProcvicitExecute);
  actionHelp_ = NewAction("Napoveda11", QStringLiteral("&Nápověda"),
                          QStringLiteral("Nápověda k programu | Návod k psaní a popis příkazů a nastavení programu"),
                          QKeySequence(Qt::Key_F1), &TFormHOknoPM::Napoveda11Click);
  actionAbout_ = NewAction("MenuOaplikaci", QStringLiteral("&O programu…"),
                           QStringLiteral("O programu | Název, verze a licence programu"), QKeySequence(),
                           &TFormHOknoPM::MenuOaplikaciClick);

  actionPokrok_ = NewAction("ActionPokrok", QStringLiteral("Můj pok&rok"),
                            QStringLiteral("Můj pokrok | Rychlost a chyby dokončených textů, lekce kurzu, slabé "
                                           "klávesy a čas psaní"),
                            QKeySequence(), &TFormHOknoPM::ActionPokrokExecute);

  // panel_ must already exist when CreateActions runs, since the pause and continue buttons are
  // bound to their actions here.
  Present(panel_->PauseButton(), actionPause_);
  Present(panel_->ContinueButton(), actionContinue_);
  // Losing the application's active state counts as leaving the window only once startHotov_ is
  // set. PriDeaktivaci then tells the drill and plans a save.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive && startHotov_) PriDeaktivaci();
  });
}

// CreateMenus needs the actions from CreateActions, because each menu only collects them.
void TFormHOknoPM::CreateMenus() {
  QMenu* soubor = menuBar()->addMenu(QStringLiteral("&Soubor lekce"));
  soubor->addActions({actionLekce_, actionOpenFile_});
  soubor->addSeparator();
  soubor->addAction(actionClose_);
  QMenu* psani = menuBar()->addMenu(QStringLiteral("&Psaní"));
  psani->setObjectName(QStringLiteral("MenuPsani"));
  // Pause and continue are both added first; the NabidniPokracovani call below removes the one
  // that does not apply.
  psani->addActions({actionPause_, actionContinue_, actionPauseContinue_});
  // The Psaní menu is kept so that NabidniPokracovani can later swap the pause and continue items
  // in it.
  menuPsani_ = psani;
  psani->addSeparator();
  psani->addAction(actionReset_);
  psani->addSeparator();
  psani->addAction(actionPractice_);
  QMenu* program = menuBar()->addMenu(QStringLiteral("Progra&m"));
  program->setObjectName(QStringLiteral("MenuProgram"));
  program->addActions({actionFont_, actionOptions_, actionKeyboard_, actionPokrok_});
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Nápověda"));
  help->setObjectName(QStringLiteral("Help1"));
  help->addActions({actionHelp_, actionAbout_});
  // Menus show no tooltips; the status tips set by NewAction still describe the highlighted item.
  for (QMenu* m : {soubor, psani, program, help}) m->setToolTipsVisible(false);
  auto* altNavigation = new AltNavigation;
  // setStyle does not take ownership of the style, so parenting it to the menu bar deletes it
  // together with the bar.
  altNavigation->setParent(menuBar());
  menuBar()->setStyle(altNavigation);
  // This must follow the assignment of menuPsani_. A stopped drill (true) offers Continue in the
  // menu and shows the continue button; a running one offers Pause.
  NabidniPokracovani(drill_.Stop());

  // The popup menu opens on a right click anywhere in the window: the
  // controls hand the request to the window instead of showing their own
  // text-edit menus.
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  popup_->addActions({actionOpenFile_, actionClose_});
  // This runs once over the children that exist now, so it must come after the controls are built.
  // Menus are skipped, and so is every widget whose top-level window is not this one, such as a
  // dialog parented to the window.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w->window() == this && !qobject_cast<QMenu*>(w)) w->setContextMenuPolicy(Qt::NoContextMenu);
  }
  setContextMenuPolicy(Qt::CustomContextMenu);
  // pos arrives in window coordinates and is mapped to the screen for popup().
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popup_->popup(mapToGlobal(pos)); });
}

void TFormHOknoPM::ActionOptionsExecute() {
  // While the dialog is open, typing is paused. If it was running before, it resumes when pause
  // leaves scope, on both the accepted and the rejected path.
  ModalPause pause(*this);
  TFormOptions dialog(this);
  // The dialog asks whether a chosen character spacing still fits with the current typing font.
  dialog.VejdeSeMezera = [this](int charSpace) { return VejdeSe(fontPsani_, charSpace); };
  // A rejected dialog applies nothing to the window.
  if (dialog.exec() != QDialog::Accepted) return;
  // The spacing and the speed group shape the window; the rest is read
  // where it is used.
  PouzijFont(fontPsani_);
  // The speed scale is passed on to the status panel so its speed display uses the new group.
  panel_->SetSpeedScale(OptionsRec.SpeedScale);
}

void TFormHOknoPM::MenuOaplikaciClick() {
  ModalPause pause(*this);
  TFormAbout dialog(this);
  dialog.exec();
}

void TFormHOknoPM::Napoveda11Click() {
  const QString soubor = HelpFilePath();
  // A missing or unreadable help file shows an error and opens no window.
  if (!QFileInfo(soubor).isFile() || !QFileInfo(soubor).isReadable()) {
    ZobrazChybu(QStringLiteral("Instalace programu je asi neúplná či poškozená, protože chybí soubor nápovědy: ") +
                soubor);
    return;
  }
  // The help window is created once and reused on every later F1.
  if (!help_) {
    help_ = new HelpWindow(this);
    help_->setObjectName(QStringLiteral("OknoNapovedy"));
    // Activating the help window is handled like leaving the main window.
    connect(help_, &HelpWindow::Activated, this, &TFormHOknoPM::PriDeaktivaci);
  }
  // Open is given the file and the TemaObsah topic each time. show, raise and activateWindow bring
  // an already open window back to the front.
  help_->Open(soubor, QString::fromLatin1(TemaObsah));
  help_->show();
  help_->raise();
  help_->activateWindow();
}
