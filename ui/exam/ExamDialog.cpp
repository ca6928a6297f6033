/*
 * Builds the copy-test choice as two combo boxes whose item data, not their text, is what Uroven
 * and Text return, with a rules label and OK/Cancel buttons tied to accept and reject. The level
 * items carry each UrovenOpisu as an int. The text items carry NahodnyText, the 1-based number of
 * a listed title, or VlastniSoubor.
 */
#include "ui/exam/ExamDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ExamDialog::ExamDialog(QWidget* owner, const QStringList& nazvy) : QDialog(owner) {
  setObjectName(QStringLiteral("ExamDialog"));
  setWindowTitle(QStringLiteral("Zkušební opis"));

  levelCombo = new QComboBox(this);
  levelCombo->setObjectName(QStringLiteral("levelCombo"));
  // A level name already holding a parenthesis is used as is; any other gets " (N minut)"
  // appended, with N from MinutyUrovne.
  for (UrovenOpisu u : VsechnyUrovne) {
    // The practice levels name their minutes already.
    const QString nazev = NazevUrovne(u);
    levelCombo->addItem(
        nazev.contains(QLatin1Char('(')) ? nazev : QStringLiteral("%1 (%2 minut)").arg(nazev).arg(MinutyUrovne(u)),
        static_cast<int>(u));
  }

  textCombo = new QComboBox(this);
  textCombo->setObjectName(QStringLiteral("textCombo"));
  textCombo->addItem(QStringLiteral("Náhodný text"), NahodnyText);
  // Numbering from 1 makes the item data match the text number, leaving 0 for the random text and
  // -1 for an own file.
  for (int i = 0; i < nazvy.size(); ++i)
    textCombo->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(nazvy.at(i)), i + 1);
  textCombo->addItem(QStringLiteral("Vlastní soubor…"), VlastniSoubor);

  // The penalty shown comes from PenalizaceChyby, so the rules follow the scoring constant.
  auto* pravidla =
      new QLabel(QStringLiteral("Opisujte text po dobu zkoušky. Časomíra se spustí prvním úhozem po F9 a psaní "
                                "nelze přerušit. Za každou chybu se odečte %1 úhozů.")
                     .arg(PenalizaceChyby),
                 this);
  pravidla->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Ú&roveň:"), levelCombo);
  form->addRow(QStringLiteral("&Text:"), textCombo);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Připravit opis"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(pravidla);
  layout->addWidget(buttons);
}

// The data is the int stored for the level at construction, cast back to the enum.
UrovenOpisu ExamDialog::Uroven() const { return static_cast<UrovenOpisu>(levelCombo->currentData().toInt()); }

int ExamDialog::Text() const { return textCombo->currentData().toInt(); }
