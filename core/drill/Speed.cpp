#include "core/drill/Speed.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/drill/TypingState.h"
#include "core/platform/Tick.h"

namespace {

constexpr double kMsZaMinutu = 60000.0;
constexpr int kHistorie = 32;
// The average takes the newest interval and at most this many kept ones.
constexpr int kPrumerZHistorie = 9;

// Truncates toward zero; a quotient out of the 32-bit range (only possible
// with absurd counters) is held at its edge instead of being undefined.
int32_t Orizni(double x) {
  if (std::isnan(x)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(std::trunc(x), lo, hi));
}

}  // namespace

void ZmerRychlost(TTypingStats& s, uint32_t ted, bool uhoz) {
  const int64_t b = tick::Since(s.TickPosledni, ted);

  if (uhoz) {
    ++s.UhozyRadek;
    ++s.UhozyCelkem;
    s.TickPosledni = ted;
  }

  const int pocet = std::clamp(s.MsMemPocet, 0, kHistorie);
  int64_t lo = b;
  int64_t hi = b;
  int64_t sum = b;
  int n = 1;
  for (int i = 0; i < pocet; ++i) {
    const int64_t m = s.MsMem[i];
    lo = std::min(lo, m);
    hi = std::max(hi, m);
    if (i < kPrumerZHistorie) {
      sum += m;
      ++n;
    }
  }

  // With nothing kept yet there is no speed to speak of.
  const bool historie = s.MsMemPocet > 0;
  s.RychlostMin = historie && hi > 0 ? Orizni(kMsZaMinutu / static_cast<double>(hi)) : 0;
  s.RychlostMax = historie && lo > 0 ? Orizni(kMsZaMinutu / static_cast<double>(lo)) : 0;
  s.RychlostPrumer = historie && sum > 0 ? Orizni(n * kMsZaMinutu / static_cast<double>(sum)) : 0;
  const int64_t doba = static_cast<int64_t>(s.MsCelkem) + b;
  s.RychlostAbsPrumer = historie && doba > 0 ? Orizni(s.UhozyOK * kMsZaMinutu / static_cast<double>(doba)) : 0;

  if (uhoz) {
    s.MsRadek = static_cast<int32_t>(s.MsRadek + b);
    s.MsCelkem = static_cast<int32_t>(doba);
    s.MsAktualni = 0;
    std::copy_backward(s.MsMem, s.MsMem + kHistorie - 1, s.MsMem + kHistorie);
    s.MsMem[0] = static_cast<int32_t>(b);
    s.MsMemPocet = std::min(pocet + 1, kHistorie);
  } else {
    s.MsAktualni = static_cast<int32_t>(b);
  }
}

int32_t FrekvenceChyb(int32_t chyby, int32_t uhozy) {
  if (uhozy <= 0) return 0;
  return Orizni(chyby * 1000.0 / uhozy);
}

QString FormatDesetiny(int32_t desetiny) { return QString::asprintf("%d,%d", desetiny / 10, desetiny % 10); }

QString FormatDobaPsani(int32_t ms) {
  const int32_t s = ms / 1000;
  return QString::asprintf("%d:%02d", s / 60, s % 60);
}

QString FormatOdhad(double podil, int32_t msCelkem, int32_t uhozyCelkem) {
  if (!(podil > 0.001) || uhozyCelkem < 100) return QStringLiteral("-?-");

  const double zbytek = msCelkem / podil - msCelkem;
  // Whole seconds, half up; past the end of the text there is nothing left.
  const int64_t e = std::max<int64_t>(Orizni((zbytek + 500) * 0.001), 0);
  if (e >= 120) return QString::number((e + 30) / 60);

  const int64_t e10 = (e + 9) / 10 * 10;
  return QString::asprintf("%d:%02d", static_cast<int>(e10 / 60), static_cast<int>(e10 % 60));
}

int32_t PoziceUkazatele(int32_t prumer, int32_t speedScale) {
  if (prumer < 0) return 0;
  return std::min(prumer, speedScale);
}

bool ChybyRadkuZvyraznit(int32_t chRadek, const TOptionsRec& o) { return o.ErrIsRep != 0 && chRadek > o.ErrRep; }
