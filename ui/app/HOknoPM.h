#pragma once
#include <QFont>
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "core/drill/Psani.h"
#include "core/journal/ZaznamTextu.h"

class Denik;
class HelpWindow;
class IniFile;
class KeyboardGuide;
class ProgressWindow;
class QAction;
class QLabel;
class QMenu;
class StatusPanel;
class TFontDialog;
class TOpenDialogFile;
class TypingBox;

// The main window: the typing box over the status panel and the status bar.
// It turns the learner's keys and commands into calls of the drill engine
// and shows what the engine answers; every decision of the drill is the
// engine's. Controls and actions carry object names for finding them.
class TFormHOknoPM : public QMainWindow {
  Q_OBJECT
 public:
  TFormHOknoPM();
  ~TFormHOknoPM() override;

  const Psani& Engine() const { return drill_; }
  // The learner's journal; opened when first needed.
  Denik& Journal() { return *denik_; }

  // Presents the text the lesson store holds, stopped, from its next line.
  void ZacniLekci();
  // The once-a-second tick of the drill.
  void TimerSecTimer();
  // Takes a typing font: the box is measured anew and the window laid out.
  void PouzijFont(const QFont& font);
  const QFont& FontPsani() const { return fontPsani_; }
  bool JeMaximalizovano() const;
  // The desktop session is ending: asks as a close does when the session
  // lets it, else closes without asking; saves the state either way unless
  // the learner refuses. Returns whether the session may end.
  bool KonecRelace(const std::function<bool()>& smiSePtat);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Stops typing while a modal window is open; afterwards hands the keyboard
  // back to this window and continues typing if it ran and nothing new was
  // started.
  class ModalPause {
   public:
    explicit ModalPause(TFormHOknoPM& w);
    ~ModalPause();
    ModalPause(const ModalPause&) = delete;
    ModalPause& operator=(const ModalPause&) = delete;
    // The modal window has closed: the keyboard comes back at once.
    void Closed();
    // Something new was started (or the program ends): typing stays stopped.
    void KeepStopped() { resume_ = false; }

   private:
    TFormHOknoPM& w_;
    bool resume_;
    bool closed_ = false;
  };

  // Construction (HOknoPMCommands.cpp and HOknoPM.cpp).
  void CreateControls();
  void CreateActions();
  void CreateMenus();
  QAction* NewAction(const char* name, const QString& caption, const QString& hint, const QKeySequence& key,
                     void (TFormHOknoPM::*handler)());

  // Showing what the drill answers (HOknoPMDrill.cpp).
  void Ukaz(const Odezva& o);
  void UkazPrikazy(const Prikazy& p);
  void UkazUvod(const UvodTextu& u);
  void UkazKonecTextu(const VysledekTextu& v);
  bool JudgeKeyEvent(QEvent* event);
  // A typed character or Backspace; false when the key was not the drill's.
  bool UkazKlavesu(const Odezva& o);
  // Enter, Up or Down.
  bool UkazKlavesuRadku(KlavesaRadku klavesa);
  void PriDeaktivaci();
  void FocusEdit();
  void HandKeyboardBack();

  // Commands.
  void ActionPauseExecute();
  void ActionContinueExecute();
  void ActionMenuPauseContinueExecute();
  void ActionResetLekciExecute();
  void ActionLekceExecute();
  void ActionOpenFileExecute();
  void ActionCloseExecute();
  void ActionProcvicitExecute();
  void ActionOptionsExecute();
  void ActionFontExecute();
  void MenuOaplikaciClick();
  void Napoveda11Click();
  void ActionPokrokExecute();
  void FontDialog1Show(TFontDialog& dialog);

  // The journal (HOknoPMJournal.cpp): a finished text is recorded once its
  // report is on the screen; what could not be written goes in at exit.
  void ZapisDoDeniku(const ZaznamTextu& z);
  void DopisDenikPriKonci();

  // Layout and caption (HOknoPMLayout.cpp).
  void FormResize();
  void FormPaint();
  void UpravRozvrzeni();
  void AllowAnySize();
  void ZobrazHint(const QString& hint);

  // Start-up, the close question and saving (HOknoPMState.cpp).
  void FormCreate();
  void LoadingStep();
  void NactiOkno(const IniFile& ini);
  bool SmiSkoncit(const std::function<bool()>& smiSePtat);
  void ZaznamenejZavreni();
  QRect NormalniMeze() const;
  void UlozStav(bool ukazatChybu);
  void FormDestroy();

  Psani drill_;
  QString iniSoubor_;
  QFont fontPsani_;
  bool startHotov_ = false;
  bool prvniKresleni_ = false;
  bool vRozvrzeni_ = false;
  bool vDotazu_ = false;          // the close question is open
  bool zavreniPovoleno_ = false;  // a close was granted: IsMaximized is recorded
  bool konciRelace_ = false;      // the session ends: close without asking
  // The design places of the typing box, and the client width beyond it.
  int vychoziLeft_ = 0;
  int vychoziTop_ = 1;
  int rozdilSirky_ = 1;
  // The frame of the normal window: a maximized one may be drawn without
  // its borders.
  QMargins ramNormalni_;
  // The normal bounds taken while the window is still on the screen, when
  // the close is granted: a hidden window no longer knows its frame.
  std::optional<QRect> mezePriZavreni_;

  QWidget* client_ = nullptr;
  TypingBox* box_ = nullptr;
  StatusPanel* panel_ = nullptr;
  QLabel* typingState_ = nullptr;  // status bar: stopped or typing
  QLabel* hintPanel_ = nullptr;    // status bar: the long hint
  QTimer* timerSec_ = nullptr;
  KeyboardGuide* keyboard_ = nullptr;
  HelpWindow* help_ = nullptr;
  TOpenDialogFile* openDialog_ = nullptr;
  QMenu* popup_ = nullptr;
  std::unique_ptr<Denik> denik_;
  ProgressWindow* pokrok_ = nullptr;

  QAction* actionLekce_ = nullptr;
  QAction* actionOpenFile_ = nullptr;
  QAction* actionClose_ = nullptr;
  QAction* actionPause_ = nullptr;
  QAction* actionContinue_ = nullptr;
  QAction* actionPauseContinue_ = nullptr;
  QAction* actionReset_ = nullptr;
  QAction* actionFont_ = nullptr;
  QAction* actionOptions_ = nullptr;
  QAction* actionKeyboard_ = nullptr;
  QAction* actionPractice_ = nullptr;
  QAction* actionHelp_ = nullptr;
  QAction* actionAbout_ = nullptr;
  QAction* actionPokrok_ = nullptr;
};

// The help document: the application's help file, else ZEKO.html beside
// the program.
QString HelpFilePath();
