#include "ui/trida/UcastVeTride.h"

#include <QSqlDatabase>
#include <QThread>

#include "core/trida/SpojeniTridy.h"
#include "core/trida/SynchronizaceTridy.h"
#include "ui/trida/PasswordStore.h"
#include "ui/trida/SignInDialog.h"

namespace {

struct Overeni {
  SpojeniTridy::Prihlaseni vysledek;
  bool ucitel = false;
  std::optional<PoziceNaServeru> pozice;
};

// On a thread of its own: a connection of that thread, closed again before
// the thread ends.
Overeni Over(const NastaveniTridy& n, const QString& jmeno, const QString& heslo) {
  Overeni o;
  const QString nazev = NoveJmenoSpojeniTridy();
  {
    o.vysledek = OtevriSpojeniTridy(n, nazev, jmeno, heslo, &o.ucitel);
    QSqlDatabase db = QSqlDatabase::database(nazev, false);
    if (o.vysledek.ok) o.pozice = NactiPoziciZeServeru(db);
    db.close();
  }
  QSqlDatabase::removeDatabase(nazev);
  return o;
}

}  // namespace

UcastVeTride::UcastVeTride(NastaveniTridy nastaveni, QString denik, std::unique_ptr<PasswordStore> hesla,
                           QObject* parent)
    : QObject(parent), nastaveni_(std::move(nastaveni)), denik_(std::move(denik)), hesla_(std::move(hesla)) {}

UcastVeTride::~UcastVeTride() {
  // A check still connecting ends within the connect timeout.
  for (QThread* t : overovani_) {
    t->wait();
    delete t;
  }
}

void UcastVeTride::Prihlas(const Prihlaseni& p, std::function<void(const QString& duvod)> hotovo) {
  if (!nastaveni_.chyba.isEmpty()) {
    hotovo(nastaveni_.chyba);
    return;
  }
  const int cislo = ++pokus_;
  QThread* t = QThread::create([this, p, hotovo = std::move(hotovo), n = nastaveni_, cislo] {
    Overeni o = Over(n, p.jmeno, p.heslo);
    // Answered on this object's thread; an answer after this object has
    // gone is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this, p, hotovo, cislo, o = std::move(o)] {
          if (cislo != pokus_) return;
          if (o.vysledek.ok) Prihlaseno(p, o.ucitel, o.pozice);
          hotovo(o.vysledek.ok ? QString() : o.vysledek.chyba);
        },
        Qt::QueuedConnection);
  });
  overovani_.push_back(t);
  t->start();
}

void UcastVeTride::Prihlaseno(const Prihlaseni& p, bool ucitel, std::optional<PoziceNaServeru> pozice) {
  jmeno_ = p.jmeno;
  ucitel_ = ucitel;
  pozice_ = std::move(pozice);
  if (ucitel_) {
    // The server has just answered: this connection opens at once.
    spojeni_ = std::make_unique<SpojeniTridy>(nastaveni_);
    if (!spojeni_->Prihlas(p.jmeno, p.heslo).ok) spojeni_.reset();
    ucitel_ = spojeni_ != nullptr;
  }
  sync_ = std::make_unique<SynchronizaceTridy>(nastaveni_, p.jmeno, p.heslo, denik_);
  connect(
      sync_.get(), &SynchronizaceTridy::StavZmenen, this,
      [this](SynchronizaceTridy::Stav s) {
        offline_ = s == SynchronizaceTridy::Stav::Offline;
        emit offline(offline_, -1);
      },
      Qt::QueuedConnection);
  connect(
      sync_.get(), &SynchronizaceTridy::Dokonceno, this,
      [this](int, int zbyva) {
        offline_ = sync_ && sync_->AktualniStav() == SynchronizaceTridy::Stav::Offline;
        emit offline(offline_, zbyva);
      },
      Qt::QueuedConnection);
  sync_->Pozadej();
  ZapamatujHeslo(p);
}

void UcastVeTride::ZapamatujHeslo(const Prihlaseni& p) {
  if (!p.zapamatovat) {
    hesla_->Forget(KlicHesla(p.jmeno));
    return;
  }
  hesla_->Write(KlicHesla(p.jmeno), p.heslo, [this](const QString& problem) {
    if (!problem.isEmpty()) emit hesloNeulozeno(ProcHesloNelzeUlozit(problem));
  });
}

void UcastVeTride::NactiHeslo(const QString& jmeno, std::function<void(std::optional<QString> heslo)> hotovo) {
  // A desktop without a keyring is told of only when a password is to be
  // remembered, not at every start.
  hesla_->Read(KlicHesla(jmeno), [hotovo = std::move(hotovo)](std::optional<QString> heslo, const QString&) {
    hotovo(std::move(heslo));
  });
}

QString UcastVeTride::KlicHesla(const QString& jmeno) const { return jmeno + QLatin1Char('@') + nastaveni_.Popis(); }

void UcastVeTride::Odesli() {
  if (sync_) sync_->Pozadej();
}

bool UcastVeTride::OdesliPredKoncem(int ms) { return !sync_ || sync_->Dokonci(ms); }
