#pragma once
#include <QFont>
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "core/drill/Psani.h"
#include "core/exam/Opis.h"
#include "core/journal/ZaznamTextu.h"
#include "core/platform/IniFile.h"
#include "core/settings/SettingsSaver.h"

class Denik;
class HelpWindow;
class IniFile;
class KeyboardGuide;
class ProgressWindow;
class ClassWindow;
class OfflineMark;
class UcastVeTride;
class QAction;
class QLabel;
class QMenu;
class StateField;
class StatusPanel;
class TFontDialog;
class TOpenDialogFile;
class TypingBox;
class ZkusebniOpis;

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
  // The engine the keys go to: a copy test's while one is loaded.
  const Psani& ActiveEngine() const;
  // The copy test loaded, if any, and the last one that ended.
  const ZkusebniOpis* Opis() const { return opis_.get(); }
  const std::optional<KonecOpisu>& PosledniOpis() const { return posledniOpis_; }

  // Loads a copy test of `uroven` on the program's text `cisloTextu`
  // (0 at random), stopped; false, with the reason shown, when it cannot
  // be loaded. Before the window has started up it waits for that.
  bool ZacniOpis(UrovenOpisu uroven, int cisloTextu);
  // The learner's journal; opened when first needed.
  Denik& Journal() { return *denik_; }
  // Returns once the save points' writes in the background are done.
  void DokonciUlozeni() { ukladac_.Flush(); }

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
  // The system asks the program to end (SIGTERM, SIGHUP, SIGINT): a granted
  // close without the question; the state is saved at once and stays as
  // saved, whatever a dialog still open does before the program ends.
  void KonecNaSignal();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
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
  // Stop or continue: the one of the two commands the menu and the buttons
  // offer now.
  void NabidniPokracovani(bool pokracovat);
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

  // The copy test (HOknoPMOpis.cpp).
  Psani& Active();
  void CreateOpisAction();
  void ActionOpisExecute();
  bool ZacniOpis(const std::function<Odezva(ZkusebniOpis&)>& nacti);
  void UkazKonecOpisu(const KonecOpisu& k);
  void ZeptejSeNaOpusteniOpisu();
  // Ends the copy test, its result uncounted, and shows the lessons again.
  void UkonciOpis();
  // Before a command that loads a text: a copy test running is abandoned
  // if the learner agrees; false when the learner keeps it.
  bool OpustitOpisProPrikaz();
  // The journal (HOknoPMJournal.cpp): a finished text is recorded once its
  // report is on the screen; what could not be written goes in at exit.
  void ZapisDoDeniku(const ZaznamTextu& z);
  void DopisDenikPriKonci();
  // The class on a server (HOknoPMTrida.cpp): signed in once the window
  // stands, when the settings name a class; the results are sent at the
  // end of each text and at exit.
  void CreateTridaAction();
  void ZacniTridu();
  void UkazPrihlaseni(const QString& jmeno, const QString& heslo);
  void PrevezmiPoziciZeServeru();
  void OdesliDoTridy();
  void KonecTridy();
  void ActionTridaExecute();

  // Layout and caption (HOknoPMLayout.cpp).
  void FormResize();
  void FormPaint();
  void UpravRozvrzeni();
  void AllowAnySize();
  // The largest client size (menu and status bar included) the screen's
  // free area holds with the window's frame.
  QSize NejvetsiKlient() const;
  // The client size of a normal window around a typing box of the given
  // size.
  QSize NormalniVelikost(QSize box) const;
  // Whether a normal window with this typing font and spacing fits in the
  // screen's free area, or at least grows no larger than it is.
  bool VejdeSe(const QFont& font, int charSpace);
  void ZapamatujNormalniMeze();
  // The client geometry of a window read to stand at `saved`, once its
  // frame is known.
  QRect MistoSRamem(QPoint saved, QMargins frame);
  // A framed window the frame placer has not put in its place yet.
  bool CekaNaUmisteni() const;
  void ZobrazHint(const QString& hint);

  // Start-up, the close question and saving (HOknoPMState.cpp).
  void FormCreate();
  void LoadingStep();
  void NactiOkno(const IniFile& ini);
  void ZkontrolujNastaveni(const IniFile& ini);
  bool SmiSkoncit(const std::function<bool()>& smiSePtat);
  void ZaznamenejZavreni();
  QRect NormalniMeze() const;
  void UlozStav(bool ukazatChybu);
  // The working state written into the settings as last read or saved.
  IniFile StavKUlozeni();
  // A point where the work can be resumed (a line ended, a text started,
  // the window left): the state is written once the events before it, the
  // key's drawing among them, are done.
  void PlanujUlozeni();
  void UlozBod();
  void FormDestroy();

  Psani drill_;
  std::unique_ptr<ZkusebniOpis> opis_;
  std::optional<KonecOpisu> posledniOpis_;
  std::optional<std::pair<UrovenOpisu, int>> opisPoStartu_;  // asked for before start-up ended
  bool vOtazceOpisu_ = false;
  QString iniSoubor_;  // the settings file saved to
  QString iniCteni_;   // the one read at start, until the first save
  // The settings as read at start and as written since: a save point needs
  // no read of the file, and writes it on the saver's thread.
  std::optional<IniFile> iniPamet_;
  SettingsSaver ukladac_;
  bool ukladatNastaveni_ = true;
  QStringList upozorneni_;  // what the learner is told once the window stands
  QFont fontPsani_;
  bool startHotov_ = false;
  bool prvniKresleni_ = false;
  bool vRozvrzeni_ = false;
  bool vDotazu_ = false;          // the close question is open
  bool zavreniPovoleno_ = false;  // a close was granted: IsMaximized is recorded
  bool konciRelace_ = false;      // the session ends: close without asking
  bool ulozeniPovoleno_ = false;  // the saved position has been presented: save points may write
  bool konecUlozen_ = false;      // ended by a signal: the file keeps what was saved then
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
  // The size the layout gives a normal window, and the last geometry the
  // window had in it: a window maximised by the window manager no longer
  // knows it.
  std::optional<QSize> chtenaVelikost_;
  std::optional<QRect> normalniMeze_;
  // The outer bounds read at start, until the window stands there: before,
  // its geometry is where it was put before it was framed (or maximised).
  std::optional<QRect> mezeZeStartu_;
  // Where the frame placer puts the client area, while it watches.
  std::optional<QRect> cilUmisteni_;

  QWidget* client_ = nullptr;
  TypingBox* box_ = nullptr;
  StatusPanel* panel_ = nullptr;
  StateField* typingState_ = nullptr;  // status bar: stopped or typing
  QLabel* hintPanel_ = nullptr;        // status bar: the long hint
  QTimer* timerSec_ = nullptr;
  QTimer* ulozeni_ = nullptr;  // the pending save point
  KeyboardGuide* keyboard_ = nullptr;
  HelpWindow* help_ = nullptr;
  TOpenDialogFile* openDialog_ = nullptr;
  QMenu* popup_ = nullptr;
  QMenu* menuPsani_ = nullptr;
  std::unique_ptr<Denik> denik_;
  ProgressWindow* pokrok_ = nullptr;
  UcastVeTride* trida_ = nullptr;
  OfflineMark* offline_ = nullptr;
  ClassWindow* tridaOkno_ = nullptr;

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
  QAction* actionOpis_ = nullptr;
  QAction* actionHelp_ = nullptr;
  QAction* actionAbout_ = nullptr;
  QAction* actionPokrok_ = nullptr;
  QAction* actionTrida_ = nullptr;
};

// The help document: the application's help file, else ZEKO.html beside
// the program.
QString HelpFilePath();
