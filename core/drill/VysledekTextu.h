#pragma once
#include <QString>
#include <cstdint>

#include "core/drill/ChybneZnaky.h"
#include "core/report/Hodnoceni.h"

// One finished text as the drill saw it: what was typed, what was counted
// and how it was graded. The report shows it; a journal keeps it.
struct VysledekTextu {
  enum class Druh { Lekce, Soubor, Procviceni, Opis };
  Druh druh = Druh::Lekce;
  int32_t cisloLekce = 0;  // 1..44 for a built-in lesson, else 0
  bool qwertz = true;      // the keyboard variant of the lessons
  QString soubor;          // the own text file, the practice or the copy test's text, else empty

  int32_t uhozy = 0;    // every counted keystroke
  int32_t spravne = 0;  // correct keystrokes
  int32_t chyby = 0;
  int32_t ms = 0;           // writing time
  int32_t uhozuVTextu = 0;  // keystrokes the whole text holds
  int32_t rychlostMin = 0;  // the four speeds of the last keystrokes, per minute
  int32_t rychlostPrumer = 0;
  int32_t rychlostMax = 0;
  int32_t rychlostAbsPrumer = 0;

  THodnoceni hodnoceni;     // grades, speeds of the whole text and the report's texts
  ChybneZnaky chybneZnaky;  // the errors of the whole text by expected character
};
