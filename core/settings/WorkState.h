#pragma once
#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/drill/TypingState.h"

class IniFile;

// The working state kept in the settings file between runs: which value
// goes where, its default and the corrections made when it is read. Every
// function does nothing (or gives the defaults) without a settings file;
// writers change the file in memory, the caller saves it.

// [Statistika]: the totals of the text in progress without the share of the
// line in progress, which is typed again from its start, and the newest
// keystroke intervals.
void UlozStatistiku(const TTypingStats& stats, IniFile* ini);
// Every field is zeroed and the stamp set to now before the section is read.
void NactiStatistiku(TTypingStats& stats, const IniFile* ini);
// Reads "1f4,2a3,c8," into the interval list; an entry without its comma or
// one that is not a hexadecimal number ends the list. Returns the count.
int32_t NactiMsMem(std::string_view text, int32_t (&mem)[32]);

// [Font]: the typing font.
struct TFontZaznam {
  QString Name = QStringLiteral("Courier New");
  int32_t Size = 12;  // points
  bool Bold = false;
  bool Italic = false;

  bool operator==(const TFontZaznam&) const = default;
};
// The largest size kept: the typing box is drawn into one image, and a
// bigger font would ask for more memory than a screen ever needs.
inline constexpr int32_t NejvetsiVelikostFontu = 200;
// `nainstalovan` tells whether a face name is an installed font; one that is
// not falls back to the default face with the saved size and style.
TFontZaznam CtiFont(const IniFile* ini, const std::function<bool(const QString&)>& nainstalovan);
void ZapisFont(const TFontZaznam& font, IniFile* ini);

// [Window]: the outer bounds of the main window as saved, with the defaults
// of a first start (centred, 800 x 600). OpravMezeOkna corrects them onto
// the screen they belong to.
QRect CtiOkno(const IniFile* ini);
void ZapisOkno(const QRect& outer, IniFile* ini);

// [Lekce]: what was loaded, its line and the presets of the two choice
// commands.
struct TPozice {
  int32_t Cislo = 0;     // preset of the lesson choice
  int32_t CisloAkt = 1;  // what to load: 1..44 a lesson, -1 the own file
  QString UzivSoubor;    // the own file, full path
  int32_t CisloRadku = 1;
  bool QWERTZ = true;
  // The highest lesson typed, not merely opened; a file from before it was
  // kept takes the preset of the lesson choice.
  int32_t NapsanaLekce = 0;
};
TPozice CtiPozici(const IniFile* ini);
void ZapisPozici(const TPozice& pozice, IniFile* ini);

enum class CoNacist { Soubor, Lekce, Nic };
// The own file only while it exists; a lesson only with a valid number.
CoNacist VyberNacteni(const TPozice& pozice, bool souborExistuje);
// Whether the saved line can be resumed in a text of `pocetRadku` lines.
bool LzeNavazat(int32_t ulozenyRadek, std::size_t pocetRadku);
