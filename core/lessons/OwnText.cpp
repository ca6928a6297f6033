#include "core/lessons/OwnText.h"

#include "core/lessons/BinaryText.h"
#include "core/lessons/Limits.h"
#include "core/lessons/TextEncoding.h"
#include "core/lessons/TextReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace textreader {
namespace {

constexpr std::size_t kMax = MaxZnakuRadku;

void BezMezerNaZacatku(std::string_view& s) {
  const std::size_t k = s.find_first_not_of(' ');
  s.remove_prefix(k == std::string_view::npos ? s.size() : k);
}

// Moves the text between the CR bytes together, a stretch at a time.
void BezCr(std::string& text) {
  std::size_t cil = text.find('\r');
  if (cil == std::string::npos) return;
  for (std::size_t od = cil + 1; od <= text.size();) {
    std::size_t cr = text.find('\r', od);
    if (cr == std::string::npos) cr = text.size();
    std::memmove(text.data() + cil, text.data() + od, cr - od);
    cil += cr - od;
    od = cr + 1;
  }
  text.resize(cil);
}

enum Ridici : unsigned char { kZnak, kMezera, kTabulator, kVynechat };

// What becomes of each byte of a line.
constexpr std::array<Ridici, 256> kRidici = [] {
  std::array<Ridici, 256> t{};
  for (int b = 0; b < 32; ++b) t[b] = kVynechat;
  t['\t'] = kTabulator;
  t['\v'] = kMezera;
  t['\f'] = kMezera;
  t[127] = kVynechat;
  for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) t[b] = kVynechat;
  return t;
}();

}  // namespace

bool BezRidicich(std::string_view radek, std::string& vystup) {
  vystup.clear();
  bool zmeneno = false;
  for (char c : radek) {
    switch (kRidici[static_cast<unsigned char>(c)]) {
      case kZnak: vystup.push_back(c); break;
      case kTabulator: vystup.push_back(' '); break;
      case kMezera:
        vystup.push_back(' ');
        zmeneno = true;
        break;
      case kVynechat: zmeneno = true; break;
    }
  }
  return zmeneno;
}

bool Zalom(std::string_view radek, RadkyTextu& radky) {
  if (radek.size() <= kMax) {
    radky.push_back(radek);
    return false;
  }
  while (radek.size() > kMax) {
    // A space at kMax still lets the first kMax characters make a line.
    const std::size_t mezera = radek.substr(0, kMax + 1).rfind(' ');
    std::string_view kus;
    if (mezera != std::string_view::npos) {
      kus = radek.substr(0, mezera);
      const std::size_t konec = kus.find_last_not_of(' ');
      kus = kus.substr(0, konec == std::string_view::npos ? 0 : konec + 1);
    }
    if (kus.empty()) {
      kus = radek.substr(0, kMax);  // a word longer than a line
      radek.remove_prefix(kMax);
    } else {
      radek.remove_prefix(mezera);
    }
    radky.push_back(kus);
    BezMezerNaZacatku(radek);
  }
  if (!radek.empty()) radky.push_back(radek);
  return true;
}

VlastniText CtiVlastniText(std::string obsah, std::string_view jmenoSouboru) {
  VlastniText v;
  Prevod prevod = NaCp1250(std::move(obsah));
  if (JeBinarni(prevod.bajty)) {
    v.binarni = true;
    return v;
  }
  v.nahrazeno = prevod.nahrazeno;
  v.neplatne = prevod.neplatne;
  v.typografie = prevod.typografie;

  // Text mode: the text ends at Ctrl-Z and the CR bytes go wherever they
  // stand.
  std::string& bajty = prevod.bajty;
  bajty.resize(std::min(bajty.size(), bajty.find(KonecSouboru)));
  BezCr(bajty);
  std::string_view text = bajty;
  // Only a word broken inside adds a line end, one per full line of it;
  // every other byte of the lines comes from the text.
  v.radky.reserve(text.size() + text.size() / kMax + 1);
  std::string cisty;
  bool prvni = true;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view radek = text.substr(0, lf);
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    while (!radek.empty() && static_cast<unsigned char>(radek.back()) < 32) radek.remove_suffix(1);
    bool ridici = false;
    if (std::any_of(radek.begin(), radek.end(),
                    [](char c) { return kRidici[static_cast<unsigned char>(c)] != kZnak; })) {
      ridici = BezRidicich(radek, cisty);
      radek = cisty;
    }
    if (prvni) {
      prvni = false;
      if (radek.size() <= kMax) {
        v.nadpis = radek;  // the heading is kept whole
        continue;
      }
      v.nadpis = jmenoSouboru;
    }
    v.ridici |= ridici;
    if (radek.empty()) {
      v.preskoceno = true;
    } else {
      v.rozdeleno |= Zalom(radek, v.radky);
    }
  }
  return v;
}

}  // namespace textreader
