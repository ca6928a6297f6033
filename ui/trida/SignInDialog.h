#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the pupil typed into the sign-in dialog.
struct Prihlaseni {
  QString jmeno;
  QString heslo;
  bool zapamatovat = false;
};

// "Kdo píše?": the pupil signs in to the class's server with their own name
// and password, or works alone on this computer. The sign-in itself is the
// caller's: the dialog stays responsive while it runs and shows its reason
// when it fails. Accepted when signed in, rejected when working alone.
class SignInDialog : public QDialog {
  Q_OBJECT
 public:
  // Tries a sign-in and calls `hotovo` once, now or later on this thread:
  // with an empty reason when it went well, else with the reason in Czech.
  using Attempt = std::function<void(const Prihlaseni&, std::function<void(const QString& duvod)> hotovo)>;

  SignInDialog(QWidget* owner, const QString& server, Attempt attempt);

  // A name and a password remembered from before.
  void Predvypln(const QString& jmeno, const QString& heslo);
  // A notice under the fields (the remembered password could not be read).
  void UkazPoznamku(const QString& text);

  // What the pupil signed in with; valid once accepted.
  const Prihlaseni& Udaje() const { return udaje_; }
  // The reason of the last failed sign-in, empty when none failed.
  const QString& Duvod() const { return duvod_; }
  bool Ceka() const { return ceka_; }

 private:
  void Prihlasit();
  void Dokonceno(const QString& duvod);
  void UkazDuvod(const QString& text);
  void Zamkni(bool zamceno);

  Attempt attempt_;
  Prihlaseni udaje_;
  QString duvod_;
  bool ceka_ = false;
  // Tells an answer that comes after the dialog has closed, or after a
  // newer attempt, that nobody waits for it.
  std::shared_ptr<int> pokus_;
  QLineEdit* jmeno_ = nullptr;
  QLineEdit* heslo_ = nullptr;
  QCheckBox* zapamatovat_ = nullptr;
  QLabel* zprava_ = nullptr;
  QLabel* poznamka_ = nullptr;
  QPushButton* prihlasit_ = nullptr;
  QPushButton* sam_ = nullptr;
};
