#pragma once
#include "core/lessons/Lekce.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's own copy-test texts, kept in one data file beside the
// lesson files, Windows-1250 with CR LF line ends:
//
//   two lines of file header (anything before the first marker is skipped)
//   $OPIS:01
//   the title of text 1
//   its lines, at least one
//   $OPIS:02
//   ...
//
// Markers are numbered 01, 02, ... in order. Every line after the header,
// markers aside, holds 1..69 characters; an empty line is damage.

// One copy-test text; every string is Windows-1250 bytes.
struct TextOpisu {
  std::string nazev;
  std::vector<std::string> radky;
  // Keystrokes of the whole text: each line's characters and its line end.
  int32_t Uhozu() const;
};

// The outcome of reading the texts: all of them, or none and the reason.
struct NacteniOpisu {
  std::vector<TextOpisu> texty;  // text N is texty[N - 1]
  std::optional<Hlaseni> hlaseni;
  explicit operator bool() const { return !hlaseni.has_value(); }
};

// The data file's name in the program folder.
inline constexpr char SouborOpisu[] = "OPISY.DAT";

// Reads the texts from `cesta`. A file that is missing, unreadable or
// damaged gives no texts and a Czech message naming the file and the
// reason; nothing of a damaged file is used.
NacteniOpisu NactiOpisy(const QString& cesta);
// The same for the data file beside the program.
NacteniOpisu NactiOpisy();
