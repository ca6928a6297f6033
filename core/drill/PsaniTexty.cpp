// The drill's texts: presenting one, loading, starting over, the practice
// of weak keys, the end of a text and where the report's answer leads.
#include <QFileInfo>

#include <algorithm>

#include "core/drill/Psani.h"
#include "core/lessons/Procviceni.h"
#include "core/platform/Cp1250.h"

// Stops typing, clears the shown speed and fills o.uvod from the lesson's first line (converted
// from Windows-1250), the caption and the keyboard variant. Only then does it take the next line,
// so with no line left the intro is still filled. Only the line counters are zeroed here, not the
// totals, which is why NovyText and ObnovPozici zero the totals and errors before calling it.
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

void Psani::VymazChybyTextu() {
  // The errors of a text left unfinished stay the reference of the practice
  // until another text is finished.
  if (!chybyTextu_.Prazdne()) {
    // Closed with NovyRadek as in DokonciText, so the errors of the line left open count in the
    // reference too.
    chybyPoslednihoTextu_ = chybyTextu_;
    chybyPoslednihoTextu_.NovyRadek();
  }
  chybyTextu_.Vymaz();
}

void Psani::ZaznamenejNapsani() {
  // Only built-in lessons count, and the record never goes down: with NapsanaLekce 5, finishing
  // lesson 3 keeps 5 and finishing lesson 6 sets 6.
  if (druh_ == VysledekTextu::Druh::Lekce && lekce_.CisloAkt > lekce_.NapsanaLekce)
    lekce_.NapsanaLekce = lekce_.CisloAkt;
}

void Psani::NovyText(Odezva& o) {
  // The totals and the text's errors must be cleared before ZacniText, which resets only the line
  // counters; novyText then tells the caller a fresh text began.
  NulujStatistiku(stats_, Ted());
  VymazChybyTextu();
  ZacniText(o);
  o.novyText = true;
}

void Psani::PouzijNacteni(Nacteni n, VysledekTextu::Druh druh, Odezva& o) {
  // The message is passed on even when loading fails; in that case druh_, the statistics and the
  // errors stay as they were, so the current text goes on.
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
  // A negative lesson number means an own file, any other means a lesson; a practice file found by
  // its name overrides both.
  druh_ = lekce_.CisloAkt < 0 ? VysledekTextu::Druh::Soubor : VysledekTextu::Druh::Lekce;
  if (JeProcviceni(lekce_.AktSoubor)) druh_ = VysledekTextu::Druh::Procviceni;
  // The statistics survive only when the restored position continues the text or the file is held
  // back; otherwise everything starts from zero.
  if (!n.navazuje && !n.podrzeno) {
    NulujStatistiku(stats_, Ted());
    VymazChybyTextu();
  }
  ZacniText(o);
  // This must come after ZacniText, which is what fills o.uvod before it is overwritten here.
  if (n.podrzeno) UkazPodrzenySoubor(o);
  return o;
}

void Psani::UkazPodrzenySoubor(Odezva& o) const {
  // Not an empty screen: the task field and the caption name what is missing.
  const QString jmeno = QFileInfo(lekce_.UzivSoubor).fileName();
  o.uvod->uloha = QStringLiteral("Soubor ") + jmeno + QStringLiteral(" teď nelze načíst - zvolte jiný text");
  o.uvod->titulek = QStringLiteral(" soubor: ") + lekce_.UzivSoubor + QStringLiteral(" (nelze načíst)");
}

Odezva Psani::ZnovuOdZacatku() {
  Odezva o;
  Zastav(o);
  // With no lines loaded it only stops typing. Unlike ZacniText, it leaves o.uvod unset and starts
  // from the first line, not the next one.
  if (lekce_.Radky.empty()) return o;
  NulujStatistiku(stats_, Ted());
  VymazChybyTextu();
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
      PripravProcviceni(chybyTextu_, chybyPoslednihoTextu_, lekce_.NapsanaLekce, lekce_.QWERTZ, slozka, Ted());
  Odezva o;
  o.hlaseni = std::move(p.hlaseni);
  // Without a built file only the message goes back, and nothing else changes.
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
  // An own file (negative number) and the number 0 both give 0.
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
  // A practice is graded against the lesson it came from, not by the current lesson number or
  // file.
  v.hodnoceni = druh_ == VysledekTextu::Druh::Procviceni
                    ? OhodnotProcviceni(stats_, LekcePuvodu(), lekce_.UhozuVLekci, NejviceChyb(chybyTextu_))
                    : Ohodnot(stats_, lekce_.CisloAkt, lekce_.AktSoubor, lekce_.UhozuVLekci, NejviceChyb(chybyTextu_));
  v.chybneZnaky = chybyPoslednihoTextu_;
  o.konecTextu = std::move(v);
}

int32_t Psani::LekcePuvodu() const {
  // The lesson the learner was on when the practice was built.
  return std::max(lekce_.Cislo, 1);
}

Odezva Psani::ZpetKLekci() {
  Odezva o;
  PouzijNacteni(lekce_.NactiLekci(LekcePuvodu(), lekce_.QWERTZ), VysledekTextu::Druh::Lekce, o);
  return o;
}

Odezva Psani::PoOdpovedi(OdpovedKonce odpoved) {
  // After a practice, the answer Dalsi reloads the lesson of origin instead of going through the
  // shared handling below.
  if (druh_ == VysledekTextu::Druh::Procviceni && odpoved == OdpovedKonce::Dalsi) return ZpetKLekci();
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
      // ZnovuOdZacatku builds a whole new Odezva, so the message is kept aside and put back.
      std::optional<Hlaseni> h = std::move(o.hlaseni);
      o = ZnovuOdZacatku();
      o.hlaseni = std::move(h);
      break;
    }
    case PoKonci::Co::Zustat: break;
  }
  return o;
}

bool JeProcviceni(const QString& soubor) {
  // Decided by the file name alone, in any folder; an empty path is never a practice.
  return !soubor.isEmpty() && QFileInfo(soubor).fileName() == QLatin1String("Procviceni.txt");
}

QString Psani::Titulek() const {
  // A positive number gives the lesson and its variant, a negative one the file path, and 0 an
  // empty caption.
  if (lekce_.CisloAkt > 0)
    return QStringLiteral(" lekce ") + QString::number(lekce_.CisloAkt) +
           (lekce_.QWERTZ ? QStringLiteral(" (QWERTZ)") : QStringLiteral(" (QWERTY)"));
  if (lekce_.CisloAkt < 0) return QStringLiteral(" soubor: ") + lekce_.AktSoubor;
  return {};
}
