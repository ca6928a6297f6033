/*
 * Drives the main window through MainWindowTest with the on-screen keyboard switched on, and
 * checks which keys the keyboard window lights while a text is typed. Present sets the layout
 * variant on AktLekce, has the fixture load the lines and triggers ActionContinue. Input then
 * reaches the focus widget as key events, input-method commits or the fixture's Type, and Lit
 * reads the look of one key back from the window. SetUp clears both global error tallies, and the
 * last two tests build on that when they check the practice command.
 */
#include "ui/keyboard/KeyboardGuide.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "core/drill/ChybneZnaky.h"
#include "core/lessons/Lekce.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"
#include "core/settings/SettingsLocation.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/app/HOknoPM.h"
#include "ui/keyboard/KeyboardWindow.h"
#include "ui/lessons/ErrInst.h"

namespace {

// The main window with the on-screen keyboard open on a short text.
class KeyboardGuideTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Off, so a wrong key leaves the carriage where it is: the first test relies on this when it
    // types x, and the practice test relies on it to charge both wrong j's to f.
    OptionsRec.MoveOnError = false;
    Action("ActionKlavesnice")->setChecked(true);
    // Taken after the action is checked; the guide is looked up as a child of the main window.
    kb_ = w_->findChild<KeyboardGuide*>()->Window();
    // ChybyTextu and ChybyPoslednihoTextu outlive a single test, so each test clears them; the
    // counts asserted later then come only from what that test types.
    ChybyTextu.Vymaz();
    ChybyPoslednihoTextu.Vymaz();
  }
  void TearDown() override {
    Action("ActionKlavesnice")->setChecked(false);
    MainWindowTest::TearDown();
  }

  // The variant is set before the text is presented. The 12 is what AktLekce.CisloAkt holds
  // afterwards, and the practice tests compare against it.
  void Present(std::vector<std::string> lines, bool qwertz = true) {
    AktLekce.QWERTZ = qwertz;
    MainWindowTest::Present(std::move(lines), 12);
    Action("ActionContinue")->trigger();
  }
  // Takes a temporary so that callers can build the event inline; it is delivered to the focus
  // widget, as a real keystroke would be.
  void Send(QEvent&& e) { QApplication::sendEvent(Focus(), &e); }
  void Type(const char* utf8) { MainWindowTest::Type(QString::fromUtf8(utf8)); }
  // The release of the Shift+dead caron press that the guide asked for; after it, the guide moves
  // from the dead key to the base letter.
  void DeadCaronReleased() { Send(QKeyEvent(QEvent::KeyRelease, Qt::Key_Dead_Caron, Qt::ShiftModifier)); }
  bool Lit(KeyId k) const { return kb_->KeyLook(k) == KeyboardWindow::Look::Next; }
  // An alias of the fixture's problems_; the second member of each entry is the message text.
  const std::vector<std::pair<bool, QString>>& messages_ = problems_;

  KeyboardWindow* kb_ = nullptr;
};

// Trace over "čAď" and "z": č lights C4 alone, and A lights A with the right Shift. ď is two
// steps, first the dead key with the left Shift and, once that is released, D. The finished line
// lights Enter, and Backspace takes the guide back to the first step of ď.
TEST_F(KeyboardGuideTest, FollowsKeysDeadKeysBackspaceAndLines) {
  ASSERT_TRUE(kb_ && kb_->isVisible());
  Present({W("čAď"), W("z")});
  EXPECT_TRUE(Lit(KeyId::C4));
  Type("x");  // wrong: the carriage stays, so does the key
  EXPECT_TRUE(Lit(KeyId::C4));
  Type("č");
  EXPECT_TRUE(Lit(KeyId::A));
  EXPECT_TRUE(Lit(KeyId::RightShift));
  Type("A");
  EXPECT_TRUE(Lit(KeyId::DeadAccent));
  EXPECT_TRUE(Lit(KeyId::LeftShift));
  DeadCaronReleased();
  EXPECT_TRUE(Lit(KeyId::D));
  EXPECT_FALSE(Lit(KeyId::DeadAccent));
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("ď"));
  // A composed character delivered by an input method counts as the typed ď and finishes the line.
  Send(std::move(commit));
  EXPECT_TRUE(Lit(KeyId::Enter));
  Send(QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")));
  EXPECT_TRUE(Lit(KeyId::DeadAccent));
  Type("ď");
  Send(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
  // Return moves the lesson to its second line, where z comes next.
  EXPECT_EQ(2, AktLekce.CisloRadku);
  EXPECT_TRUE(Lit(KeyId::Z));  // QWERTZ: z on the top row
}

TEST_F(KeyboardGuideTest, TakesTheVariantOfTheText) {
  // QWERTY is passed for this text, and the window must switch to it as well.
  Present({W("z")}, false);
  EXPECT_FALSE(kb_->Qwertz());
  EXPECT_TRUE(Lit(KeyId::Y));  // QWERTY: z bottom left
}

TEST_F(KeyboardGuideTest, ClosingTheWindowUnchecksTheCommand) {
  // Closing the window unchecks ActionKlavesnice, and triggering the action shows the window
  // again.
  kb_->close();
  EXPECT_FALSE(Find<QAction>("ActionKlavesnice")->isChecked());
  EXPECT_FALSE(kb_->isVisible());
  Find<QAction>("ActionKlavesnice")->trigger();
  EXPECT_TRUE(kb_->isVisible());
}

TEST_F(KeyboardGuideTest, PracticeWithoutErrorsSaysSoAndChangesNothing) {
  Present({W("jak")});
  Find<QAction>("ActionProcvicit")->trigger();
  ASSERT_EQ(1u, messages_.size());
  EXPECT_EQ(QStringLiteral("Zatím nemáte žádné chyby, není co procvičovat."), messages_[0].second);
  EXPECT_EQ(12, AktLekce.CisloAkt);
  EXPECT_FALSE(Stopped());  // typing went on
}

TEST_F(KeyboardGuideTest, PracticeLoadsLikeAnOwnText) {
  Present({W("fff jjj")});
  Type("j");
  Type("j");
  // With the carriage waiting on the first f, each wrong j is charged to f.
  ASSERT_EQ(2, ChybyTextu.Pocet('f'));
  AktLekce.NapsanaLekce = 12;  // the lessons before were typed
  Find<QAction>("ActionProcvicit")->trigger();
  EXPECT_TRUE(messages_.empty());
  // After practice the text is loaded as an own text (CisloAkt -1) and stops until F9. The errors
  // move from ChybyTextu to ChybyPoslednihoTextu.
  EXPECT_EQ(-1, AktLekce.CisloAkt);
  EXPECT_EQ(W("Procvičení: f"), AktLekce.UvodniRadek);
  EXPECT_EQ(15u, AktLekce.Radky.size());
  // Saved beside the settings file.
  EXPECT_EQ(QFileInfo(SettingsPath()).absolutePath() + QStringLiteral("/Procviceni.txt"), AktLekce.AktSoubor);
  EXPECT_TRUE(Stopped());  // a new text waits for F9
  // The errors it was built from stay for the next practice.
  EXPECT_TRUE(ChybyTextu.Prazdne());
  EXPECT_EQ(2, ChybyPoslednihoTextu.Pocet('f'));
}

}  // namespace
