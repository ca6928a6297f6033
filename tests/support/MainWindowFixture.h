#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/drill/ChybneZnaky.h"
#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "tests/support/ModalWatcher.h"
#include "ui/app/Application.h"
#include "ui/app/HOknoPM.h"
#include "ui/app/HelpWindow.h"
#include "ui/app/StatusPanel.h"
#include "ui/display/SpeedBar.h"
#include "ui/display/StateField.h"
#include "ui/display/StatusEdit.h"
#include "ui/display/TypingBox.h"
#include "ui/keyboard/KeyboardGuide.h"
#include "ui/lessons/ErrInst.h"

// A shown main window over the shipped lesson files, with every global it
// may change saved before and restored after, and helpers that type through
// key events and find controls by their object names.

// The design places of the typing box in the client area, and the client
// width beyond the box.
constexpr int kVychoziLeft = 0;
constexpr int kVychoziTop = 1;
constexpr int kRozdilSirky = 1;

inline std::string W(const char* utf8) { return cp1250::FromQString(QString::fromUtf8(utf8)); }

// A named child of `root`; a test fails when there is none.
template <class T = QWidget>
T* Find(const QObject* root, const QString& name) {
  T* found = root->findChild<T*>(name);
  EXPECT_NE(found, nullptr) << "no " << name.toStdString();
  return found;
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : savedTitle_(App() ? App()->Title : QString()) {}

  void SetUp() override {
    Prepare();
    Start();
  }
  // The shipped lesson files, and problems collected instead of shown.
  void Prepare() {
    SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
    SetProblemHook([this](bool chyba, const QString& t) { problems_.push_back({chyba, t}); });
  }
  void TearDown() override {
    // No modal helper outlives its test.
    modalWatchers_.clear();
    w_.reset();
    SetProblemHook(nullptr);
    SetProgramDirForTests(QString());
    OptionsRec = savedOptions_;
    AktLekce = savedLekce_;
    TypingStats = savedStats_;
    ChybyTextu = savedErrors_;
    ChybyPoslednihoTextu = savedFinished_;
    if (App()) App()->Title = savedTitle_;
  }

  // A start of the program: the lesson store is as a new process has it.
  // The window has read the options; the tests keep the drill quiet and
  // independent of focus.
  void Start() {
    AktLekce.Vymaz();
    AktLekce.Cislo = 0;
    AktLekce.UzivSoubor.clear();
    w_ = std::make_unique<TFormHOknoPM>();
    OptionsRec.ErrorBeep = false;
    OptionsRec.AutoStop = false;
    OptionsRec.IdleStop = false;  // the clock is the test's; a pause is not the learner's
    w_->show();
    QApplication::processEvents();
  }
  void Restart() {
    w_.reset();
    Start();
  }
  // The default font fills the 800-pixel test screen: a window that is to
  // grow, or to move and stay whole on the screen, starts from this one.
  void UseSmallFont() {
    QFont small(QStringLiteral("Liberation Mono"));
    small.setPointSize(8);
    w_->PouzijFont(small);
    QApplication::processEvents();
  }

  void OnNextModal(std::function<void(QWidget*)> action) {
    modalWatchers_.push_back(std::make_unique<ModalWatcher>(std::move(action)));
  }

  // Puts a text of our own into the store and presents it, stopped.
  void Present(std::vector<std::string> lines, int cisloAkt = 5) {
    AktLekce.Vymaz();
    AktLekce.UvodniRadek = W("Nadpis");
    AktLekce.Radky = std::move(lines);
    int total = 0;
    for (const auto& l : AktLekce.Radky) total += static_cast<int>(l.size()) + 1;
    AktLekce.UhozuVLekci = total;
    AktLekce.CisloAkt = cisloAkt;
    AktLekce.Cislo = cisloAkt > 0 ? cisloAkt : AktLekce.Cislo;
    NulujStatistiku(TypingStats, tick::Now());
    ChybyTextu.Vymaz();
    w_->ZacniLekci();
  }

  template <class T = QWidget>
  T* Find(const char* name) const {
    return ::Find<T>(w_.get(), QLatin1String(name));
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  StatusEdit* Field(const char* name) const { return Find<StatusEdit>(name); }
  const Psani& Drill() const { return w_->Engine(); }
  bool Stopped() const { return Drill().Stop(); }
  int Vozik() const { return Drill().Radek().Vozik; }
  std::string Line() const { return std::string(Drill().Radek().Predloha, Drill().Radek().DelkaPredlohy); }

  QWidget* Focus() const { return Field("EditCisloRadku"); }
  void Key(int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(Focus(), &press);
  }
  void Type(const QString& text) {
    for (QChar c : text) Key(Qt::Key_unknown, QString(c));
  }
  void Commit(const QString& text) {
    QInputMethodEvent ev;
    ev.setCommitString(text);
    QApplication::sendEvent(Focus(), &ev);
  }
  void Enter() { Key(Qt::Key_Return, QStringLiteral("\r")); }
  QString Status0() const { return Find<StateField>("StatusPanel0")->text(); }

  static TApplication* App() { return qobject_cast<TApplication*>(qApp); }

  std::unique_ptr<TFormHOknoPM> w_;
  std::vector<std::pair<bool, QString>> problems_;
  std::vector<std::unique_ptr<ModalWatcher>> modalWatchers_;
  tick::ManualClockScope clock_{100000};

 private:
  const TOptionsRec savedOptions_ = OptionsRec;
  const LEKCE savedLekce_ = AktLekce;
  const TTypingStats savedStats_ = TypingStats;
  const ChybneZnaky savedErrors_ = ChybyTextu;
  const ChybneZnaky savedFinished_ = ChybyPoslednihoTextu;
  const QString savedTitle_;
};
