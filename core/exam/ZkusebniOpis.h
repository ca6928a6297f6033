#pragma once
#include <QString>
#include <QStringList>

#include <optional>

#include "core/drill/ChybneZnaky.h"
#include "core/drill/Psani.h"
#include "core/drill/TypingState.h"
#include "core/exam/Opis.h"
#include "core/exam/OpisTexty.h"
#include "core/lessons/Lekce.h"
#include "core/settings/Options.h"

// One copy test with a text store, statistics, error tallies and options of
// its own, so that the learner's course position and statistics stay as
// they were whatever happens in the test.
class ZkusebniOpis {
 public:
  // The learner's options, with the test's rules in place of the drill's:
  // the carriage moves on after a wrong key and no line is given again.
  explicit ZkusebniOpis(const TOptionsRec& volbyUcene, tick::Source hodiny = &tick::Now);
  ZkusebniOpis(const ZkusebniOpis&) = delete;
  ZkusebniOpis& operator=(const ZkusebniOpis&) = delete;

  // Loads one of the program's texts, or an own text file, as a test of
  // `uroven`, stopped at its first line. A text that cannot be used leaves
  // no test (Engine().JeOpis() is false) and the answer says why.
  Odezva Nacti(UrovenOpisu uroven, const TextOpisu& text);
  Odezva NactiVlastniOpis(UrovenOpisu uroven, const QString& soubor);

  Psani& Engine() { return psani_; }
  const Psani& Engine() const { return psani_; }
  UrovenOpisu Uroven() const { return uroven_; }
  // The text's title, or the own file's name.
  const QString& NazevTextu() const { return nazev_; }
  const TOptionsRec& Volby() const { return volby_; }

 private:
  LEKCE lekce_;
  TTypingStats stats_{};
  TOptionsRec volby_;
  ChybneZnaky chyby_;
  ChybneZnaky chybyPosledniho_;
  Psani psani_;
  UrovenOpisu uroven_ = UrovenOpisu::Zakladni;
  QString nazev_;
};

// A copy test asked for on the command line: --opis=LEVEL, optionally
// --text=N (the program's text N, counted from 1).
struct SpusteniOpisu {
  std::optional<UrovenOpisu> uroven;  // nothing: no test asked for
  int cisloTextu = 0;                 // 0: a text at random
  QString chyba;                      // a wrong value, in Czech; empty when all is right
};

// Reads the program's arguments (the program's name first); arguments
// that are not ours are left alone.
SpusteniOpisu CtiSpusteniOpisu(const QStringList& argumenty);
// Checks the text's number against the texts there are: an empty string,
// or the reason in Czech.
QString OverCisloTextu(int cisloTextu, int pocetTextu);
// A text number from 1 to `pocetTextu` at random.
int NahodneCisloTextu(int pocetTextu);
