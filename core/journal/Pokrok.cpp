/*
 * Derives the progress window's figures from the journal's records, each function in a single pass
 * and with no state kept between calls. The chart points are filtered through VyberTextu and carry
 * a sliding average, and ThinOutLine shortens such a line for drawing. The error tallies read only
 * the tail of the vector, so they rely on the records being in finishing order.
 */
#include "core/journal/Pokrok.h"

#include <algorithm>
#include <deque>
#include <set>

// Practice texts (Procviceni) are taken only by Vse; the final return is reached only by a value
// outside the enum.
bool VyberTextu::Bere(const ZaznamTextu& z) const {
  switch (co) {
    case Co::Vse: return true;
    case Co::Lekce: return z.druh == ZaznamTextu::Druh::Lekce;
    case Co::VlastniTexty: return z.druh == ZaznamTextu::Druh::Soubor;
    case Co::JednaLekce: return z.druh == ZaznamTextu::Druh::Lekce && z.cisloLekce == lekce;
    case Co::Opisy: return z.druh == ZaznamTextu::Druh::Opis;
  }
  return false;
}

std::vector<BodPokroku> BodyPokroku(const std::vector<ZaznamTextu>& zaznamy, const VyberTextu& vyber) {
  std::vector<BodPokroku> body;
  std::deque<const ZaznamTextu*> okno;
  double sumaRychlosti = 0, sumaFrekvenci = 0;
  for (const ZaznamTextu& z : zaznamy) {
    if (!vyber.Bere(z)) continue;
    okno.push_back(&z);
    sumaRychlosti += z.rychlostAbsolutni;
    sumaFrekvenci += z.frekvenceChyb;
    // Keeps the average over the 10 latest selected texts: with 12 selected, the 12th point
    // averages texts 3 to 12, while the 3rd point averages only the first 3.
    if (okno.size() > kOknoPrumeru) {
      sumaRychlosti -= okno.front()->rychlostAbsolutni;
      sumaFrekvenci -= okno.front()->frekvenceChyb;
      okno.pop_front();
    }
    const auto n = static_cast<double>(okno.size());
    body.push_back({z.kdy, z.rychlostAbsolutni, z.frekvenceChyb, sumaRychlosti / n, sumaFrekvenci / n});
  }
  return body;
}

QList<QPointF> ThinOutLine(const QList<QPointF>& points, int maxPoints) {
  const qsizetype n = points.size();
  if (n <= maxPoints || maxPoints < 4) return points;
  // With 1000 points and maxPoints 300, runs is 149 and run 0 takes indices 0 to 5; two points a
  // run plus the two ends give at most 2 + 2 × 149 = 300.
  const qsizetype runs = (maxPoints - 2) / 2;
  QList<QPointF> r;
  r.reserve(maxPoints);
  r << points.front();
  for (qsizetype b = 0; b < runs; ++b) {
    const qsizetype from = b * n / runs, to = (b + 1) * n / runs;
    qsizetype low = from, high = from;
    for (qsizetype i = from + 1; i < to; ++i) {
      if (points[i].y() < points[low].y()) low = i;
      if (points[i].y() > points[high].y()) high = i;
    }
    // Adding the two extremes by index, not as low then high, keeps the line's left-to-right
    // order.
    const qsizetype first = std::min(low, high), second = std::max(low, high);
    // The first and the last point are there already.
    if (first != 0 && first != n - 1) r << points[first];
    if (second != first && second != n - 1) r << points[second];
  }
  r << points.back();
  return r;
}

std::array<StavLekce, kPocetLekciKurzu> PrehledLekci(const std::vector<ZaznamTextu>& zaznamy, const QTimeZone& zona) {
  std::array<StavLekce, kPocetLekciKurzu> r{};
  // Grades run from 1, the best, and 0 means none yet, so the first grade is taken as it is and
  // later ones keep the smaller.
  auto lepsi = [](int stary, int novy) { return stary == 0 ? novy : std::min(stary, novy); };
  for (const ZaznamTextu& z : zaznamy) {
    if (z.druh != ZaznamTextu::Druh::Lekce || z.cisloLekce < 1 || z.cisloLekce > kPocetLekciKurzu) continue;
    StavLekce& s = r[z.cisloLekce - 1];
    ++s.pocet;
    s.nejRychlost = std::max(s.nejRychlost, z.rychlostAbsolutni);
    s.nejFrekvence = s.nejFrekvence < 0 ? z.frekvenceChyb : std::min(s.nejFrekvence, z.frekvenceChyb);
    s.nejStupenChyb = lepsi(s.nejStupenChyb, z.stupenChyb);
    s.nejStupenRychlosti = lepsi(s.nejStupenRychlosti, z.stupenRychlosti);
    s.naposledy = std::max(s.naposledy, z.kdy.toTimeZone(zona).date());
    // Splnena is never undone, since a record without the advice lifts only Neprobrana to
    // Probrana.
    if (z.pokracovat)
      s.barva = StavLekce::Barva::Splnena;
    else if (s.barva == StavLekce::Barva::Neprobrana)
      s.barva = StavLekce::Barva::Probrana;
  }
  return r;
}

CasPsani SpocitejCas(const std::vector<ZaznamTextu>& zaznamy, const QDate& dnes, const QTimeZone& zona) {
  CasPsani c;
  // Monday of this week: dayOfWeek is 1 for Monday, so for a Wednesday (3) this goes back 2 days.
  const QDate pondeli = dnes.addDays(1 - dnes.dayOfWeek());
  std::set<QDate> dny;
  for (const ZaznamTextu& z : zaznamy) {
    const QDate den = z.kdy.toTimeZone(zona).date();
    c.celkemMs += z.ms;
    ++c.textu;
    if (den == dnes) c.dnesMs += z.ms;
    if (den >= pondeli && den <= dnes) c.tydenMs += z.ms;
    dny.insert(den);
  }
  // Counting starts at yesterday when today has no text yet, then walks back while each day has
  // one; texts on the 3rd, 4th and 5th with today the 6th give 3.
  QDate den = dny.count(dnes) ? dnes : dnes.addDays(-1);
  while (dny.count(den)) {
    ++c.dnuVRade;
    den = den.addDays(-1);
  }
  return c;
}

std::array<int, kKeyCount> ChybyNaKlavesach(const std::vector<ZaznamTextu>& zaznamy, int poslednich) {
  std::array<int, kKeyCount> r{};
  const size_t od = zaznamy.size() > size_t(poslednich) ? zaznamy.size() - size_t(poslednich) : 0;
  for (size_t i = od; i < zaznamy.size(); ++i) {
    const KeyboardMap& mapa = KeyboardMap::Of(zaznamy[i].qwertz);
    for (const auto& p : zaznamy[i].chybyZnaku) {
      const KeyStrokes& tahy = mapa.StrokesFor(p.znak);
      // The count goes to each step's main key; the key held with it is never read, so 'Ů' with 2
      // errors adds 2 to Semicolon and 2 to U.
      for (int k = 0; k < tahy.count; ++k)
        if (tahy.step[k].key != KeyId::None) r[static_cast<int>(tahy.step[k].key)] += p.pocet;
    }
  }
  return r;
}

std::vector<KeyId> NejslabsiKlavesy(const std::array<int, kKeyCount>& chyby, int n) {
  std::vector<KeyId> r;
  for (int i = 0; i < kKeyCount; ++i)
    if (chyby[i] > 0) r.push_back(static_cast<KeyId>(i));
  // Ties keep the keyboard's order.
  std::stable_sort(r.begin(), r.end(),
                   [&chyby](KeyId a, KeyId b) { return chyby[static_cast<int>(a)] > chyby[static_cast<int>(b)]; });
  // Keys without errors were dropped above, so fewer than n may come back.
  if (r.size() > size_t(n)) r.resize(size_t(n));
  return r;
}

ChybneZnaky ChybyPoslednichTextu(const std::vector<ZaznamTextu>& zaznamy, int poslednich) {
  ChybneZnaky r;
  const size_t od = zaznamy.size() > size_t(poslednich) ? zaznamy.size() - size_t(poslednich) : 0;
  for (size_t i = od; i < zaznamy.size(); ++i)
    for (const auto& p : zaznamy[i].chybyZnaku)
      for (int k = 0; k < p.pocet; ++k) r.Zapocti(p.znak);
  r.NovyRadek();
  return r;
}
