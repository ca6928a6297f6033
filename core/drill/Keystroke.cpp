#include "core/drill/Keystroke.h"

#include "core/drill/Speed.h"
#include "core/lessons/Limits.h"

namespace {

void PocitejChybu(Pocitadla p, unsigned char ocekavano) {
  ++p.stats.ChRadek;
  ++p.stats.ChCelkem;
  p.chyby.Zapocti(ocekavano);
}

void PocitejSpravny(Pocitadla p) {
  ++p.stats.UhozyOKRadek;
  ++p.stats.UhozyOK;
}

// Counts, stores and judges a printable key; `bezKodu` makes it wrong
// whatever byte stands in for it.
ZnakVysledek Zapis(RadekPsani& line, Pocitadla p, unsigned char byte, bool bezKodu, bool moveOnError) {
  if (line.Stop) return {false, false, false};

  // Measured before judging, so the absolute speed does not yet include
  // this keystroke.
  ZmerRychlost(p.stats, p.ted, true);
  line.Napsano[line.Vozik] = static_cast<char>(byte);

  const bool chyba = bezKodu || line.Typed(line.Vozik) != line.Expected(line.Vozik);
  if (chyba) {
    PocitejChybu(p, line.Expected(line.Vozik));
    line.Chybna[line.Vozik] = true;
  } else {
    PocitejSpravny(p);
  }

  const bool posun = !chyba || moveOnError;
  line.ChybaNaVoziku = !posun;
  if (posun && line.Vozik < MaxZnakuRadku) ++line.Vozik;
  return {true, chyba, posun};
}

}  // namespace

bool IsTextCharacter(char32_t ch) { return ch >= 32 && !(ch >= 127 && ch < 160); }

ZnakVysledek NapsanyZnak(RadekPsani& line, Pocitadla p, unsigned char byte, bool moveOnError) {
  // Every byte from 128 up is a letter of the code page, not a C1 control.
  if (byte < 32 || byte == 127) return {false, false, false};
  return Zapis(line, p, byte, false, moveOnError);
}

ZnakVysledek NapsanyZnakBezKodu(RadekPsani& line, Pocitadla p, bool moveOnError) {
  return Zapis(line, p, RadekPsani::BezKodu, true, moveOnError);
}

BackspaceVysledek Backspace(RadekPsani& line, Pocitadla p) {
  if (line.Stop) return {false, false, false};

  ZmerRychlost(p.stats, p.ted, true);
  // The learner's reflex after a wrong key: take that key back, not the
  // right one before it.
  if (line.ChybaNaVoziku) {
    line.ChybaNaVoziku = false;
    line.Napsano[line.Vozik] = ' ';
    return {true, false, false};
  }
  const bool smazat69 = line.Vozik == MaxZnakuRadku;
  if (line.Vozik > 0) --line.Vozik;
  line.Napsano[line.Vozik] = ' ';
  return {true, smazat69, true};
}

EnterVysledek Enter(RadekPsani& line, Pocitadla p) {
  if (line.Stop) return EnterVysledek::Ignorovano;

  ZmerRychlost(p.stats, p.ted, true);
  // At the line end the line feed is expected, after it NUL.
  const unsigned char ocekavano = line.Expected(line.Vozik);
  if (ocekavano != static_cast<unsigned char>(RadekPsani::LineFeed) && ocekavano != 0) {
    PocitejChybu(p, ocekavano);
    return EnterVysledek::Chyba;
  }
  PocitejSpravny(p);
  return EnterVysledek::RadekHotov;
}

bool OpakovatRadek(const TTypingStats& s, const TOptionsRec& o) { return ChybyRadkuZvyraznit(s.ChRadek, o); }
