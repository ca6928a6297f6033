#pragma once
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/trida/NastaveniTridy.h"

// Sends the signed-in pupil's unsent records from the local journal to the
// class server (others' and those typed alone stay local) on a thread of
// its own, with connections of its own; nothing of it waits on the
// caller's thread but Dokonci(). Ask for a round at start, at the end of
// each text and at exit.
class SynchronizaceTridy : public QObject {
  Q_OBJECT
 public:
  enum class Stav { Nezname, Online, Offline };
  Q_ENUM(Stav)  // so that StavZmenen can be queued to another thread

  // `denik` is the local journal file (journal.sqlite); the password is
  // kept in memory only, for reconnecting.
  SynchronizaceTridy(NastaveniTridy nastaveni, QString jmeno, QString heslo, QString denik, QObject* parent = nullptr);
  // Stops the thread after the round under way.
  ~SynchronizaceTridy() override;

  // Asks for a round; returns at once.
  void Pozadej();
  // Asks for a round and waits for it, at most `ms`: true when every
  // record is on the server.
  bool Dokonci(int ms);

  Stav AktualniStav() const { return stav_.load(); }
  // The last failure in Czech (server and reason); empty while online.
  QString Chyba() const;
  // Records sent since this object was made.
  int Odeslano() const { return odeslano_.load(); }

  // While offline, a round is tried again after this long (0: only on
  // request).
  void NastavOpakovani(std::chrono::milliseconds interval);

 signals:
  // Emitted on the sync thread when the state changes; connect queued.
  void StavZmenen(SynchronizaceTridy::Stav stav);
  // Emitted on the sync thread after every round: sent in it, still unsent.
  void Dokonceno(int odeslano, int zbyva);

 private:
  void Smycka();
  bool Kolo();
  void NastavStav(Stav s, const QString& chyba);

  NastaveniTridy nastaveni_;
  QString jmeno_, heslo_, denik_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  bool pozadano_ = false, konec_ = false;
  long long pozadavky_ = 0, hotovo_ = 0;
  bool posledniUplne_ = false;
  std::chrono::milliseconds opakovani_{60000};
  QString chyba_;
  std::atomic<Stav> stav_{Stav::Nezname};
  std::atomic<int> odeslano_{0};
  std::thread vlakno_;
};
