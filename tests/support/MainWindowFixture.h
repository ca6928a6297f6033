#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/app/Application.h"
#include "ui/app/HOknoPM.h"
#include "core/drill/ChybneZnaky.h"
#include "ui/lessons/ErrInst.h"
#include "core/lessons/Lekce.h"
#include "ui/lessons/LekceForm.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"
#include "ui/report/Konec.h"
#include "core/settings/Options.h"

// A shown main window over the shipped lesson files, with the globals it
// changes saved and restored, and helpers that type through key events.

inline std::string W(const char* utf8) { return cp1250::FromQString(QString::fromUtf8(utf8)); }

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedOptions_ = OptionsRec;
    savedLekce_ = AktLekce;
    savedStats_ = TypingStats;
    savedErrors_ = ChybyTextu;
    savedFinished_ = ChybyPoslednihoTextu;
    SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
    SetProblemHook([this](bool chyba, const QString& t) { problems_.push_back({chyba, t}); });
    AktLekce.Vymaz();
    AktLekce.Cislo = 0;
    w_ = std::make_unique<TFormHOknoPM>();
    // The window has read the options (no settings file here: the
    // defaults); the tests keep the drill quiet and independent of focus.
    EXPECT_FALSE(OptionsRec.MoveOnError);
    OptionsRec.ErrorBeep = false;
    OptionsRec.AutoStop = false;
    w_->show();
    QApplication::processEvents();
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
  }

  // Runs `action` on the next modal dialog that opens (found by polling the
  // event loop), so that a command that shows one does not block the test.
  void OnNextModal(std::function<void(QWidget*)> action) {
    auto timer = std::make_unique<QTimer>();
    QTimer* t = timer.get();
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, action] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        t->stop();
        action(m);
      }
    });
    t->start();
    modalWatchers_.push_back(std::move(timer));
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
    NulujStatistiku();
    w_->ZacniLekci();
  }

  QWidget* Focus() { return w_->EditCisloRadku; }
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
  QString Status0() const { return w_->StatusPanel0->text(); }

  std::unique_ptr<TFormHOknoPM> w_;
  std::vector<std::pair<bool, QString>> problems_;
  TOptionsRec savedOptions_;
  LEKCE savedLekce_;
  TTypingStats savedStats_{};
  ChybneZnaky savedErrors_;
  ChybneZnaky savedFinished_;
  std::vector<std::unique_ptr<QTimer>> modalWatchers_;
  tick::ManualClockScope clock_{100000};
};
