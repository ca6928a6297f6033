#pragma once
#include <QDialog>
#include <QSpinBox>
#include <functional>

#include "core/settings/OptionsDialogRules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

// A number field with spin buttons: typed digits, the arrows and the arrow
// keys change it, always within the range.
class SpinField : public QSpinBox {
  Q_OBJECT
 public:
  SpinField(int maximum, QWidget* parent);
  QLineEdit* Edit() const { return lineEdit(); }
};

// The options dialog: shows OptionsRec when it opens and stores the controls
// back into it when the learner saves; "&Test" plays the chosen error signal.
class TFormOptions : public QDialog {
  Q_OBJECT
 public:
  explicit TFormOptions(QWidget* owner);
  ~TFormOptions() override;

  SpinField* UpDownCharSpace = nullptr;
  QLineEdit* EditCharSpace = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* CheckBoxCaret = nullptr;
  QCheckBox* CheckBoxErrorBeep = nullptr;
  QComboBox* ComboBoxZvuk = nullptr;
  QPushButton* BitBtnText = nullptr;
  QCheckBox* CheckBoxOpakuj = nullptr;
  SpinField* UpDownOpakuj = nullptr;
  QLineEdit* EditOpakuj = nullptr;
  QCheckBox* CheckBoxPosunPriChybe = nullptr;
  QCheckBox* CheckBoxAutoStop = nullptr;
  QCheckBox* CheckBoxNecinnost = nullptr;  // a pause without a key stops typing
  SpinField* UpDownNecinnost = nullptr;    // its length in seconds
  QCheckBox* CheckBoxSpeed = nullptr;
  TRadioGroup* RadioGroupSpeed = nullptr;
  TRadioGroup* RadioGroupCloseQuery = nullptr;
  QPushButton* BitBtnOptionOK = nullptr;
  QPushButton* BitBtn2 = nullptr;

  // What "&Test" plays; the error signal unless a test puts its own here.
  std::function<void(int sound)> Zvuk;
  // Whether the main window still fits on the screen with this spacing;
  // when it would not, the dialog says so. Unset, nothing is said.
  std::function<bool(int charSpace)> VejdeSeMezera;
  QLabel* LabelNevejdeSe = nullptr;

  void FormShow();
  void BitBtnOptionOKClick();
  void BitBtnTextClick();
  void OverMezeru();

  OptionsDialogValues Values() const;
  void SetValues(const OptionsDialogValues& v);

 protected:
  void showEvent(QShowEvent* event) override;
};

// The options dialog while it exists.
extern TFormOptions* FormOptions;
