#include "core/exam/Opis.h"

#include "core/drill/Speed.h"

#include <algorithm>
#include <iterator>

namespace {

// At least `prah` net keystrokes a minute, compared without dividing:
// net / (ms / 60000) >= prah.
bool DosahujeRychlosti(const VysledekOpisu& v, int prah) {
  return v.milisekundy > 0 && v.cisteUhozy * 60000 >= int64_t{prah} * v.milisekundy;
}

// At most `setin` hundredths of a per cent of errors, compared without
// dividing: errors / gross * 10000 <= setin.
bool VeMeziChyb(const VysledekOpisu& v, int setin) {
  return v.hrubeUhozy > 0 && v.chyby * 10000 <= int64_t{setin} * v.hrubeUhozy;
}

// The most errors the gross keystrokes allow at `setin` hundredths of a per cent.
int64_t NejvyseChyb(const VysledekOpisu& v, int setin) { return int64_t{setin} * v.hrubeUhozy / 10000; }

// A value in tenths (mist 1) or hundredths (mist 2) with a decimal comma.
QString DecimalComma(int64_t hodnota, int mist) {
  const int64_t delitel = mist == 1 ? 10 : 100;
  return QStringLiteral("%1,%2").arg(hodnota / delitel).arg(hodnota % delitel, mist, 10, QLatin1Char('0'));
}

QString Percent(int64_t setin) { return DecimalComma(setin, 2) + QStringLiteral(" %"); }

void SpoctiCisla(VysledekOpisu& v) {
  v.cisteUhozy = std::max<int64_t>(v.hrubeUhozy - PenalizaceChyby * v.chyby, 0);
  if (v.milisekundy > 0) v.cistychZaMinutuDesetin = v.cisteUhozy * 600000 / v.milisekundy;
  v.presnostSetin = 10000;
  if (v.hrubeUhozy > 0) {
    v.chybovostSetin = v.chyby * 10000 / v.hrubeUhozy;
    // The accuracy is truncated on its own: 100 % minus the truncated error
    // rate would show 99,50 % for 99,495 %, a pass that is none.
    const int64_t chybovostNahoru = (v.chyby * 10000 + v.hrubeUhozy - 1) / v.hrubeUhozy;
    v.presnostSetin = std::max<int64_t>(10000 - chybovostNahoru, 0);
  }
  v.doba = FormatDobaPsani(static_cast<int32_t>(v.milisekundy));
  v.cistychZaMinutu = DecimalComma(v.cistychZaMinutuDesetin, 1);
  v.chybovost = Percent(v.chybovostSetin);
  v.presnost = Percent(v.presnostSetin);
}

// Nothing to grade: no keystroke, or no time to count the speed over.
QString NelzeHodnotit(const VysledekOpisu& v) {
  if (v.hrubeUhozy == 0) return QStringLiteral("Nebyl napsán žádný úhoz.");
  if (v.milisekundy == 0) return QStringLiteral("Doba psaní je nulová, rychlost nelze spočítat.");
  return {};
}

QString TextRychlosti(const VysledekOpisu& v, int prah, const QString& pro) {
  return QStringLiteral("čistých úhozů za minutu je %1, %2je třeba aspoň %3").arg(v.cistychZaMinutu, pro).arg(prah);
}

// In whole errors rather than in per cent: a truncated error rate of
// 0,159 % reads 0,15 %, which would seem to meet a limit it misses.
QString TextChyb(const VysledekOpisu& v, int setin, const QString& pro) {
  const int64_t nejvyse = NejvyseChyb(v, setin);
  const QString podil = Percent(setin) + QStringLiteral(" hrubých úhozů");
  if (nejvyse == 0)
    return QStringLiteral("počet chyb je %1, %2nesmí být žádná (%3 je méně než jedna chyba)")
        .arg(v.chyby)
        .arg(pro, podil);
  return QStringLiteral("počet chyb je %1, %2smí být nejvýš %3 (%4)").arg(v.chyby).arg(pro).arg(nejvyse).arg(podil);
}

// Names what fell short: the speed, the accuracy, or both. `pro` names the
// grade whose conditions they are, and is empty on a pass/fail level.
QString Nedostatky(const VysledekOpisu& v, int rychlost, int chybySetin, const QString& pro) {
  const bool pomalu = !DosahujeRychlosti(v, rychlost);
  const bool chyby = !VeMeziChyb(v, chybySetin);
  if (pomalu && chyby)
    return QStringLiteral("Rozhodly rychlost i přesnost: %1; %2.")
        .arg(TextRychlosti(v, rychlost, pro), TextChyb(v, chybySetin, pro));
  if (pomalu) return QStringLiteral("Rozhodla rychlost: %1.").arg(TextRychlosti(v, rychlost, pro));
  return QStringLiteral("Rozhodla přesnost: %1.").arg(TextChyb(v, chybySetin, pro));
}

QString NazevZnamky(int znamka) {
  switch (znamka) {
    case 1: return QStringLiteral("1 (výborný)");
    case 2: return QStringLiteral("2 (velmi dobrý)");
    case 3: return QStringLiteral("3 (dobrý)");
    default: return QStringLiteral("4 (neprospěl)");
  }
}

// A grade is decided by the better grade just missed; grade 1 by its own
// two conditions.
QString RozhodnutiZnamky(const VysledekOpisu& v) {
  if (QString nelze = NelzeHodnotit(v); !nelze.isEmpty()) return nelze;
  if (v.znamka == 1)
    return QStringLiteral("Splněny obě podmínky známky 1: aspoň %1 čistých úhozů za minutu a nejvýš %2 chyb.")
        .arg(MezeZnamek[0].rychlost)
        .arg(Percent(MezeZnamek[0].chybySetin));
  const MezZnamky& lepsi = MezeZnamek[v.znamka - 2];
  return Nedostatky(v, lepsi.rychlost, lepsi.chybySetin, QStringLiteral("pro známku %1 ").arg(lepsi.znamka));
}

void Oznamkuj(VysledekOpisu& v) {
  v.znamka = 4;
  for (const MezZnamky& mez : MezeZnamek) {
    if (DosahujeRychlosti(v, mez.rychlost) && VeMeziChyb(v, mez.chybySetin)) {
      v.znamka = mez.znamka;
      break;
    }
  }
  v.splneno = v.znamka <= 3;
  v.hodnoceni = NazevZnamky(v.znamka);
  v.rozhodnuti = RozhodnutiZnamky(v);
}

void Posud(VysledekOpisu& v) {
  const int prah = RychlostKeSplneni(v.uroven);
  v.splneno = DosahujeRychlosti(v, prah) && VeMeziChyb(v, NejvyseChybSetin);
  v.hodnoceni = v.splneno ? QStringLiteral("splněno") : QStringLiteral("nesplněno");
  if (QString nelze = NelzeHodnotit(v); !nelze.isEmpty())
    v.rozhodnuti = nelze;
  else if (v.splneno)
    v.rozhodnuti = QStringLiteral("Splněny obě podmínky: aspoň %1 čistých úhozů za minutu a přesnost aspoň %2.")
                       .arg(prah)
                       .arg(Percent(10000 - NejvyseChybSetin));
  else
    v.rozhodnuti = Nedostatky(v, prah, NejvyseChybSetin, QString());
}

}  // namespace

int MinutyUrovne(UrovenOpisu uroven) {
  switch (uroven) {
    case UrovenOpisu::Zakladni:
    case UrovenOpisu::Zvysena: return 10;
    case UrovenOpisu::Mistrovska: return 20;
    case UrovenOpisu::Cvicny3: return 3;
    case UrovenOpisu::Cvicny5: return 5;
  }
  return 10;
}

QString NazevUrovne(UrovenOpisu uroven) {
  switch (uroven) {
    case UrovenOpisu::Zakladni: return QStringLiteral("základní");
    case UrovenOpisu::Zvysena: return QStringLiteral("zvýšená rychlost");
    case UrovenOpisu::Mistrovska: return QStringLiteral("mistrovská");
    case UrovenOpisu::Cvicny3: return QStringLiteral("cvičný (3 minuty)");
    case UrovenOpisu::Cvicny5: return QStringLiteral("cvičný (5 minut)");
  }
  return {};
}

QString SlovoUrovne(UrovenOpisu uroven) {
  switch (uroven) {
    case UrovenOpisu::Zakladni: return QStringLiteral("zakladni");
    case UrovenOpisu::Zvysena: return QStringLiteral("zvysena");
    case UrovenOpisu::Mistrovska: return QStringLiteral("mistrovska");
    case UrovenOpisu::Cvicny3: return QStringLiteral("cvicny3");
    case UrovenOpisu::Cvicny5: return QStringLiteral("cvicny5");
  }
  return {};
}

std::optional<UrovenOpisu> UrovenZeSlova(QStringView slovo) {
  for (UrovenOpisu u : VsechnyUrovne)
    if (slovo == SlovoUrovne(u)) return u;
  return std::nullopt;
}

bool ZnamkujeSe(UrovenOpisu uroven) { return uroven != UrovenOpisu::Zvysena && uroven != UrovenOpisu::Mistrovska; }

int RychlostKeSplneni(UrovenOpisu uroven) {
  switch (uroven) {
    case UrovenOpisu::Zvysena: return 300;
    case UrovenOpisu::Mistrovska: return 400;
    default: return MezeZnamek[std::size(MezeZnamek) - 1].rychlost;
  }
}

VysledekOpisu SpoctiVysledek(UrovenOpisu uroven, int32_t hrubeUhozy, int32_t chyby, int32_t milisekundy) {
  VysledekOpisu v;
  v.uroven = uroven;
  v.hrubeUhozy = std::max(hrubeUhozy, 0);
  v.chyby = std::max(chyby, 0);
  v.milisekundy = std::max(milisekundy, 0);
  SpoctiCisla(v);
  if (ZnamkujeSe(uroven))
    Oznamkuj(v);
  else
    Posud(v);
  return v;
}
