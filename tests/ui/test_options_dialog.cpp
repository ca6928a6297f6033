/*
 * Tests the options dialog TFormOptions against the shared OptionsRec: showing the dialog fills
 * its controls from the record, OK writes the controls back, and Storno leaves the record as it
 * was. The fixture copies OptionsRec before each test and puts it back afterwards, so tests may
 * overwrite it freely. Beyond the round trip, the tests check the dialog's texts and size, the
 * Test sound button, digits typed into the number fields, Tab order through the round option
 * groups, and the Alt letters.
 */
#include <gtest/gtest.h>

#include "tests/support/OptionsRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>
#include <variant>
#include <vector>

#include "core/settings/Options.h"
#include "core/settings/OptionsDialogRules.h"
#include "ui/lessons/LekceForm.h"
#include "ui/settings/OptionsForm.h"

namespace {

// OptionsRec is shared by every test, so without this save and restore one test's settings would
// carry into the next.
class OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = OptionsRec; }
  void TearDown() override { OptionsRec = saved_; }
  TOptionsRec saved_;
};
}  // namespace

// Showing changes nothing; saving at once gives the record back.
TEST_F(OptionsDialogTest, SavingWithoutChangesKeepsTheRecord) {
  // With SpeedScale 200 the speed group shows item 0 and with 600 item 2, so the loop shows that
  // more than one group position survives a show-and-save round trip unchanged.
  for (int scale : {200, 400, 600}) {
    OptionsRec.SpeedScale = scale;
    OptionsRec.ErrRep = 7;
    OptionsRec.CharSpace = 3;
    const TOptionsRec before = OptionsRec;
    TFormOptions dialog(nullptr);
    dialog.show();
    EXPECT_EQ(OptionsRec, before);
    dialog.BitBtnOptionOK->click();
    EXPECT_EQ(OptionsRec, before) << scale;
  }
}

TEST_F(OptionsDialogTest, ControlsShowTheRecordAndStoreWhatTheLearnerSet) {
  OptionsRec = Record(3, 150, 0, 600, 4, 1, true);
  TFormOptions dialog(nullptr);
  dialog.show();  // FormShow runs when the dialog is shown
  EXPECT_EQ(dialog.EditCharSpace->text(), QStringLiteral("3"));
  EXPECT_EQ(dialog.EditOpakuj->text(), QStringLiteral("99"));
  EXPECT_FALSE(dialog.CheckBoxOpakuj->isChecked());
  EXPECT_EQ(dialog.RadioGroupSpeed->ItemIndex(), 2);
  EXPECT_EQ(dialog.RadioGroupCloseQuery->ItemIndex(), 1);
  EXPECT_EQ(dialog.ComboBoxZvuk->currentIndex(), 4);
  EXPECT_TRUE(dialog.CheckBoxNecinnost->isChecked());
  EXPECT_EQ(dialog.UpDownNecinnost->value(), 45);
  // Once shown, the dialog puts the focus on the error-beep check box rather than on its first
  // control.
  EXPECT_EQ(dialog.focusWidget(), dialog.CheckBoxErrorBeep);

  // Repetition stays off, yet its threshold is stored; the spins stop at
  // their ends.
  dialog.UpDownOpakuj->setValue(12);
  // Stepping 20 up from 3 would give 23; the spin stops at its top, and 15 is what reaches
  // CharSpace below.
  dialog.UpDownCharSpace->stepBy(20);
  dialog.RadioGroupSpeed->SetItemIndex(0);
  dialog.ComboBoxZvuk->setCurrentIndex(2);
  dialog.CheckBoxCaret->setChecked(false);
  dialog.CheckBoxPosunPriChybe->setChecked(true);
  dialog.CheckBoxNecinnost->setChecked(false);
  dialog.UpDownNecinnost->setValue(2);  // below the range: held at its end
  dialog.BitBtnOptionOK->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The repetition check box stays off, so ErrIsRep is 0, yet the 12 set in its spin is still
  // stored in ErrRep.
  EXPECT_EQ(OptionsRec.ErrIsRep, 0);
  EXPECT_EQ(OptionsRec.ErrRep, 12);
  EXPECT_EQ(OptionsRec.CharSpace, 15);
  // Item 0 of the speed group stands for SpeedScale 200.
  EXPECT_EQ(OptionsRec.SpeedScale, 200);
  EXPECT_EQ(OptionsRec.Sound, 2);
  EXPECT_FALSE(OptionsRec.Caret);
  EXPECT_TRUE(OptionsRec.MoveOnError);
  EXPECT_FALSE(OptionsRec.IdleStop);
  // The 2 set below the range is held at MinIdleSeconds and is stored even though the idle stop
  // itself was switched off.
  EXPECT_EQ(OptionsRec.IdleSeconds, MinIdleSeconds);
  EXPECT_TRUE(OptionsRec.IsMaximized);  // not the dialog's
}

// Two controls are changed before Storno, and the whole record is compared, so no field may be
// written on cancel.
TEST_F(OptionsDialogTest, CancelKeepsTheRecord) {
  OptionsRec = Record(2, 5, 1, 400, 1, 0, true);
  const TOptionsRec before = OptionsRec;
  TFormOptions dialog(nullptr);
  dialog.show();
  dialog.UpDownCharSpace->setValue(9);
  dialog.CheckBoxSpeed->setChecked(false);
  dialog.BitBtn2->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(OptionsRec, before);
}

// "&Test" sounds the chosen signal whether or not the error sound is on,
// and leaves the record alone.
TEST_F(OptionsDialogTest, TestButtonPlaysTheChosenSignalEvenWithTheBeepOff) {
  OptionsRec.ErrorBeep = false;
  OptionsRec.Sound = 3;
  const TOptionsRec before = OptionsRec;
  TFormOptions dialog(nullptr);
  std::vector<int> played;
  // The sound call is swapped for a recorder before the dialog is shown, so each click of the Test
  // button appends the combo's current index instead of playing it.
  dialog.Zvuk = [&](int s) { played.push_back(s); };
  dialog.show();
  EXPECT_FALSE(dialog.CheckBoxErrorBeep->isChecked());
  dialog.ComboBoxZvuk->setCurrentIndex(0);
  dialog.BitBtnText->click();
  dialog.ComboBoxZvuk->setCurrentIndex(5);
  dialog.BitBtnText->click();
  // The played indices follow the combo's current choice, not the stored Sound 3, and they are
  // played with ErrorBeep off.
  EXPECT_EQ(played, (std::vector<int>{0, 5}));
  EXPECT_EQ(OptionsRec, before);
}

TEST_F(OptionsDialogTest, TextsOfTheDialog) {
  TFormOptions dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nastavení parametrů programu"));
  QStringList zvuky;
  for (int i = 0; i < dialog.ComboBoxZvuk->count(); ++i) zvuky << dialog.ComboBoxZvuk->itemText(i);
  EXPECT_EQ(zvuky, ZvukyChyby());
  EXPECT_EQ(dialog.CheckBoxAutoStop->text(),
            QStringLiteral("&Automaticky zastavit psaní (režim STOP) při přepnutí na jinou aplikaci"));
  EXPECT_EQ(dialog.BitBtnOptionOK->text(), QStringLiteral("&Uložit a zavřít"));
  EXPECT_EQ(dialog.BitBtn2->text(), QStringLiteral("&Storno"));
  EXPECT_TRUE(dialog.BitBtnOptionOK->isDefault());
  dialog.show();
  // These are checked only after show(), once the layout has given the dialog its size.
  EXPECT_GE(dialog.width(), 446);
  EXPECT_GE(dialog.height(), 331);
  // Nothing is cut off: every check box has the room its text needs.
  for (QCheckBox* c : dialog.findChildren<QCheckBox*>())
    EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
}

// The number fields take typed digits, Backspace and Delete, and keep to
// their range while the learner types.
TEST_F(OptionsDialogTest, NumberFieldsTakeTypedDigits) {
  // A key list mixes single keys with strings of digits; the variant holds either, and the loop
  // below sends each in turn.
  struct Case {
    const char* name;
    int start;
    std::vector<std::variant<Qt::Key, const char*>> keys;
    int expected;
  } cases[] = {
      {"Backspace then digits", 3, {Qt::Key_End, Qt::Key_Backspace, "12"}, 12},
      {"Delete at the start", 12, {Qt::Key_Home, Qt::Key_Delete}, 2},
      {"a digit past the range is refused", 1, {Qt::Key_End, "9"}, 1},
      {"digits after the old value", 1, {Qt::Key_End, "4"}, 14},
  };
  // Each case starts a fresh dialog from its own CharSpace. With the top of 15: 12, then Home and
  // Delete, leaves 2; 1 followed by '9' would be 19 and is refused, leaving 1; 1 followed by '4'
  // gives 14.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionsRec.CharSpace = c.start;
    TFormOptions dialog(nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.UpDownCharSpace->setFocus();
    for (const auto& k : c.keys) {
      // get_if picks out the single keys; anything else is a string typed character by character.
      if (const Qt::Key* key = std::get_if<Qt::Key>(&k))
        QTest::keyClick(dialog.EditCharSpace, *key);
      else
        QTest::keyClicks(dialog.EditCharSpace, QString::fromLatin1(std::get<const char*>(k)));
    }
    dialog.BitBtnOptionOK->click();
    EXPECT_EQ(OptionsRec.CharSpace, c.expected);
  }
}

// Tab enters a group of round options at the checked one, so that Space
// there changes nothing; every check box, group and button has an Alt letter
// of its own, and a group's letter leads to its checked option.
TEST_F(OptionsDialogTest, KeyboardReachesTheCheckedOptionAndEveryControlHasALetter) {
  // Both groups then have item 2 checked, so landing on Item(2) shows that Tab enters a group at
  // its checked option rather than at its first.
  OptionsRec.SpeedScale = 600;
  OptionsRec.CloseQuery = 2;
  TFormOptions dialog(nullptr);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  dialog.CheckBoxSpeed->setFocus();
  QTest::keyClick(dialog.CheckBoxSpeed, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), dialog.RadioGroupSpeed->Item(2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), dialog.RadioGroupCloseQuery->Item(2));
  // Space on the option that is already checked keeps index 2.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(dialog.RadioGroupCloseQuery->ItemIndex(), 2);
  // Back with Shift+Tab lands on the checked one, too.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.RadioGroupSpeed->Item(2));

  // Each Alt letter is kept in lower case; insert's second member is false for a letter already
  // used, which fails the test.
  std::set<QChar> letters;
  QStringList texts;
  // Radio buttons are left out, since a group's own letter leads to its checked option.
  for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
    if (!qobject_cast<QRadioButton*>(b)) texts << b->text();
  for (QGroupBox* g : dialog.findChildren<QGroupBox*>()) texts << g->title();
  // Only labels with a buddy are counted, because only those move the focus.
  for (QLabel* l : dialog.findChildren<QLabel*>())
    if (l->buddy()) texts << l->text();
  for (const QString& t : texts) {
    // A text with no '&' fails at once; the letter checked is the one right after the first '&'.
    const qsizetype amp = t.indexOf(QLatin1Char('&'));
    ASSERT_GE(amp, 0) << t.toStdString();
    EXPECT_TRUE(letters.insert(t.at(amp + 1).toLower()).second) << t.toStdString();
  }

  // Alt+D must reach the close-query group and land on its checked Item(2), not its first; Alt+M
  // must land on the character-space spin.
  dialog.CheckBoxCaret->setFocus();
  QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.RadioGroupCloseQuery->Item(2));
  QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
  EXPECT_TRUE(dialog.UpDownCharSpace->hasFocus());
}
