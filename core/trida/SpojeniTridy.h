#pragma once
#include <QSqlDatabase>
#include <QString>

#include "core/trida/NastaveniTridy.h"

// The learner's connection to the class server, signed in under their own
// database role. A QSqlDatabase connection is used only by the thread that
// opened it: the sync opens its own on its own thread.
class SpojeniTridy {
 public:
  explicit SpojeniTridy(NastaveniTridy nastaveni);
  ~SpojeniTridy();
  SpojeniTridy(const SpojeniTridy&) = delete;
  SpojeniTridy& operator=(const SpojeniTridy&) = delete;

  struct Prihlaseni {
    bool ok = false;
    // Czech, naming the server and the reason: a wrong name or password, a
    // server that cannot be reached, no such database, no class schema.
    QString chyba;
  };
  // Connects (waits at most the connect timeout, 3 s) and checks that the
  // role belongs to the class; a failure leaves no connection behind.
  Prihlaseni Prihlas(const QString& jmeno, const QString& heslo);
  void Odhlas();

  bool Pripojeno() const;
  // Member of tastovka_teacher.
  bool JeUcitel() const { return ucitel_; }
  const QString& Jmeno() const { return jmeno_; }
  const NastaveniTridy& Nastaveni() const { return nastaveni_; }
  // The open connection; invalid when not signed in.
  QSqlDatabase Databaze() const;

 private:
  NastaveniTridy nastaveni_;
  QString spojeni_;
  QString jmeno_;
  bool ucitel_ = false;
};

// Opens a connection under `nazev` (added to QSqlDatabase's list; the
// caller removes it) and checks the role; the same messages as Prihlas.
// `ucitel` receives whether the role is a teacher's.
SpojeniTridy::Prihlaseni OtevriSpojeniTridy(const NastaveniTridy& n, const QString& nazev, const QString& jmeno,
                                            const QString& heslo, bool* ucitel = nullptr);
// A connection name no other connection of the process uses.
QString NoveJmenoSpojeniTridy();

// The version of the class schema (data/trida.sql) this program works with.
inline constexpr int kVerzeSchematuTridy = 1;
