#pragma once
#include <QDialog>
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QPushButton;
class QRadioButton;

// A captioned group of radio buttons laid out in columns, filled from top to
// bottom; at most one item is selected.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

  // The selected item, -1 when none is.
  int ItemIndex() const;
  // Selects item i; an index outside the items clears the selection.
  void SetItemIndex(int i);
  int Count() const;
  QRadioButton* Item(int i) const;

 private:
  // Only the checked item (the first while none is) takes the Tab key.
  void TabToChecked();

  QButtonGroup* Skupina;
  std::vector<QRadioButton*> Polozky;
};

// The lesson choice: the built-in lessons and the keyboard variant. The caller
// presets both groups, shows the dialog modally and reads the groups back
// when it was closed with QDialog::Accepted.
class TFormLekce : public QDialog {
  Q_OBJECT
 public:
  explicit TFormLekce(QWidget* owner);

  TRadioGroup* RadioGroupCisloLekce = nullptr;
  TRadioGroup* RadioGroupQWERTYZ = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The item of RadioGroupCisloLekce to preselect for the lesson number loaded
// now: its own item for a built-in lesson, else the first lesson.
int PredvolbaLekce(int cislo);
