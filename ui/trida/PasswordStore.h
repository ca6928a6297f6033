#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Where a remembered sign-in password is kept: the desktop's own password
// store, never the settings file. Every call answers later, on this thread,
// through its callback; a store that cannot be used says why in Czech.
class PasswordStore {
 public:
  virtual ~PasswordStore() = default;
  // The password kept under `klic`, or nothing; `problem` is empty when the
  // store simply has none.
  using ReadDone = std::function<void(std::optional<QString> heslo, const QString& problem)>;
  virtual void Read(const QString& klic, ReadDone hotovo) = 0;
  // Keeps `heslo` under `klic`; `problem` is empty when it was kept.
  using WriteDone = std::function<void(const QString& problem)>;
  virtual void Write(const QString& klic, const QString& heslo, WriteDone hotovo) = 0;
  // Forgets what is kept under `klic`, if anything.
  virtual void Forget(const QString& klic) = 0;
};

// The desktop's keyring (the Secret Service or KWallet) through QtKeychain.
// Without one (a session without a keyring, Xvfb, offscreen) nothing is
// kept anywhere else.
std::unique_ptr<PasswordStore> DesktopKeyring();

// The Czech reason a store gives for not keeping a password.
QString ProcHesloNelzeUlozit(const QString& duvod);
