#pragma once
#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/display/SpeedBar.h"
#include "ui/display/TypingBox.h"
#include "core/drill/Keystroke.h"
#include "core/drill/TypingState.h"

class TOpenDialogFile;
class KeyboardGuide;
class TFontDialog;
struct Nacteni;
struct StavPsani;
class IniFile;
class HelpWindow;

// A hint is "short | long": the tooltip shows the short part, the status
// bar the long one; a hint without a bar is both.
std::pair<QString, QString> SplitHint(const QString& hint);

// A read-only status field: it shows a value, takes the keyboard focus
// without a text cursor, and lets the main window judge the keys that reach
// it (input-method commits included). The value becomes the line edit's own
// text, so that text() and screen readers see it; while a keystroke is
// judged it is only painted, since the line edit lays its text out anew on
// every change and that would double the cost of a keystroke, and the
// window publishes it once a second and whenever typing stops.
class StatusEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit StatusEdit(QWidget* parent);
  void SetHighlighted(bool on);
  void SetTextIfChanged(const QString& text);
  // Hands a value painted during a keystroke to the line edit.
  void Publish();

  // While one exists, changed values are painted but not yet published.
  class KeystrokeScope {
   public:
    KeystrokeScope() { ++depth_; }
    ~KeystrokeScope() { --depth_; }
    KeystrokeScope(const KeystrokeScope&) = delete;
    KeystrokeScope& operator=(const KeystrokeScope&) = delete;
  };
  // Where the value is drawn, and in which font.
  QRect TextRect() const;
  QFont TextFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont FontFor(const QRect& room) const;
  static inline int depth_ = 0;
  QString shown_;
  bool pending_ = false;
  bool highlighted_ = false;
  bool paletteSet_ = false;
};

// The main window: the typing box over the status panel and the status bar.
// The typing fields (the expected line, the typed text, the carriage and the
// stop flag) are part of it; the counting and judging is the drill's.
class TFormHOknoPM : public QMainWindow, public RadekPsani {
  Q_OBJECT
 public:
  TFormHOknoPM();
  ~TFormHOknoPM() override;

  QString IniSoubor;
  QFont FontPsani;
  bool StartHotov = false;
  bool PrvniKresleni = false;
  int RozdilSirky = 1;
  int VychoziLeft = 0;
  int VychoziTop = 1;

  // Controls.
  QWidget* Client = nullptr;
  TypingBox* PaintBoxType = nullptr;
  QWidget* Panel1 = nullptr;
  StatusEdit* EditNapoveda = nullptr;
  StatusEdit* EditChybyRadek = nullptr;
  StatusEdit* EditChybyLekce = nullptr;
  StatusEdit* EditChybyFreq = nullptr;
  StatusEdit* EditCisloRadku = nullptr;
  StatusEdit* EditPocetRadku = nullptr;
  StatusEdit* EditDobaPsani = nullptr;
  StatusEdit* EditDobaDoKonce = nullptr;
  QPushButton* BitBtnPause = nullptr;
  QPushButton* BitBtnContinue = nullptr;
  QPushButton* ButtonShowSpeed = nullptr;
  QGroupBox* GroupBoxSpeed = nullptr;
  StatusEdit* EditRychlostMin = nullptr;
  StatusEdit* EditRychlostPrumer = nullptr;
  StatusEdit* EditRychlostMax = nullptr;
  StatusEdit* EditRychlostAbsPrumer = nullptr;
  SpeedBar* ProgressBarRychlostPrumer = nullptr;
  QLabel* LabelSpeed[9] = {};
  QPushButton* ButtonNoSpeed = nullptr;
  QLabel* StatusPanel0 = nullptr;  // the typing state
  QLabel* StatusPanel1 = nullptr;  // the long hint
  QTimer TimerSec;

  // Commands.
  QList<QAction*> ActionList1;
  QAction* ActionLekce = nullptr;
  QAction* ActionOpenFile = nullptr;
  QAction* ActionClose = nullptr;
  QAction* ActionPause = nullptr;
  QAction* ActionContinue = nullptr;
  QAction* ActionMenuPauseContinue = nullptr;
  QAction* ActionResetLekci = nullptr;
  QAction* ActionFont = nullptr;
  QAction* ActionOptions = nullptr;
  QMenu* MenuPsani = nullptr;
  QAction* ActionKlavesnice = nullptr;  // opens and closes the on-screen keyboard
  QAction* ActionProcvicit = nullptr;
  KeyboardGuide* Klavesnice = nullptr;
  QMenu* MenuProgram = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Napoveda11 = nullptr;
  QAction* MenuOaplikaci = nullptr;
  QMenu* PopupMenu1 = nullptr;
  HelpWindow* OknoNapovedy = nullptr;
  TOpenDialogFile* OpenDialogFile = nullptr;
  TFontDialog* FontDialog1 = nullptr;  // while the font command runs
  // The frame of the normal window: a maximized one may be drawn without
  // its borders.
  QMargins RamNormalni;

  // Start-up and layout.
  void FormCreate();
  void FormResize();
  void FormPaint();
  void PouzijFont(const QFont& font);
  void UpravRozvrzeni();
  bool JeMaximalizovano() const;
  void ZobrazTitulek();
  void NastavStupnici(int maximum);
  void ButtonShowSpeedClick();
  void ButtonNoSpeedClick();
  void ZobrazHint(const QString& hint);
  void NactiOkno(const IniFile& ini);
  void UlozOkno(IniFile& ini) const;

  // Closing and shutdown.
  void FormCloseQuery(bool& canClose);
  void FormDestroy();
  // The desktop session is ending: asks as a close does when the session
  // lets it, else closes without asking; saves the state either way unless
  // the learner refuses. Returns whether the session may end.
  bool KonecRelace(const std::function<bool()>& smiSePtat);

  // The typing drill on the screen.
  void FormKeyPress(char& key);
  void FormKeyDown(int& key);
  void ZobrazRadek(const std::string* text);
  void ZacniLekci();
  void ZobrazPocetChyb();
  void ZobrazRychlost();
  void SmazRychlost();
  void TimerSecTimer();
  // Hands every status value painted during keystrokes to its field.
  void PublishStatus();
  void PriDeaktivaci();
  // A typed Unicode character: judged by its Windows-1250 byte; one without
  // such a byte is a keystroke that cannot be right.
  void NapsanZnak(char32_t ch);
  void FormKeyPressBezKodu();
  // Draws, signals and shows what a judged printable key did.
  void UkazUhoz(int staryVozik, const ZnakVysledek& r);

  // Command handlers.
  void ActionPauseExecute();
  void ActionContinueExecute();
  void ActionMenuPauseContinueExecute();
  void ActionResetLekciExecute();
  void ActionLekceExecute();
  void ActionOpenFileExecute();
  void ActionCloseExecute();
  // Loads a practice text of the keys with the most errors.
  void ActionProcvicitExecute();
  void ActionOptionsExecute();
  void MenuOaplikaciClick();
  void Napoveda11Click();
  // The frame of every command that opens a modal window: typing stops
  // while the window is open and goes on afterwards if it was running and
  // `okno` returns true (nothing new was started).
  void ModalniPrikaz(const std::function<bool()>& okno);
  void ActionFontExecute();
  void FontDialog1Apply();
  void FontDialog1Show();
  // Opens the end-of-lesson report and acts on its answer.
  void KonecTextu();
  // Shows what a load reported; a loaded text is started. False when the
  // load failed and the text in progress stays.
  bool PouzijNacteni(const Nacteni& n);
  void UkazStavPsani(const StavPsani& s);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Placed {
    QWidget* w;
    QRect design;
  };
  void CreateControls();
  void CreateActions();
  void CreateKlavesnice();
  // Builds and loads the practice text; false when it was loaded.
  bool Procvicit();
  void ShortcutForWindow(const QKeySequence& key, QAction* a);
  QAction* NewAction(const QString& caption, const QString& hint, const QKeySequence& key,
                     void (TFormHOknoPM::*handler)());
  StatusEdit* NewEdit(QWidget* parent, QRect design, const QString& hint);
  QLabel* NewLabel(QWidget* parent, const QString& text, QPoint design, Qt::Alignment align = Qt::AlignLeft,
                   int editX = -1);
  void PlacePanel();
  // Lifts the fixed size a normal window has, for maximising.
  void AllowAnySize();
  void LoadingStep();
  void SetStatus0(const QString& text);
  void FocusEdit();
  void PoDialogu();
  bool JudgeKeyEvent(QObject* watched, QEvent* event);

  bool VRozvrzeni = false;
  bool VDotazu = false;          // the close question is open
  bool ZavreniPovoleno = false;  // a close was granted: IsMaximized is recorded
  bool KonciRelace = false;      // the session ends: close without asking
  bool UlozenoPriKonciRelace = false;
  void UlozStav(bool ukazatChybu);
  QRect NormalniMeze() const;
  // The normal bounds taken while the window is still on the screen, when
  // the close is granted: a hidden window no longer knows its frame.
  std::optional<QRect> MezePriZavreni;
  std::vector<Placed> placed_;
  struct LabelFit {
    QLabel* label;
    int designX;
    int editX;  // the design x of the edit the label stands before, -1 when none
  };
  std::vector<LabelFit> labels_;
};

extern TFormHOknoPM* FormHOknoPM;

// The help document: the application's help file, else ZEKO.html beside
// the program.
QString HelpFilePath();
