#pragma once
#include <QString>
#include <optional>
#include <string>

#include "core/drill/Keystroke.h"
#include "core/lessons/Lekce.h"
#include "core/settings/Options.h"

// The decisions of the drill that the main window only draws: where Enter,
// Up and Down lead, what the report's answer leads to, and the stop and
// continue state with its texts. Each function changes the drill and the
// lesson store and returns what the window has to show.

// The keys that move between lines.
enum class KlavesaRadku { Enter, Nahoru, Dolu };

struct KrokRadku {
  enum class Co {
    Nic,         // nothing to show (stopped, or no line that way); the key is still used up
    Chyba,       // Enter inside the line: an error, the line stays
    Radek,       // show `radek`, with zeroed line counters
    KonecTextu,  // the last line is done: the report comes
  };
  Co co = Co::Nic;
  std::string radek;
};

// A new line zeroes the line counters of the statistics and of the tally.
KrokRadku PoKlavese(KlavesaRadku klavesa, RadekPsani& line, Pocitadla p, LEKCE& lekce, const TOptionsRec& o);

// The answers of the end-of-lesson report.
enum class OdpovedKonce {
  Zavreno = 2,   // close box or Esc: counts as repeat
  Konec = 3,     // quit the program
  Opakovat = 4,  // the same text again
  Dalsi = 6,     // go on
};

// The report's dialog result as an answer; anything else counts as closed.
OdpovedKonce OdpovedZVysledku(int vysledek);

struct PoKonci {
  enum class Co {
    Zavrit,          // close the program
    NovyText,        // the next lesson is loaded: start it
    VybratSoubor,    // after the last lesson or an own file: choose a file
    ZnovuOdZacatku,  // start the finished text over
    Zustat,          // the next lesson failed to load: the finished text stays
  };
  Co co = Co::ZnovuOdZacatku;
  std::optional<Hlaseni> hlaseni;  // to show before acting
};

// Loads the next lesson when the answer asks for it.
PoKonci PoOdpovedi(OdpovedKonce odpoved, LEKCE& lekce);

// The stop and continue commands. What is not given stays as it is.
struct StavPsani {
  bool stop = true;
  QString status;                          // the typing-state field
  std::optional<bool> pokracovatNabidnut;  // the continue command shown (and stop hidden)
  std::optional<QString> menuText;         // the menu's stop/continue command
  std::optional<QString> menuNapoveda;
  bool vybratLekci = false;  // nothing to type: the lesson choice opens
};

StavPsani Zastavit(bool maText);
StavPsani Pokracovat(bool maText);
