#pragma once
#include "core/lessons/RadkyTextu.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class IniFile;

// What a load has to tell the learner: a problem of the installation or of
// file access, or a notice about an own text file. The main window shows it.
struct Hlaseni {
  enum class Druh { Chyba, Info };
  Druh druh = Druh::Info;
  QString text;
  bool operator==(const Hlaseni&) const = default;
};

// The outcome of a load: whether the text was replaced, and what to show
// afterwards (a failure always says why; a success may carry a notice).
struct Nacteni {
  bool ok = false;
  std::optional<Hlaseni> hlaseni;
  // ObnovPozici: the saved line is resumed, and with it the statistics
  // read at start-up; otherwise they start afresh.
  bool navazuje = false;
  // ObnovPozici: the own file in progress did not load (renamed, on a disk
  // not mounted); its saved position and statistics are kept as they are.
  bool podrzeno = false;
  explicit operator bool() const { return ok; }
};

// The text the learner practises: the heading and the lines of one built-in
// lesson or of one own text file, with the line being typed and the
// keystroke counts from which the drill estimates how much is done.
// Every string is Windows-1250 bytes; paths are QString.
//
// A keystroke count of a line is its length + 1: the Enter that ends it.
class LEKCE {
 public:
  LEKCE();

  // Lines of the loaded text in file order; each holds 1..69 characters.
  RadkyTextu Radky;
  std::string UvodniRadek;
  // The last built-in lesson loaded successfully (1..44), 0 when none.
  int32_t Cislo;
  // The highest built-in lesson of which the learner has typed a line to its
  // end (0 when none): the practice of weak keys takes its words up to it.
  int32_t NapsanaLekce = 0;
  // The last own text file loaded successfully, empty when none.
  QString UzivSoubor;
  // The line saved in the settings file, read at start-up.
  int32_t UlozenyRadek;
  // The saved line of an own file that did not load at start-up: written
  // back unchanged, with the file, until another text is loaded.
  std::optional<int32_t> PodrzenyRadek;
  // Keyboard variant of the built-in lessons: true QWERTZ, false QWERTY.
  bool QWERTZ;
  // What is loaded now: 1..44 a built-in lesson, -1 an own file, 0 nothing.
  int32_t CisloAkt;
  // The own file loaded now; empty unless CisloAkt is -1.
  QString AktSoubor;
  // The current line counted from 1; 0 before the first line is taken.
  int32_t CisloRadku;
  // Keystrokes of the whole text, of the lines before the current one and
  // of the current line (0 before the first line is taken).
  int32_t UhozuVLekci;
  int32_t UhozuPred;
  int32_t UhozuRadku;

  // Empties the text and the position. The heading, the last lesson and
  // own file, the variant and the saved line stay.
  void Vymaz();

  // Loads built-in lesson `cislo` in the given keyboard variant from the
  // lesson data files beside the program. A failed load leaves the store
  // exactly as it was: the text in progress, its line and heading.
  Nacteni NactiLekci(int cislo, bool qwertz);

  // Loads an own text file: the first line is the heading, every further
  // non-empty line a text line. Shortened or skipped lines come back as a
  // notice; a failed load leaves the store as it was.
  Nacteni NactiSoubor(const QString& jmeno);

  // Navigation: the out argument is written only when true is returned; a
  // step outside the text returns false and changes nothing.
  bool PrvniRadek(std::string& radek);
  bool DalsiRadek(std::string& radek);
  bool PredchoziRadek(std::string& radek);
  bool VyberRadek(std::string& radek);

  // Recounts UhozuPred and UhozuRadku for CisloRadku, as if the learner had
  // stepped there line by line; returns UhozuPred.
  int32_t SpoctiUhozuPred();

  // The position kept in [Lekce] of the settings file; both do nothing
  // without one. ObnovPozici loads the saved lesson or own file and prepares
  // the saved line for the drill's next DalsiRadek. An own file that does not
  // load is named to the learner and its position held; the notices about an
  // own file's content were given when it was chosen and are not repeated.
  // Returns what the load has to tell the learner and whether the saved
  // line is resumed or held.
  void UlozPozici(IniFile* ini) const;
  Nacteni ObnovPozici(const IniFile* ini);

  // The fraction of the text done, given the characters done on the
  // current line; 0 before the first line or for a text without keystrokes.
  double PodilHotovo(int p) const;

 private:
  // Takes a loaded text in place of the current one, at no line yet.
  void Prevezmi(std::string nadpis, RadkyTextu radky);
};

// The one lesson text store of the program.
extern LEKCE AktLekce;
