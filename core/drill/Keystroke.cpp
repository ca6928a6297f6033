#include "core/drill/Keystroke.h"

#include "core/drill/ChybneZnaky.h"
#include "core/drill/Speed.h"
#include "core/lessons/Limits.h"

namespace {

void PocitejChybu(unsigned char ocekavano) {
  ++TypingStats.ChRadek;
  ++TypingStats.ChCelkem;
  ChybyTextu.Zapocti(ocekavano);
}

void PocitejSpravny() {
  ++TypingStats.UhozyOKRadek;
  ++TypingStats.UhozyOK;
}

// Counts, stores and judges a printable key; `bezKodu` makes it wrong
// whatever byte stands in for it.
ZnakVysledek Zapis(RadekPsani& line, unsigned char byte, bool bezKodu, bool moveOnError) {
  if (line.Stop) return {false, false, false};

  // Measured before judging, so the absolute speed does not yet include
  // this keystroke.
  ZmerRychlost(true);
  line.Napsano[line.Vozik] = static_cast<char>(byte);

  const bool chyba = bezKodu || line.Typed(line.Vozik) != line.Expected(line.Vozik);
  if (chyba)
    PocitejChybu(line.Expected(line.Vozik));
  else
    PocitejSpravny();

  const bool posun = !chyba || moveOnError;
  if (posun && line.Vozik < MaxZnakuRadku) ++line.Vozik;
  return {true, chyba, posun};
}

}  // namespace

bool IsTextCharacter(char32_t ch) { return ch >= 32 && !(ch >= 127 && ch < 160); }

ZnakVysledek NapsanyZnak(RadekPsani& line, unsigned char byte, bool moveOnError) {
  if (byte < 32 || byte == 127) return {false, false, false};
  return Zapis(line, byte, false, moveOnError);
}

ZnakVysledek NapsanyZnakBezKodu(RadekPsani& line, bool moveOnError) {
  return Zapis(line, RadekPsani::BezKodu, true, moveOnError);
}

BackspaceVysledek Backspace(RadekPsani& line) {
  if (line.Stop) return {false, false};

  ZmerRychlost(true);
  const bool smazat69 = line.Vozik == MaxZnakuRadku;
  if (line.Vozik > 0) --line.Vozik;
  line.Napsano[line.Vozik] = ' ';
  return {true, smazat69};
}

EnterVysledek Enter(RadekPsani& line) {
  if (line.Stop) return EnterVysledek::Ignorovano;

  ZmerRychlost(true);
  // At the line end the line feed is expected, after it NUL.
  const unsigned char ocekavano = line.Expected(line.Vozik);
  if (ocekavano != static_cast<unsigned char>(RadekPsani::LineFeed) && ocekavano != 0) {
    PocitejChybu(ocekavano);
    return EnterVysledek::Chyba;
  }
  PocitejSpravny();
  return EnterVysledek::RadekHotov;
}

bool OpakovatRadek(const TOptionsRec& o) { return ChybyRadkuZvyraznit(TypingStats.ChRadek, o); }
