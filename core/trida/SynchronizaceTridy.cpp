#include "core/trida/SynchronizaceTridy.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <utility>

#include "core/journal/Denik.h"
#include "core/trida/NeodeslaneZaznamy.h"
#include "core/trida/SpojeniTridy.h"

namespace {

// Records sent in one transaction: a long offline spell goes in a few.
constexpr int kDavka = 200;

void Zavri(const QString& nazev) {
  if (!QSqlDatabase::contains(nazev)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(nazev, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(nazev);
}

}  // namespace

SynchronizaceTridy::SynchronizaceTridy(NastaveniTridy nastaveni, QString jmeno, QString heslo, QString denik,
                                       QObject* parent)
    : QObject(parent),
      nastaveni_(std::move(nastaveni)),
      jmeno_(std::move(jmeno)),
      heslo_(std::move(heslo)),
      denik_(std::move(denik)) {
  vlakno_ = std::thread([this] { Smycka(); });
}

SynchronizaceTridy::~SynchronizaceTridy() {
  {
    std::lock_guard l(mutex_);
    konec_ = true;
  }
  cv_.notify_all();
  vlakno_.join();
}

void SynchronizaceTridy::Pozadej() {
  {
    std::lock_guard l(mutex_);
    ++pozadavky_;
    pozadano_ = true;
  }
  cv_.notify_all();
}

bool SynchronizaceTridy::Dokonci(int ms) {
  long long cil = 0;
  {
    std::lock_guard l(mutex_);
    cil = ++pozadavky_;
    pozadano_ = true;
  }
  cv_.notify_all();
  std::unique_lock l(mutex_);
  cv_.wait_for(l, std::chrono::milliseconds(ms), [&] { return hotovo_ >= cil || konec_; });
  return hotovo_ >= cil && posledniUplne_;
}

QString SynchronizaceTridy::Chyba() const {
  std::lock_guard l(mutex_);
  return chyba_;
}

void SynchronizaceTridy::NastavOpakovani(std::chrono::milliseconds interval) {
  {
    std::lock_guard l(mutex_);
    opakovani_ = interval;
  }
  cv_.notify_all();
}

void SynchronizaceTridy::NastavStav(Stav s, const QString& chyba) {
  {
    std::lock_guard l(mutex_);
    chyba_ = chyba;
  }
  if (stav_.exchange(s) != s) emit StavZmenen(s);
}

void SynchronizaceTridy::Smycka() {
  std::unique_lock l(mutex_);
  for (;;) {
    const auto ceka = [this] { return pozadano_ || konec_; };
    // While offline the server is tried again now and then, so results go
    // up even when no text ends.
    if (stav_.load() == Stav::Offline && opakovani_.count() > 0)
      cv_.wait_for(l, opakovani_, ceka);
    else
      cv_.wait(l, ceka);
    if (konec_) break;
    const long long cil = pozadavky_;
    pozadano_ = false;
    l.unlock();
    const bool uplne = Kolo();
    l.lock();
    hotovo_ = std::max(hotovo_, cil);
    posledniUplne_ = uplne;
    cv_.notify_all();
  }
  l.unlock();
  Zavri(QStringLiteral("%1-server").arg(reinterpret_cast<quintptr>(this)));
  Zavri(QStringLiteral("%1-denik").arg(reinterpret_cast<quintptr>(this)));
}

// One round: every unsent record of the signed-in pupil (never another's,
// nor one typed alone), a batch at a time, first to the server and
// then marked here. A record the server got but that was not marked here
// (the program ended between the two) is sent again and changes nothing.
bool SynchronizaceTridy::Kolo() {
  const QString server = QStringLiteral("%1-server").arg(reinterpret_cast<quintptr>(this));
  const QString mistni = QStringLiteral("%1-denik").arg(reinterpret_cast<quintptr>(this));
  if (!QSqlDatabase::contains(mistni)) {
    Denik denik(denik_);  // brings the journal's schema up to date
    if (!denik.Otevri()) return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mistni);
    db.setDatabaseName(denik_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
      db = QSqlDatabase();
      Zavri(mistni);
      return false;
    }
  }
  QSqlDatabase db = QSqlDatabase::database(mistni, false);
  int vKole = 0;
  // A connection kept from an earlier round may have died with its server:
  // once more on a new one before calling it offline.
  for (int pokus = 0;; ++pokus) {
    const bool stare = QSqlDatabase::contains(server);
    if (!stare) {
      const SpojeniTridy::Prihlaseni p = OtevriSpojeniTridy(nastaveni_, server, jmeno_, heslo_);
      if (!p.ok) {
        Zavri(server);
        NastavStav(Stav::Offline, p.chyba);
        return false;
      }
    }
    QSqlDatabase pg = QSqlDatabase::database(server, false);
    QString chyba;
    bool spadlo = false;
    for (;;) {
      const std::vector<OdesilanyZaznam> zaznamy = NeodeslaneZaznamy(db, jmeno_, kDavka, &chyba);
      if (zaznamy.empty()) break;
      if (!VlozNaServer(pg, zaznamy, &chyba)) {
        spadlo = true;
        break;
      }
      if (!OznacOdeslane(db, zaznamy, &chyba)) break;
      vKole += static_cast<int>(zaznamy.size());
      odeslano_ += static_cast<int>(zaznamy.size());
    }
    if (!spadlo) {
      NastavStav(Stav::Online, {});
      const int zbyva = PocetNeodeslanych(db, jmeno_);
      emit Dokonceno(vKole, zbyva);
      return zbyva == 0;
    }
    pg = QSqlDatabase();
    Zavri(server);
    if (!stare || pokus > 0) {
      NastavStav(Stav::Offline,
                 QStringLiteral("Server třídy %1 výsledky nepřijal: %2.").arg(nastaveni_.Popis(), chyba));
      emit Dokonceno(vKole, PocetNeodeslanych(db, jmeno_));
      return false;
    }
  }
}
