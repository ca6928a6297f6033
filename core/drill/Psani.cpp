#include "core/drill/Psani.h"

#include <algorithm>

#include "core/drill/Keystroke.h"
#include "core/drill/Speed.h"
#include "core/lessons/Limits.h"
#include "core/platform/Cp1250.h"

namespace {

constexpr char32_t kBackspace = 8;

int8_t Bunka(int i) { return static_cast<int8_t>(i); }

}  // namespace

Psani::Psani(LEKCE& lekce, TTypingStats& stats, const TOptionsRec& volby, ChybneZnaky& chybyTextu,
             ChybneZnaky& chybyPoslednihoTextu, tick::Source hodiny)
    : lekce_(lekce),
      stats_(stats),
      volby_(volby),
      chybyTextu_(chybyTextu),
      chybyPoslednihoTextu_(chybyPoslednihoTextu),
      hodiny_(hodiny ? hodiny : &tick::Now) {
  // Until a text is presented the box shows the line that measures the font.
  radek_.NastavPredlohu(VzorovyRadek);
}

// ---------------------------------------------------------------------------
// Keys

Odezva Psani::Znak(char32_t znak) {
  if (znak == kBackspace) return Backspace();
  Odezva o;
  o.pouzito = IsTextCharacter(znak);
  if (!o.pouzito || Stop() || !UhozOpisu(o)) return o;
  const int stary = radek_.Vozik;
  // A character without a Windows-1250 byte is a keystroke too, and wrong.
  const auto bajt = cp1250::FromUnicode(znak);
  const bool dal = volby_.MoveOnError || JeOpis();
  const ZnakVysledek r = bajt ? NapsanyZnak(radek_, Citace(), *bajt, dal) : NapsanyZnakBezKodu(radek_, Citace(), dal);
  if (opis_ && r.zapocteno) ++opis_->hrube;
  UkazUhoz(stary, r, o);
  return o;
}

void Psani::UkazUhoz(int stary, const ZnakVysledek& r, Odezva& o) {
  o.bunky.napsana = Bunka(stary);
  if (r.posun) {
    o.bunky.vozik = true;
    o.bunky.predloha = {Bunka(radek_.Vozik - 1), Bunka(radek_.Vozik)};
  }
  o.chybovyZvuk = r.chyba && volby_.ErrorBeep;
  o.chyby = Chyby();
  o.rychlost = Rychlost();
}

Odezva Psani::Backspace() {
  Odezva o;
  if (Stop() || !UhozOpisu(o)) return o;
  const BackspaceVysledek r = ::Backspace(radek_, Citace());
  o.bunky.smazane = {r.smazat69 ? Bunka(MaxZnakuRadku) : ZmenaBunek::Zadna, Bunka(radek_.Vozik)};
  if (r.zpet) {
    o.bunky.vozik = true;
    o.bunky.predloha = {Bunka(radek_.Vozik + 1), Bunka(radek_.Vozik)};
  }
  o.chyby = Chyby();
  o.rychlost = Rychlost();
  return o;
}

Odezva Psani::Klavesa(KlavesaRadku klavesa) {
  if (opis_) return KlavesaOpisu(klavesa);
  Odezva o;
  const KrokRadku krok = PoKlavese(klavesa, radek_, Citace(), lekce_, volby_);
  // Up and Down at either end of the text are left to the focused control.
  o.pouzito = klavesa == KlavesaRadku::Enter || krok.co != KrokRadku::Co::Nic;
  switch (krok.co) {
    case KrokRadku::Co::Nic: break;
    case KrokRadku::Co::Chyba:
      o.chybovyZvuk = volby_.ErrorBeep;
      o.chyby = Chyby();  // with the beep off this is the only sign
      break;
    case KrokRadku::Co::Radek:
      if (klavesa == KlavesaRadku::Enter) ZaznamenejNapsani();
      o.chyby = Chyby();
      UkazRadek(krok.radek, o);
      break;
    case KrokRadku::Co::KonecTextu:
      ZaznamenejNapsani();
      DokonciText(o);
      break;
  }
  return o;
}

void Psani::UkazRadek(const std::string& text, Odezva& o) {
  radek_.NastavPredlohu(text);
  radek_.SmazNapsano();
  o.radek = PoleRadku{QString::number(lekce_.CisloRadku), QString::number(lekce_.Radky.size())};
  o.bunky.vse = true;
}

// ---------------------------------------------------------------------------
// Stop and continue

void Psani::Ukaz(const StavPsani& s, Odezva& o) {
  radek_.Stop = s.stop;
  stav_ = s.status;
  o.stav = s.status;
  if (s.pokracovatNabidnut || s.menuText || s.menuNapoveda)
    o.prikazy = Prikazy{s.pokracovatNabidnut, s.menuText, s.menuNapoveda};
  if (s.vybratLekci) o.dale = Dale::VybratLekci;
}

void Psani::Zastav(Odezva& o) { Ukaz(Zastavit(!lekce_.Radky.empty()), o); }

Odezva Psani::Zastav() {
  Odezva o;
  if (opis_ && opis_->zacatek && !Stop()) return o;  // a running copy test cannot be paused
  Zastav(o);
  return o;
}

Odezva Psani::Pokracuj() {
  Odezva o;
  if (opis_ && opis_->skoncil) return o;
  const StavPsani s = Pokracovat(!lekce_.Radky.empty());
  Ukaz(s, o);
  if (s.vybratLekci) return o;
  // The pause is no writing time: the next interval starts now.
  stats_.TickPosledni = Ted();
  stats_.MsAktualni = 0;
  return o;
}

Odezva Psani::ZastavNeboPokracuj() { return Stop() ? Pokracuj() : Zastav(); }

Odezva Psani::OknoOpusteno() {
  if (!volby_.AutoStop) return {};
  Odezva o;
  // A copy test whose clock runs is not paused: the window asks.
  if (opis_ && opis_->zacatek && !Stop())
    o.dale = Dale::OpustitOpis;
  else
    Zastav(o);
  return o;
}

// Whether a pause without a key stops typing at all.
// A copy test measures its whole time: the learner may not pause it.
bool Psani::NecinnostZastavuje() const { return volby_.IdleStop && !opis_; }

bool Psani::Necinny() const {
  if (Stop() || !NecinnostZastavuje()) return false;
  const int64_t limit = int64_t{std::clamp(volby_.IdleSeconds, MinIdleSeconds, MaxIdleSeconds)} * 1000;
  return tick::Since(stats_.TickPosledni, Ted()) >= limit;
}

Odezva Psani::Tik() {
  if (Necinny()) {
    // The learner walked away: the absence is dropped, not measured.
    Odezva o = Zastav();
    stats_.MsAktualni = 0;
    o.rychlost = Rychlost();
    return o;
  }
  Odezva o;
  if (opis_ && CasOpisuVyprsel(o)) return o;
  if (tick::Since(stats_.TickPosledni, Ted()) > 1000) {
    ZmerRychlost(stats_, Ted(), false);
    if (!Stop()) o.rychlost = Rychlost();
  }
  if (Stop() && !stav_.isEmpty()) {
    // The STOP mark blinks: its first character alternates with a space.
    stav_[0] = stav_[0] == QLatin1Char('#') ? QLatin1Char(' ') : QLatin1Char('#');
    o.stav = stav_;
  }
  return o;
}

// ---------------------------------------------------------------------------
// Fields

PoleChyb Psani::Chyby() const {
  return {QString::number(stats_.ChRadek), QString::number(stats_.ChCelkem),
          FormatDesetiny(FrekvenceChyb(stats_.ChCelkem, stats_.UhozyCelkem)),
          ChybyRadkuZvyraznit(stats_.ChRadek, volby_)};
}

PoleRychlosti Psani::Rychlost() const {
  const TTypingStats& s = stats_;
  return {QString::number(s.RychlostMin),
          QString::number(s.RychlostPrumer),
          QString::number(s.RychlostMax),
          QString::number(s.RychlostAbsPrumer),
          PoziceUkazatele(s.RychlostPrumer, volby_.SpeedScale),
          FormatDobaPsani(s.MsCelkem + s.MsAktualni),
          opis_ ? ZbyvaOpisu() : FormatOdhad(lekce_.PodilHotovo(radek_.Vozik), s.MsCelkem, s.UhozyCelkem)};
}

PoleRychlosti Psani::SmazanaRychlost() {
  PoleRychlosti r;
  r.doba = QStringLiteral("0:00");
  r.doKonce = QStringLiteral("-?-");
  return r;
}
