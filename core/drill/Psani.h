#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "core/drill/ChybneZnaky.h"
#include "core/drill/DrillFlow.h"
#include "core/drill/TypingState.h"
#include "core/drill/VysledekTextu.h"
#include "core/exam/Opis.h"
#include "core/lessons/Lekce.h"
#include "core/platform/Tick.h"
#include "core/settings/Options.h"

class IniFile;

// The cells of the typing box one step changed, in the order they are
// drawn: erased typed cells, the typed cell, the carriage, expected cells.
struct ZmenaBunek {
  static constexpr int8_t Zadna = -1;
  std::array<int8_t, 2> smazane{Zadna, Zadna};   // typed cells blanked
  int8_t napsana = Zadna;                        // the typed cell drawn with what it holds
  bool vozik = false;                            // the carriage marker drawn at its place
  std::array<int8_t, 2> predloha{Zadna, Zadna};  // expected cells drawn (the carriage's one highlighted)
  bool vse = false;                              // a new line: everything drawn anew

  bool Nic() const {
    return !vse && !vozik && napsana == Zadna && smazane == std::array<int8_t, 2>{Zadna, Zadna} &&
           predloha == std::array<int8_t, 2>{Zadna, Zadna};
  }
};

// The error fields of the status panel.
struct PoleChyb {
  QString radek;
  QString celkem;
  QString frekvence;            // per cent with one decimal
  bool zvyraznitRadek = false;  // the line's errors reach the repetition
};

// The speed fields, the gauge and the two time fields.
struct PoleRychlosti {
  QString min, prumer, max, absPrumer;
  int32_t ukazatel = 0;  // the gauge, within its scale
  QString doba;          // writing time "m:ss"
  QString doKonce;       // the estimate of the time left
};

// The line counter fields.
struct PoleRadku {
  QString cislo;
  QString pocet;
};

// The stop and continue commands as the menus and buttons present them.
struct Prikazy {
  std::optional<bool> pokracovatNabidnut;  // continue shown, stop hidden
  std::optional<QString> menuText;         // the menu's stop/continue command
  std::optional<QString> menuNapoveda;
};

// A text presented from its start or its saved line.
struct UvodTextu {
  QString uloha;    // the heading, for the task field
  QString titulek;  // what the caption says after the program's name, e.g. " lekce 5 (QWERTZ)"
  bool qwertz = true;
};

// What the window does next on its own.
enum class Dale {
  Nic,
  VybratLekci,    // nothing to type: the lesson choice opens
  VybratSoubor,   // after the last lesson or an own file: the file choice opens
  ZavritProgram,  // the learner asked to quit
  OpustitOpis,    // a copy test runs and the window was left: ask whether to abandon it
};

// A copy test that ended, by its time or at the end of its text.
struct KonecOpisu {
  VysledekOpisu vysledek;
  VysledekTextu zaznam;  // of druh Opis, for a journal
};

// The copy test in the drill: its clock starts with the first keystroke
// after F9, and the gross keystrokes are the characters typed and the line
// ends (Backspace is none).
struct StavOpisu {
  UrovenOpisu uroven = UrovenOpisu::Zakladni;
  int32_t msLimit = 0;
  std::optional<uint32_t> zacatek;
  int32_t hrube = 0;
  int32_t radku = 0;  // lines typed
  bool skoncil = false;
};

// Everything one call of the drill changed that the window shows. What is
// not given stays as it is.
struct Odezva {
  bool pouzito = true;  // the key was the drill's; an unused one is left to the focused control
  ZmenaBunek bunky;
  bool chybovyZvuk = false;  // the error signal sounds (the option allows it)
  std::optional<PoleChyb> chyby;
  std::optional<PoleRychlosti> rychlost;
  std::optional<PoleRadku> radek;
  std::optional<QString> stav;  // the typing-state field of the status bar
  std::optional<Prikazy> prikazy;
  std::optional<UvodTextu> uvod;
  std::optional<Hlaseni> hlaseni;  // a load's problem or notice, shown first
  bool novyText = false;           // a new text was started: typing stays stopped
  Dale dale = Dale::Nic;
  std::optional<VysledekTextu> konecTextu;  // the text was finished: the report shows it
  std::optional<KonecOpisu> konecOpisu;     // the copy test ended: its result window shows it
};

// The typing drill: the line being typed, its keys, its lines and texts,
// the stop and typing states and the measuring. It works on the lesson
// store, the statistics and the error tallies it is given, reads the
// options, and asks its clock for the time; it answers every call with
// what the window is to show.
class Psani {
 public:
  Psani(LEKCE& lekce, TTypingStats& stats, const TOptionsRec& volby, ChybneZnaky& chybyTextu,
        ChybneZnaky& chybyPoslednihoTextu, tick::Source hodiny = &tick::Now);
  Psani(const Psani&) = delete;
  Psani& operator=(const Psani&) = delete;

  const RadekPsani& Radek() const { return radek_; }
  bool Stop() const { return radek_.Stop; }
  const LEKCE& Lekce() const { return lekce_; }
  const TTypingStats& Statistika() const { return stats_; }

  // Keys. A typed Unicode character (Backspace as 8), Backspace, and the
  // keys that move between lines.
  Odezva Znak(char32_t znak);
  Odezva Backspace();
  Odezva Klavesa(KlavesaRadku klavesa);

  // Stop (F8), continue (F9), either (F10), and the once-a-second tick.
  Odezva Zastav();
  Odezva Pokracuj();
  Odezva ZastavNeboPokracuj();
  // Typing left without a key for the options' idle time stops as with F8,
  // and the interval since the last key is no writing time.
  Odezva Tik();
  // The learner went to another window: typing stops if the options say so.
  Odezva OknoOpusteno();

  // Presents the text the store holds, stopped, from its next line, with
  // the statistics as they are.
  Odezva ZacniText();
  // Texts. Each load that succeeds starts its text afresh, stopped; one
  // that fails leaves the text in progress as it was and says why.
  Odezva NactiLekci(int cislo, bool qwertz);
  Odezva NactiSoubor(const QString& soubor);
  // The lesson or own file and the line saved in the settings file, with
  // the statistics as they were read.
  Odezva ObnovPozici(const IniFile* ini);
  // The text in progress from its first line, with the statistics zeroed.
  Odezva ZnovuOdZacatku();
  // A practice text of the characters most often mistyped, built from the
  // lessons reached and saved into `slozka`, then loaded.
  Odezva Procvicit(const QString& slozka);
  // What the report's answer leads to.
  Odezva PoOdpovedi(OdpovedKonce odpoved);

  // The copy test (PsaniOpis.cpp). The text in the store becomes a test of
  // `uroven`, stopped at its first line. While it runs a line is never
  // given again, the carriage moves on after a wrong key, Enter always takes
  // the next line (before the line end it is one error for what is
  // missing), Backspace takes no error back, Up and Down do nothing and
  // typing cannot be stopped. Its time counts down in the time-to-end
  // field; when it is up, or the text runs out, the test ends at once and
  // later keys count for nothing.
  Odezva NastavOpis(UrovenOpisu uroven);
  bool JeOpis() const { return opis_.has_value(); }
  const std::optional<StavOpisu>& Opis() const { return opis_; }
  // The text in progress as it stands, stopped, for a window that shows
  // it anew (after a copy test had the window).
  Odezva UkazAktualni();

  // The fields as they stand, for a window that shows them anew.
  PoleChyb Chyby() const;
  PoleRychlosti Rychlost() const;

 private:
  uint32_t Ted() const { return hodiny_(); }
  bool NecinnostZastavuje() const;
  bool Necinny() const;
  Pocitadla Citace() { return {stats_, chybyTextu_, Ted()}; }
  void Zastav(Odezva& o);
  void Ukaz(const StavPsani& s, Odezva& o);
  void UkazRadek(const std::string& text, Odezva& o);
  void UkazUhoz(int stary, const ZnakVysledek& r, Odezva& o);
  void ZacniText(Odezva& o);
  void NovyText(Odezva& o);
  void PouzijNacteni(Nacteni n, VysledekTextu::Druh druh, Odezva& o);
  void DokonciText(Odezva& o);
  void UkazPodrzenySoubor(Odezva& o) const;
  void VymazChybyTextu();
  void ZaznamenejNapsani();
  Odezva ZpetKLekci();
  int32_t LekcePuvodu() const;
  static PoleRychlosti SmazanaRychlost();
  QString Titulek() const;
  // The copy test's side of the keys (PsaniOpis.cpp).
  bool UhozOpisu(Odezva& o);
  bool CasOpisuVyprsel(Odezva& o);
  void UkonciOpis(int32_t ms, Odezva& o);
  Odezva KlavesaOpisu(KlavesaRadku klavesa);
  PoleRadku RadkyOpisu() const;
  QString ZbyvaOpisu() const;

  LEKCE& lekce_;
  TTypingStats& stats_;
  const TOptionsRec& volby_;
  ChybneZnaky& chybyTextu_;
  ChybneZnaky& chybyPoslednihoTextu_;
  tick::Source hodiny_;
  RadekPsani radek_;
  QString stav_;  // the typing-state field as last shown; its mark blinks while stopped
  VysledekTextu::Druh druh_ = VysledekTextu::Druh::Lekce;
  std::optional<StavOpisu> opis_;
};

// Whether an own text file is the practice of weak keys the program wrote:
// after a restart it is graded and left as a practice.
bool JeProcviceni(const QString& soubor);
