#include <gtest/gtest.h>

#include "tests/support/OptionsRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/settings/Options.h"
#include "core/settings/OptionsDialogRules.h"
#include "ui/lessons/LekceForm.h"
#include "ui/settings/OptionsForm.h"

namespace {

class OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = OptionsRec; }
  void TearDown() override { OptionsRec = saved_; }
  TOptionsRec saved_;
};
}  // namespace

// Showing changes nothing; saving at once gives the record back.
TEST_F(OptionsDialogTest, SavingWithoutChangesKeepsTheRecord) {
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
  EXPECT_EQ(dialog.focusWidget(), dialog.CheckBoxErrorBeep);
  EXPECT_TRUE(dialog.EditCharSpace->isReadOnly());

  // Repetition stays off, yet its threshold is stored; the spins stop at
  // their ends.
  dialog.UpDownOpakuj->setValue(12);
  dialog.UpDownCharSpace->stepBy(20);
  dialog.RadioGroupSpeed->SetItemIndex(0);
  dialog.ComboBoxZvuk->setCurrentIndex(2);
  dialog.CheckBoxCaret->setChecked(false);
  dialog.CheckBoxPosunPriChybe->setChecked(true);
  dialog.CheckBoxNecinnost->setChecked(false);
  dialog.UpDownNecinnost->setValue(2);  // below the range: held at its end
  dialog.BitBtnOptionOK->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(OptionsRec.ErrIsRep, 0);
  EXPECT_EQ(OptionsRec.ErrRep, 12);
  EXPECT_EQ(OptionsRec.CharSpace, 15);
  EXPECT_EQ(OptionsRec.SpeedScale, 200);
  EXPECT_EQ(OptionsRec.Sound, 2);
  EXPECT_FALSE(OptionsRec.Caret);
  EXPECT_TRUE(OptionsRec.MoveOnError);
  EXPECT_FALSE(OptionsRec.IdleStop);
  EXPECT_EQ(OptionsRec.IdleSeconds, MinIdleSeconds);
  EXPECT_TRUE(OptionsRec.IsMaximized);  // not the dialog's
}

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
  dialog.Zvuk = [&](int s) { played.push_back(s); };
  dialog.show();
  EXPECT_FALSE(dialog.CheckBoxErrorBeep->isChecked());
  dialog.ComboBoxZvuk->setCurrentIndex(0);
  dialog.BitBtnText->click();
  dialog.ComboBoxZvuk->setCurrentIndex(5);
  dialog.BitBtnText->click();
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
            QStringLiteral("Automaticky zastav psaní (režim STOP) při přepnutí na jinou aplikaci"));
  EXPECT_EQ(dialog.BitBtnOptionOK->text(), QStringLiteral("&Uložit a zavřít"));
  EXPECT_EQ(dialog.BitBtn2->text(), QStringLiteral("&Storno"));
  EXPECT_TRUE(dialog.BitBtnOptionOK->isDefault());
  dialog.show();
  EXPECT_GE(dialog.width(), 446);
  EXPECT_GE(dialog.height(), 331);
  // Nothing is cut off: every check box has the room its text needs.
  for (QCheckBox* c : dialog.findChildren<QCheckBox*>())
    EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
}
