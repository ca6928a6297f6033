#pragma once
#include <QDialog>
#include <QStringList>

#include "core/exam/Opis.h"

class QComboBox;

// The choice of a copy test: its level, and one of the program's texts (at
// random or by title) or an own text file.
class ExamDialog : public QDialog {
  Q_OBJECT
 public:
  // `nazvy` are the titles of the program's texts, text 1 first.
  ExamDialog(QWidget* owner, const QStringList& nazvy);

  static constexpr int NahodnyText = 0;
  static constexpr int VlastniSoubor = -1;

  UrovenOpisu Uroven() const;
  // NahodnyText, the program's text 1..N, or VlastniSoubor.
  int Text() const;

  QComboBox* levelCombo = nullptr;
  QComboBox* textCombo = nullptr;
};
