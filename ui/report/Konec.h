#pragma once
#include <QDialog>
#include <QIcon>

#include "core/drill/DrillFlow.h"
#include "core/report/Hodnoceni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The end-of-lesson report: the statistics of the finished text, its grading
// and advice, and the choice to go on, repeat or quit. The caller acts on
// the result, one of OdpovedKonce.
class TFormKonec : public QDialog {
  Q_OBJECT
 public:
  // Shows the grading of a finished text.
  TFormKonec(QWidget* owner, const THodnoceni& hodnoceni);

  // Results of the dialog.
  static constexpr int mrCancel = static_cast<int>(OdpovedKonce::Zavreno);
  static constexpr int mrAbort = static_cast<int>(OdpovedKonce::Konec);
  static constexpr int mrRetry = static_cast<int>(OdpovedKonce::Opakovat);
  static constexpr int mrYes = static_cast<int>(OdpovedKonce::Dalsi);

  QGroupBox* GroupBox1 = nullptr;
  QLabel* LabelKDoba = nullptr;
  QLabel* LabelKDobaJednotka = nullptr;
  QLabel* LabelKChyby = nullptr;
  QLabel* LabelKFrekvence = nullptr;
  QLabel* LabelKFrekvenceJednotka = nullptr;
  QLabel* LabelKPocetUhozu = nullptr;
  QLabel* LabelKRychlost = nullptr;
  QLabel* LabelKRychlostJednotka = nullptr;
  QLabel* LabelKAbsRychlost = nullptr;
  QLabel* LabelKAbsRychlostJednotka = nullptr;
  QLineEdit* EditKDoba = nullptr;
  QLineEdit* EditKChyby = nullptr;
  QLineEdit* EditKFrekvence = nullptr;
  QLineEdit* EditKPocetUhozu = nullptr;
  QLineEdit* EditKRychlost = nullptr;
  QLineEdit* EditKAbsRychlost = nullptr;
  QLabel* Label1 = nullptr;
  QTextEdit* RichEditKonec = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* BitBtnKDalsi = nullptr;
  QPushButton* BitBtnKOpakovat = nullptr;
  QPushButton* BitBtn3 = nullptr;

  // Shows a grading result in the controls.
  void Zobraz(const THodnoceni& h);

  // The close box and Esc count as "repeat" for the caller.
  void reject() override;

 private:
  void VytvorOvladace();
};
