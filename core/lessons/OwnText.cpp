#include "core/lessons/OwnText.h"

#include "core/lessons/Limits.h"
#include "core/lessons/TextEncoding.h"
#include "core/lessons/TextReader.h"

#include <algorithm>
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

// Tab is not a key the learner types.
void TabulatoryNaMezery(std::string& radek) {
  if (radek.find('\t') != std::string::npos) std::replace(radek.begin(), radek.end(), '\t', ' ');
}

}  // namespace

bool Zalom(std::string_view radek, std::vector<std::string>& radky) {
  if (radek.size() <= kMax) {
    radky.emplace_back(radek);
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
    radky.emplace_back(kus);
    BezMezerNaZacatku(radek);
  }
  if (!radek.empty()) radky.emplace_back(radek);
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
  v.radky.reserve(Pocet(text, '\n') + 1);
  std::string dlouhy;
  bool prvni = true;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view radek = text.substr(0, lf);
    text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    while (!radek.empty() && static_cast<unsigned char>(radek.back()) < 32) radek.remove_suffix(1);
    if (prvni) {
      prvni = false;
      if (radek.size() <= kMax) {
        v.nadpis = radek;  // the heading is kept whole
        TabulatoryNaMezery(v.nadpis);
        continue;
      }
      v.nadpis = jmenoSouboru;
    }
    if (radek.empty()) {
      v.preskoceno = true;
    } else if (radek.size() <= kMax) {
      TabulatoryNaMezery(v.radky.emplace_back(radek));
    } else {
      dlouhy.assign(radek);
      TabulatoryNaMezery(dlouhy);
      Zalom(dlouhy, v.radky);
      v.rozdeleno = true;
    }
  }
  return v;
}

}  // namespace textreader
