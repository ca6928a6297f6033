#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/trida/NastaveniTridy.h"
#include "core/trida/PoziceTridy.h"

class PasswordStore;
class QThread;
class SpojeniTridy;
class SynchronizaceTridy;
struct Prihlaseni;

// This program's part in a class on a server: the sign-in, the password
// remembered in the desktop's keyring, the sync of the journal in the
// background and, for a teacher, the connection the overview reads. Nothing
// of it waits for the network on the caller's thread but the teacher's
// connection, opened once the server has just answered.
class UcastVeTride : public QObject {
  Q_OBJECT
 public:
  // `denik` is the local journal the sync sends from.
  UcastVeTride(NastaveniTridy nastaveni, QString denik, std::unique_ptr<PasswordStore> hesla,
               QObject* parent = nullptr);
  // Waits for a sign-in still being checked and for the sync's round under
  // way.
  ~UcastVeTride() override;

  const NastaveniTridy& Nastaveni() const { return nastaveni_; }

  // Checks the name and password on a thread of its own and calls `hotovo`
  // on this one: an empty reason when signed in, else the reason in Czech.
  // Signed in, the sync starts and a round is asked for.
  void Prihlas(const Prihlaseni& p, std::function<void(const QString& duvod)> hotovo);
  // The pupil chose to work alone: a check still under way signs nobody in.
  void ZrusPrihlasovani() { ++pokus_; }
  bool Prihlasen() const { return !jmeno_.isEmpty(); }
  bool JeUcitel() const { return ucitel_; }
  const QString& Jmeno() const { return jmeno_; }
  // The position the server held at sign-in.
  const std::optional<PoziceNaServeru>& PoziceZeServeru() const { return pozice_; }

  // The teacher's connection; nullptr for a pupil.
  SpojeniTridy* Spojeni() const { return spojeni_.get(); }
  SynchronizaceTridy* Synchronizace() const { return sync_.get(); }
  // Asks for a round of the sync (the end of a text); nothing when not
  // signed in.
  void Odesli();
  // At exit: sends what waits, waiting at most `ms`; true when nothing
  // waits.
  bool OdesliPredKoncem(int ms);

  // The password remembered for `jmeno`, or nothing.
  void NactiHeslo(const QString& jmeno, std::function<void(std::optional<QString> heslo)> hotovo);

 signals:
  // The server could not be reached, or can be again; `cekajici` results
  // wait to be sent.
  void offline(bool offline, int cekajici);
  // Remembering the password failed: the reason in Czech.
  void hesloNeulozeno(const QString& duvod);

 private:
  void Prihlaseno(const Prihlaseni& p, bool ucitel, std::optional<PoziceNaServeru> pozice);
  void ZapamatujHeslo(const Prihlaseni& p);
  QString KlicHesla(const QString& jmeno) const;

  NastaveniTridy nastaveni_;
  QString denik_;
  std::unique_ptr<PasswordStore> hesla_;
  QString jmeno_;
  bool ucitel_ = false;
  bool offline_ = false;
  int pokus_ = 0;  // the sign-in whose answer is waited for
  std::optional<PoziceNaServeru> pozice_;
  std::unique_ptr<SpojeniTridy> spojeni_;
  std::unique_ptr<SynchronizaceTridy> sync_;
  std::vector<QThread*> overovani_;
};
