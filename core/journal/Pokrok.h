#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QTimeZone>
#include <array>
#include <vector>

#include "core/journal/ZaznamTextu.h"
#include "core/keyboard/KeyboardMap.h"

// What the progress window shows, worked out from the journal's records
// (in the order they were finished).

// Which texts a chart or a figure takes.
struct VyberTextu {
  enum class Co { Vse, Lekce, VlastniTexty, JednaLekce, Opisy };
  Co co = Co::Vse;
  int lekce = 0;  // for JednaLekce
  bool Bere(const ZaznamTextu& z) const;
};

// One text on the chart with the running average of the last texts
// before it, itself included.
struct BodPokroku {
  QDateTime kdy;
  int rychlost = 0;   // correct keystrokes per minute
  int frekvence = 0;  // errors per mille
  double prumerRychlosti = 0;
  double prumerFrekvence = 0;
};
inline constexpr int kOknoPrumeru = 10;
std::vector<BodPokroku> BodyPokroku(const std::vector<ZaznamTextu>& zaznamy, const VyberTextu& vyber);

// A line of many points drawn with at most `maxPoints` of them: of each run
// of neighbouring points the lowest and the highest stay, in their order,
// and so do the first and the last point. A chart a few hundred pixels wide
// draws it as it would draw all of them, in a fraction of the time.
QList<QPointF> ThinOutLine(const QList<QPointF>& points, int maxPoints);

// One built-in lesson in the course table.
struct StavLekce {
  enum class Barva { Neprobrana, Probrana, Splnena };
  int pocet = 0;
  int nejRychlost = 0;    // correct keystrokes per minute
  int nejFrekvence = -1;  // the fewest errors per mille; -1 when never typed
  int nejStupenChyb = 0;  // the best grades, 1 best; 0 when never typed
  int nejStupenRychlosti = 0;
  QDate naposledy;  // in the local time zone
  Barva barva = Barva::Neprobrana;
};
inline constexpr int kPocetLekciKurzu = 44;
std::array<StavLekce, kPocetLekciKurzu> PrehledLekci(const std::vector<ZaznamTextu>& zaznamy,
                                                     const QTimeZone& zona = QTimeZone::systemTimeZone());

// Time spent typing and the days in a row that end today or yesterday
// (a day not yet typed does not break the series).
struct CasPsani {
  qint64 dnesMs = 0;
  qint64 tydenMs = 0;  // this calendar week, Monday first
  qint64 celkemMs = 0;
  int textu = 0;
  int dnuVRade = 0;
};
CasPsani SpocitejCas(const std::vector<ZaznamTextu>& zaznamy, const QDate& dnes,
                     const QTimeZone& zona = QTimeZone::systemTimeZone());

// The errors of the last `posledních` texts on the keys of the keyboard:
// a letter typed with a dead key counts on both its keys; Shift does not.
inline constexpr int kPosledniTextyChyb = 20;
std::array<int, kKeyCount> ChybyNaKlavesach(const std::vector<ZaznamTextu>& zaznamy,
                                            int poslednich = kPosledniTextyChyb);
// The keys with the most errors, most first, at most `n`, none without error.
std::vector<KeyId> NejslabsiKlavesy(const std::array<int, kKeyCount>& chyby, int n = 5);

// The errors per character of the last texts together, for the weak-key
// practice.
ChybneZnaky ChybyPoslednichTextu(const std::vector<ZaznamTextu>& zaznamy, int poslednich = kPosledniTextyChyb);
