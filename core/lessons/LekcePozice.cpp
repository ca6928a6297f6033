// The lesson position kept between runs.
#include <QFileInfo>

#include "core/lessons/Lekce.h"
#include "core/settings/WorkState.h"

void LEKCE::UlozPozici(IniFile* ini) const {
  if (!ini) return;
  TPozice p;
  p.Cislo = Cislo;
  p.CisloAkt = CisloAkt;
  p.UzivSoubor = UzivSoubor;
  p.CisloRadku = CisloRadku;
  p.QWERTZ = QWERTZ;
  ZapisPozici(p, ini);
}

Nacteni LEKCE::ObnovPozici(const IniFile* ini) {
  if (!ini) return {};
  const TPozice p = CtiPozici(ini);
  Cislo = p.Cislo;
  UzivSoubor = p.UzivSoubor;
  UlozenyRadek = p.CisloRadku;
  QWERTZ = p.QWERTZ;
  Nacteni n;
  switch (VyberNacteni(p, !UzivSoubor.isEmpty() && QFileInfo(UzivSoubor).isFile())) {
    case CoNacist::Soubor: n = NactiSoubor(UzivSoubor); break;
    case CoNacist::Lekce: n = NactiLekci(p.CisloAkt, QWERTZ); break;
    case CoNacist::Nic: break;
  }
  if (LzeNavazat(UlozenyRadek, Radky.size())) {
    // The drill's next DalsiRadek lands on the saved line; the statistics
    // read at start-up go on from there.
    CisloRadku = UlozenyRadek - 1;
    SpoctiUhozuPred();
    n.navazuje = true;
  }
  return n;
}
