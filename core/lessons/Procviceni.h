#pragma once
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/drill/ChybneZnaky.h"
#include "core/lessons/Lekce.h"

// A practice text for the keys the learner gets wrong: lines of words taken
// from the built-in lessons already typed, so that it never asks for a key
// not yet taught, with the words holding the weak characters drawn more
// often. The words are clean: in small letters, without punctuation and
// without the drills of the first lessons, unless a weak key is a capital or
// a punctuation mark. Text is Windows-1250 bytes.
struct TextProcviceni {
  std::string nadpis;  // "Procvičení: ř ě č"
  std::vector<std::string> radky;
};

constexpr int RadkuProcviceni = 15;
// At most this many weak characters are practised (and named) at a time.
constexpr int ZnakuProcviceni = 5;

// Builds the text from the lines of the lessons reached and the characters
// with the most errors, most first, the same for the same seed: the first
// ZnakuProcviceni of them that the lessons reached hold are practised. Nothing
// when none of them occurs in the lessons reached.
std::optional<TextProcviceni> SestavProcviceni(const std::vector<std::string>& lessonLines,
                                               const std::vector<ChybneZnaky::Polozka>& weak, uint32_t seed);

// The text lines of built-in lessons 1 .. `reached` in the given keyboard
// variant, read by the lesson reader.
std::vector<std::string> RadkyLekciDo(int reached, bool qwertz);

// Saves the text as an own text file (UTF-8 with a byte-order mark, the
// heading first); false when it cannot be written.
bool UlozProcviceni(const QString& path, const TextProcviceni& text);

// The practice command as a whole: which errors it practises (those of the
// text in progress, else those of the last text finished), the text built
// from the lessons up to `dosazenaLekce` and saved as Procviceni.txt in
// `slozka`, ready to load; or what to tell the learner instead.
struct PripravaProcviceni {
  std::optional<QString> soubor;   // the saved practice
  std::optional<Hlaseni> hlaseni;  // why there is none
  ChybneZnaky zaklad;              // the errors it was built from, its line in progress included
};
PripravaProcviceni PripravProcviceni(const ChybneZnaky& rozepsany, const ChybneZnaky& posledni, int dosazenaLekce,
                                     bool qwertz, const QString& slozka, uint32_t seed);
