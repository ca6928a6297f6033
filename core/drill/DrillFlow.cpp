/*
 * Turns the drill's line keys, the end-of-lesson report's answer and the stop and continue
 * requests into steps and states for the window, working on the lesson store and the counters.
 * PoKlavese lets Enter judge the line first, then picks the same or the next line. PoOdpovedi
 * loads the next lesson only for the answer to go on.
 */
#include "core/drill/DrillFlow.h"

#include "core/drill/Keystroke.h"
#include "core/drill/TypingState.h"
#include "core/lessons/Limits.h"

namespace {

// Zeroes the line part of both the statistics and the error tally, so the new line starts with no
// line errors.
KrokRadku NovyRadek(Pocitadla p, std::string radek) {
  NulujRadek(p.stats);
  p.chyby.NovyRadek();
  return {KrokRadku::Co::Radek, std::move(radek)};
}

}  // namespace

KrokRadku PoKlavese(KlavesaRadku klavesa, RadekPsani& line, Pocitadla p, LEKCE& lekce, const TOptionsRec& o) {
  std::string radek;
  switch (klavesa) {
    // Stepping between lines works while stopped, too.
    case KlavesaRadku::Dolu: return lekce.DalsiRadek(radek) ? NovyRadek(p, radek) : KrokRadku{};
    case KlavesaRadku::Nahoru: return lekce.PredchoziRadek(radek) ? NovyRadek(p, radek) : KrokRadku{};
    case KlavesaRadku::Enter: break;
  }
  switch (Enter(line, p)) {
    case EnterVysledek::Ignorovano: return {};
    case EnterVysledek::Chyba: return {KrokRadku::Co::Chyba, {}};
    case EnterVysledek::RadekHotov: break;
  }
  // Must be asked before NovyRadek zeroes ChRadek, since the repetition is judged from the
  // finished line's error count.
  const bool dalsi = OpakovatRadek(p.stats, o) ? lekce.VyberRadek(radek) : lekce.DalsiRadek(radek);
  return dalsi ? NovyRadek(p, radek) : KrokRadku{KrokRadku::Co::KonecTextu, {}};
}

OdpovedKonce OdpovedZVysledku(int vysledek) {
  // Only 3, 4 and 6 map to their answers; 2, or any other result such as 0, falls through to
  // Zavreno.
  for (OdpovedKonce o : {OdpovedKonce::Konec, OdpovedKonce::Opakovat, OdpovedKonce::Dalsi})
    if (vysledek == static_cast<int>(o)) return o;
  return OdpovedKonce::Zavreno;
}

PoKonci PoOdpovedi(OdpovedKonce odpoved, LEKCE& lekce) {
  switch (odpoved) {
    case OdpovedKonce::Konec: return {PoKonci::Co::Zavrit, std::nullopt};
    case OdpovedKonce::Dalsi: break;
    case OdpovedKonce::Opakovat:
    case OdpovedKonce::Zavreno: return {PoKonci::Co::ZnovuOdZacatku, std::nullopt};
  }
  // An own file (CisloAkt below 1) or the last lesson (CisloAkt equal to PocetLekci) has no next
  // lesson, so a file is chosen.
  if (lekce.CisloAkt < 1 || lekce.CisloAkt >= PocetLekci) return {PoKonci::Co::VybratSoubor, std::nullopt};
  Nacteni n = lekce.NactiLekci(lekce.CisloAkt + 1, lekce.QWERTZ);
  // The load's message is passed on whether or not the load succeeded.
  return {n ? PoKonci::Co::NovyText : PoKonci::Co::Zustat, std::move(n.hlaseni)};
}

namespace {

// The toggle's caption says what it does now; the stop command beside it
// already says "Přerušit psaní", so the toggle keeps its own name.
void NabidniPokracovani(StavPsani& s) {
  s.menuText = QStringLiteral("&Start/Stop psaní (pokračovat)");
  s.menuNapoveda = QStringLiteral("Pokračovat v psaní lekce či souboru");
}

}  // namespace

StavPsani Zastavit(bool maText) {
  StavPsani s;
  s.stop = true;
  s.status = maText ? QStringLiteral("# STOP - stiskněte F9") : QStringLiteral("# STOP - zvolte lekci!");
  s.pokracovatNabidnut = true;
  NabidniPokracovani(s);
  return s;
}

StavPsani Pokracovat(bool maText) {
  StavPsani s;
  if (maText) {
    s.stop = false;
    s.status = QStringLiteral("* PSANÍ");
    s.pokracovatNabidnut = false;
    s.menuText = QStringLiteral("&Start/Stop psaní (přerušit)");
    s.menuNapoveda = QStringLiteral("Pozastavit dočasně psaní");
    return s;
  }
  // Without a text typing stays stopped, and pokracovatNabidnut is left unset so the commands
  // shown do not change.
  s.stop = true;
  s.status = QStringLiteral("# STOP - zvolte lekci!");
  NabidniPokracovani(s);
  s.vybratLekci = true;
  return s;
}
