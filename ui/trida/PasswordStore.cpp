/*
 * Implements PasswordStore on top of QtKeychain, under one fixed service name. Each call creates a
 * job, turns off the insecure plain-file fallback, sets the key and starts the job. Read and Write
 * report back through callbacks tied to guard_, so no answer arrives after the store is destroyed.
 * Duvod turns keychain error codes into Czech reasons. Forget reports nothing back.
 */
#include "ui/trida/PasswordStore.h"

#include <qt6keychain/keychain.h>

namespace {

// The keyring entry's service name.
QString Sluzba() { return QStringLiteral("Tastovka"); }

// Missing backends, denied access and any other error each map to a single Czech reason; only the
// last one adds the library's own error text.
QString Duvod(const QKeychain::Job& job) {
  switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
      return QStringLiteral("v tomto sezení není k dispozici úložiště hesel pracovní plochy (klíčenka)");
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied: return QStringLiteral("úložiště hesel pracovní plochy přístup odmítlo");
    default: return QStringLiteral("úložiště hesel pracovní plochy odpovědělo chybou (%1)").arg(job.errorString());
  }
}

// QtKeychain's jobs delete themselves once they have answered; an answer
// that comes after the store has gone reaches nobody. None of them may fall
// back to a plain file beside the settings: that is left off.
class Keyring : public PasswordStore {
 public:
  void Read(const QString& klic, ReadDone hotovo) override {
    auto* job = new QKeychain::ReadPasswordJob(Sluzba());
    job->setInsecureFallback(false);
    job->setKey(klic);
    // Because guard_ is the connection's context, destroying the Keyring drops the connection. A
    // finished signal that comes later then calls nothing. A missing entry is not a fault: it
    // gives no password and an empty problem.
    QObject::connect(job, &QKeychain::Job::finished, &guard_, [hotovo = std::move(hotovo)](QKeychain::Job* j) {
      if (j->error() == QKeychain::NoError)
        hotovo(static_cast<QKeychain::ReadPasswordJob*>(j)->textData(), QString());
      else if (j->error() == QKeychain::EntryNotFound)
        hotovo(std::nullopt, QString());
      else
        hotovo(std::nullopt, Duvod(*j));
    });
    job->start();
  }

  void Write(const QString& klic, const QString& heslo, WriteDone hotovo) override {
    auto* job = new QKeychain::WritePasswordJob(Sluzba());
    job->setInsecureFallback(false);
    job->setKey(klic);
    job->setTextData(heslo);
    QObject::connect(job, &QKeychain::Job::finished, &guard_, [hotovo = std::move(hotovo)](QKeychain::Job* j) {
      // An empty problem string means the password was kept.
      hotovo(j->error() == QKeychain::NoError ? QString() : Duvod(*j));
    });
    job->start();
  }

  void Forget(const QString& klic) override {
    auto* job = new QKeychain::DeletePasswordJob(Sluzba());
    job->setInsecureFallback(false);
    job->setKey(klic);
    // No callback is connected, so a failed deletion goes unreported.
    job->start();
  }

 private:
  // Exists only as the context object for the job connections.
  QObject guard_;
};

}  // namespace

std::unique_ptr<PasswordStore> DesktopKeyring() { return std::make_unique<Keyring>(); }

// Wraps a reason such as Duvod's into the full message telling the user the password was not kept
// and must be entered again next time.
QString ProcHesloNelzeUlozit(const QString& duvod) {
  return QStringLiteral("Heslo si nelze zapamatovat: %1. Heslo se nikam neuložilo, příště ho zadejte znovu.")
      .arg(duvod);
}
