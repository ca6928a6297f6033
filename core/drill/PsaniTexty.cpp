// The drill's texts: presenting one, loading, starting over, the practice
// of weak keys, the end of a text and where the report's answer leads.
#include "core/drill/Psani.h"
#include "core/lessons/Procviceni.h"
#include "core/platform/Cp1250.h"

void Psani::ZacniText(Odezva& o) {
  Zastav(o);
  o.rychlost = SmazanaRychlost();
  o.uvod = UvodTextu{cp1250::ToQString(lekce_.UvodniRadek), Titulek(), lekce_.QWERTZ};
  std::string radek;
  if (!lekce_.DalsiRadek(radek)) return;
  UkazRadek(radek, o);
  NulujRadek(stats_);
  chybyTextu_.NovyRadek();
  o.chyby = Chyby();
}

Odezva Psani::ZacniText() {
  Odezva o;
  ZacniText(o);
  return o;
}

void Psani::NovyText(Odezva& o) {
  NulujStatistiku(stats_, Ted());
  chybyTextu_.Vymaz();
  ZacniText(o);
  o.novyText = true;
}

void Psani::PouzijNacteni(Nacteni n, VysledekTextu::Druh druh, Odezva& o) {
  o.hlaseni = std::move(n.hlaseni);
  if (!n) return;
  druh_ = druh;
  NovyText(o);
}

Odezva Psani::NactiLekci(int cislo, bool qwertz) {
  Odezva o;
  PouzijNacteni(lekce_.NactiLekci(cislo, qwertz), VysledekTextu::Druh::Lekce, o);
  return o;
}

Odezva Psani::NactiSoubor(const QString& soubor) {
  Odezva o;
  PouzijNacteni(lekce_.NactiSoubor(soubor), VysledekTextu::Druh::Soubor, o);
  return o;
}

Odezva Psani::ObnovPozici(const IniFile* ini) {
  Odezva o;
  Nacteni n = lekce_.ObnovPozici(ini);
  o.hlaseni = std::move(n.hlaseni);
  druh_ = lekce_.CisloAkt < 0 ? VysledekTextu::Druh::Soubor : VysledekTextu::Druh::Lekce;
  if (!n.navazuje) {
    NulujStatistiku(stats_, Ted());
    chybyTextu_.Vymaz();
  }
  ZacniText(o);
  return o;
}

Odezva Psani::ZnovuOdZacatku() {
  Odezva o;
  Zastav(o);
  if (lekce_.Radky.empty()) return o;
  NulujStatistiku(stats_, Ted());
  chybyTextu_.Vymaz();
  std::string radek;
  if (!lekce_.PrvniRadek(radek)) return o;
  UkazRadek(radek, o);
  NulujRadek(stats_);
  chybyTextu_.NovyRadek();
  o.chyby = Chyby();
  o.rychlost = SmazanaRychlost();
  o.novyText = true;
  return o;
}

Odezva Psani::Procvicit(const QString& slozka) {
  PripravaProcviceni p =
      PripravProcviceni(chybyTextu_, chybyPoslednihoTextu_, lekce_.Cislo, lekce_.QWERTZ, slozka, Ted());
  Odezva o;
  o.hlaseni = std::move(p.hlaseni);
  if (!p.soubor) return o;
  PouzijNacteni(lekce_.NactiSoubor(*p.soubor), VysledekTextu::Druh::Procviceni, o);
  // The errors it was built from stay the reference for the next practice.
  if (o.novyText) chybyPoslednihoTextu_ = p.zaklad;
  return o;
}

void Psani::DokonciText(Odezva& o) {
  Zastav(o);
  // The errors of the whole text, the last line included, for the practice.
  chybyPoslednihoTextu_ = chybyTextu_;
  chybyPoslednihoTextu_.NovyRadek();

  VysledekTextu v;
  v.druh = druh_;
  v.cisloLekce = lekce_.CisloAkt > 0 ? lekce_.CisloAkt : 0;
  v.qwertz = lekce_.QWERTZ;
  v.soubor = lekce_.AktSoubor;
  v.uhozy = stats_.UhozyCelkem;
  v.spravne = stats_.UhozyOK;
  v.chyby = stats_.ChCelkem;
  v.ms = stats_.MsCelkem;
  v.uhozuVTextu = lekce_.UhozuVLekci;
  v.rychlostMin = stats_.RychlostMin;
  v.rychlostPrumer = stats_.RychlostPrumer;
  v.rychlostMax = stats_.RychlostMax;
  v.rychlostAbsPrumer = stats_.RychlostAbsPrumer;
  v.hodnoceni = Ohodnot(stats_, lekce_.CisloAkt, lekce_.AktSoubor, lekce_.UhozuVLekci, NejviceChyb(chybyTextu_));
  v.chybneZnaky = chybyPoslednihoTextu_;
  o.konecTextu = std::move(v);
}

Odezva Psani::PoOdpovedi(OdpovedKonce odpoved) {
  PoKonci po = ::PoOdpovedi(odpoved, lekce_);
  Odezva o;
  o.hlaseni = std::move(po.hlaseni);
  switch (po.co) {
    case PoKonci::Co::Zavrit: o.dale = Dale::ZavritProgram; break;
    case PoKonci::Co::NovyText:
      druh_ = VysledekTextu::Druh::Lekce;
      NovyText(o);
      break;
    case PoKonci::Co::VybratSoubor: o.dale = Dale::VybratSoubor; break;
    case PoKonci::Co::ZnovuOdZacatku: {
      std::optional<Hlaseni> h = std::move(o.hlaseni);
      o = ZnovuOdZacatku();
      o.hlaseni = std::move(h);
      break;
    }
    case PoKonci::Co::Zustat: break;
  }
  return o;
}

QString Psani::Titulek() const {
  if (lekce_.CisloAkt > 0)
    return QStringLiteral(" lekce ") + QString::number(lekce_.CisloAkt) +
           (lekce_.QWERTZ ? QStringLiteral(" (QWERTZ)") : QStringLiteral(" (QWERTY)"));
  if (lekce_.CisloAkt < 0) return QStringLiteral(" soubor: ") + lekce_.AktSoubor;
  return {};
}
