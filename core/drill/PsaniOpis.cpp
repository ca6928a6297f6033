// The copy test on the drill: its clock, its line flow and its result.
#include "core/drill/Keystroke.h"
#include "core/drill/Psani.h"
#include "core/drill/Speed.h"
#include "core/platform/Cp1250.h"

Odezva Psani::NastavOpis(UrovenOpisu uroven) {
  opis_ = StavOpisu{};
  opis_->uroven = uroven;
  opis_->msLimit = MinutyUrovne(uroven) * 60000;
  druh_ = VysledekTextu::Druh::Opis;
  Odezva o;
  NovyText(o);
  o.radek = RadkyOpisu();
  o.rychlost = Rychlost();
  if (o.uvod) o.uvod->titulek = QStringLiteral(" – zkušební opis, ") + NazevUrovne(uroven);
  return o;
}

Odezva Psani::UkazAktualni() {
  Odezva o;
  Zastav(o);
  o.uvod = UvodTextu{cp1250::ToQString(lekce_.UvodniRadek), Titulek(), lekce_.QWERTZ};
  o.bunky.vse = true;
  o.radek = PoleRadku{QString::number(lekce_.CisloRadku), QString::number(lekce_.Radky.size())};
  o.chyby = Chyby();
  o.rychlost = Rychlost();
  return o;
}

// A key may count: outside a copy test always; in one, until its time is up
// (the first key starts the clock).
bool Psani::UhozOpisu(Odezva& o) {
  if (!opis_) return true;
  if (CasOpisuVyprsel(o)) return false;
  if (!opis_->zacatek) opis_->zacatek = Ted();
  return true;
}

bool Psani::CasOpisuVyprsel(Odezva& o) {
  if (opis_->skoncil) return true;
  if (!opis_->zacatek || tick::Since(*opis_->zacatek, Ted()) < static_cast<uint32_t>(opis_->msLimit)) return false;
  // The result counts over the level's time however late the check came.
  UkonciOpis(opis_->msLimit, o);
  return true;
}

Odezva Psani::KlavesaOpisu(KlavesaRadku klavesa) {
  Odezva o;
  // Only Enter: going back to a line or skipping one is no copying.
  o.pouzito = klavesa == KlavesaRadku::Enter;
  if (!o.pouzito || Stop() || !UhozOpisu(o)) return o;
  // Before the line end Enter is one error for the characters missing.
  const bool chyba = Enter(radek_, Citace()) == EnterVysledek::Chyba;
  ++opis_->hrube;
  ++opis_->radku;
  o.chybovyZvuk = chyba && volby_.ErrorBeep;
  std::string radek;
  if (!lekce_.DalsiRadek(radek)) {
    UkonciOpis(static_cast<int32_t>(tick::Since(*opis_->zacatek, Ted())), o);
    return o;
  }
  NulujRadek(stats_);
  chybyTextu_.NovyRadek();
  UkazRadek(radek, o);
  o.radek = RadkyOpisu();
  o.chyby = Chyby();
  o.rychlost = Rychlost();
  return o;
}

void Psani::UkonciOpis(int32_t ms, Odezva& o) {
  opis_->skoncil = true;
  Zastav(o);
  ZmerRychlost(stats_, Ted(), false);
  chybyPoslednihoTextu_ = chybyTextu_;
  chybyPoslednihoTextu_.NovyRadek();

  KonecOpisu k;
  k.vysledek = SpoctiVysledek(opis_->uroven, opis_->hrube, stats_.ChCelkem, ms);
  VysledekTextu& v = k.zaznam;
  v.druh = VysledekTextu::Druh::Opis;
  v.soubor = lekce_.CisloAkt < 0 ? lekce_.AktSoubor : cp1250::ToQString(lekce_.UvodniRadek);
  v.qwertz = lekce_.QWERTZ;
  v.uhozy = opis_->hrube;
  v.spravne = stats_.UhozyOK;
  v.chyby = stats_.ChCelkem;
  v.ms = ms;
  v.uhozuVTextu = lekce_.UhozuVLekci;
  v.rychlostMin = stats_.RychlostMin;
  v.rychlostPrumer = stats_.RychlostPrumer;
  v.rychlostMax = stats_.RychlostMax;
  v.rychlostAbsPrumer = stats_.RychlostAbsPrumer;
  v.hodnoceni = Ohodnot(stats_, 0, v.soubor, lekce_.UhozuVLekci, NejviceChyb(chybyTextu_));
  v.chybneZnaky = chybyPoslednihoTextu_;
  o.konecOpisu = std::move(k);
  o.radek = RadkyOpisu();
  o.rychlost = Rychlost();
}

PoleRadku Psani::RadkyOpisu() const { return {QString::number(opis_->radku), QString::number(lekce_.Radky.size())}; }

// The time left in whole seconds, rounded up: 0:00 only when it is up.
QString Psani::ZbyvaOpisu() const {
  int64_t zbyva = opis_->msLimit;
  if (opis_->skoncil)
    zbyva = 0;
  else if (opis_->zacatek)
    zbyva -= tick::Since(*opis_->zacatek, Ted());
  if (zbyva < 0) zbyva = 0;
  return FormatDobaPsani(static_cast<int32_t>((zbyva + 999) / 1000 * 1000));
}
