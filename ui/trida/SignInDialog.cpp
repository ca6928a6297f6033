/*
 * Builds the sign-in form and runs one sign-in at a time through the caller's `attempt_`.
 * `Prihlasit` checks the name, stores `udaje_`, locks the fields and hands `attempt_` a callback
 * guarded by a weak pointer to `pokus_`. `Dokonceno` unlocks the fields, then either accepts the
 * dialog or shows the reason. When the dialog finishes, `pokus_` is replaced, so any answer still
 * on its way finds its pointer expired and is ignored.
 */
#include "ui/trida/SignInDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SignInDialog::SignInDialog(QWidget* owner, const QString& server, Attempt attempt)
    : QDialog(owner), attempt_(std::move(attempt)), pokus_(std::make_shared<int>(0)) {
  setObjectName(QStringLiteral("Prihlaseni"));
  setWindowTitle(QStringLiteral("Kdo píše?"));
  auto* hlavni = new QVBoxLayout(this);

  auto* uvod = new QLabel(QStringLiteral("Přihlaste se jménem a heslem, které vám dal učitel. Výsledky se pak "
                                         "ukládají do třídy na serveru %1.")
                              .arg(server.toHtmlEscaped()));
  uvod->setWordWrap(true);
  hlavni->addWidget(uvod);

  auto* pole = new QFormLayout;
  jmeno_ = new QLineEdit;
  jmeno_->setObjectName(QStringLiteral("Jmeno"));
  heslo_ = new QLineEdit;
  heslo_->setObjectName(QStringLiteral("Heslo"));
  heslo_->setEchoMode(QLineEdit::Password);
  pole->addRow(QStringLiteral("&Jméno:"), jmeno_);
  pole->addRow(QStringLiteral("&Heslo:"), heslo_);
  hlavni->addLayout(pole);
  zapamatovat_ = new QCheckBox(QStringLiteral("&Zapamatovat heslo"));
  zapamatovat_->setObjectName(QStringLiteral("Zapamatovat"));
  zapamatovat_->setToolTip(
      QStringLiteral("Heslo se uloží do úložiště hesel pracovní plochy, nikdy do souboru "
                     "nastavení"));
  hlavni->addWidget(zapamatovat_);

  zprava_ = new QLabel;
  zprava_->setObjectName(QStringLiteral("Zprava"));
  zprava_->setWordWrap(true);
  // Plain text, so a reason from the server is shown literally and never as markup.
  zprava_->setTextFormat(Qt::PlainText);
  zprava_->hide();
  hlavni->addWidget(zprava_);
  poznamka_ = new QLabel;
  poznamka_->setObjectName(QStringLiteral("Poznamka"));
  poznamka_->setWordWrap(true);
  poznamka_->setTextFormat(Qt::PlainText);
  poznamka_->hide();
  hlavni->addWidget(poznamka_);

  auto* tlacitka = new QHBoxLayout;
  prihlasit_ = new QPushButton(QStringLiteral("&Přihlásit se"));
  prihlasit_->setObjectName(QStringLiteral("Prihlasit"));
  prihlasit_->setDefault(true);
  sam_ = new QPushButton(QStringLiteral("Pracovat &sám na tomto počítači"));
  sam_->setObjectName(QStringLiteral("PracovatSam"));
  // Without this, Enter could trigger working alone instead of the default sign-in button.
  sam_->setAutoDefault(false);
  tlacitka->addWidget(prihlasit_);
  tlacitka->addStretch(1);
  tlacitka->addWidget(sam_);
  hlavni->addLayout(tlacitka);

  connect(prihlasit_, &QPushButton::clicked, this, &SignInDialog::Prihlasit);
  // Working alone also leaves an attempt still running: its answer is not
  // waited for.
  connect(sam_, &QPushButton::clicked, this, &QDialog::reject);
  // A fresh token expires every weak pointer handed out before, and clearing `ceka_` lets a
  // reopened dialog start a new attempt.
  connect(this, &QDialog::finished, this, [this] {
    pokus_ = std::make_shared<int>(0);
    ceka_ = false;
  });
  setMinimumWidth(420);
}

void SignInDialog::Predvypln(const QString& jmeno, const QString& heslo) {
  jmeno_->setText(jmeno);
  heslo_->setText(heslo);
  // A prefilled password ticks the checkbox, and focus goes to the first field still to fill.
  zapamatovat_->setChecked(!heslo.isEmpty());
  (jmeno.isEmpty() ? jmeno_ : heslo_)->setFocus(Qt::OtherFocusReason);
}

void SignInDialog::UkazPoznamku(const QString& text) {
  poznamka_->setText(text);
  poznamka_->setVisible(!text.isEmpty());
}

void SignInDialog::Prihlasit() {
  // Blocks a second submission, for example Enter pressed while an attempt is pending.
  if (ceka_) return;
  const QString jmeno = jmeno_->text().trimmed();
  if (jmeno.isEmpty()) {
    UkazDuvod(QStringLiteral("Napište své jméno, jak vám ho dal učitel, nebo zvolte práci sám na tomto počítači."));
    jmeno_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Only the name is trimmed; the password is kept exactly as typed.
  udaje_ = {jmeno, heslo_->text(), zapamatovat_->isChecked()};
  UkazDuvod(QString());
  zprava_->setText(QStringLiteral("Přihlašuji se k serveru třídy…"));
  zprava_->show();
  // Must come before `attempt_`, which may answer synchronously: `Dokonceno` then runs inside this
  // call, and its `Zamkni(false)` must not be undone afterwards.
  Zamkni(true);
  const std::weak_ptr<int> tento = pokus_;
  attempt_(udaje_, [this, tento](const QString& duvod) {
    // The dialog closed, or the pupil chose to work alone meanwhile.
    if (tento.expired()) return;
    Dokonceno(duvod);
  });
}

void SignInDialog::Dokonceno(const QString& duvod) {
  Zamkni(false);
  if (duvod.isEmpty()) {
    duvod_.clear();
    accept();
    return;
  }
  duvod_ = duvod;
  UkazDuvod(duvod);
  // After a failure the password is selected, so retyping replaces it.
  heslo_->selectAll();
  heslo_->setFocus(Qt::OtherFocusReason);
}

void SignInDialog::UkazDuvod(const QString& text) {
  zprava_->setText(text);
  zprava_->setVisible(!text.isEmpty());
}

void SignInDialog::Zamkni(bool zamceno) {
  ceka_ = zamceno;
  jmeno_->setEnabled(!zamceno);
  heslo_->setEnabled(!zamceno);
  zapamatovat_->setEnabled(!zamceno);
  // `sam_` stays enabled, so the pupil can still choose to work alone while waiting.
  prihlasit_->setEnabled(!zamceno);
}
