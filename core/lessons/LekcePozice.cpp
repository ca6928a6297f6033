// The lesson position kept between runs.
#include <QFileInfo>

#include "core/lessons/Lekce.h"
#include "core/settings/WorkState.h"

namespace {

// Why the own text in progress is not shown, and that nothing of it is lost.
QString ChybejiciSoubor(const QString& soubor, const std::optional<Hlaseni>& duvod) {
  QString text;
  // A file that exists but failed to load is told apart from one that is gone. Only the first case
  // adds the load's own reason, when there is one.
  if (QFileInfo(soubor).isFile()) {
    text = QStringLiteral("Soubor s vlastním textem nelze použít: ") + soubor;
    if (duvod) text += QStringLiteral("\r\n") + duvod->text;
  } else {
    text = QStringLiteral("Soubor s vlastním textem nebyl nalezen: ") + soubor +
           QStringLiteral(
               "\r\nJe-li přejmenovaný nebo na disku, který teď není připojen, vraťte jej na místo "
               "a spusťte program znovu.");
  }
  return text + QStringLiteral(
                    "\r\nRozepsaná pozice a statistika tohoto textu zůstávají uloženy, dokud "
                    "nezvolíte jiný text.");
}

}  // namespace

void LEKCE::UlozPozici(IniFile* ini) const {
  if (!ini) return;
  TPozice p;
  p.Cislo = Cislo;
  p.CisloAkt = CisloAkt;
  p.UzivSoubor = UzivSoubor;
  p.CisloRadku = CisloRadku;
  p.QWERTZ = QWERTZ;
  p.NapsanaLekce = NapsanaLekce;
  // While a line is held, the own file and its held line are written instead of the current text.
  // That lets the position outlive runs in which the file is missing.
  if (PodrzenyRadek) {
    p.CisloAkt = -1;
    p.CisloRadku = *PodrzenyRadek;
  }
  ZapisPozici(p, ini);
}

Nacteni LEKCE::ObnovPozici(const IniFile* ini) {
  if (!ini) return {};
  const TPozice p = CtiPozici(ini);
  Cislo = p.Cislo;
  UzivSoubor = p.UzivSoubor;
  UlozenyRadek = p.CisloRadku;
  QWERTZ = p.QWERTZ;
  NapsanaLekce = p.NapsanaLekce;
  Nacteni n;
  switch (VyberNacteni(p, !UzivSoubor.isEmpty() && QFileInfo(UzivSoubor).isFile())) {
    case CoNacist::Soubor:
      n = NactiSoubor(UzivSoubor);
      // On restore a successful own-file load drops its content notices.
      if (n) n.hlaseni.reset();
      break;
    case CoNacist::Lekce: n = NactiLekci(p.CisloAkt, QWERTZ); break;
    case CoNacist::Nic: break;
  }
  // An own file was in progress but is not the loaded text now, because it is missing or its load
  // failed.
  if (p.CisloAkt == -1 && !UzivSoubor.isEmpty() && CisloAkt != -1) {
    PodrzenyRadek = UlozenyRadek;
    n.podrzeno = true;
    // When the load failed, its message becomes the reason inside the notice; when nothing was
    // loaded, that reason is empty.
    n.hlaseni = Hlaseni{Hlaseni::Druh::Info, ChybejiciSoubor(UzivSoubor, n.hlaseni)};
    return n;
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
