#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/lessons/Limits.h"

// Counters and timings of the text being typed, per line and in total. Every
// line counter is also part of its total; a new line zeroes only the line
// counters.
struct TTypingStats {
  int32_t ChRadek;      // errors on the current line
  int32_t ChCelkem;     // errors since the text was started
  int32_t RychlostMin;  // keystrokes per minute
  int32_t RychlostPrumer;
  int32_t RychlostAbsPrumer;  // correct keystrokes per minute of writing time
  int32_t RychlostMax;
  int32_t MsRadek;  // writing time of the current line, ms
  int32_t MsCelkem;
  int32_t UhozyRadek;  // keystrokes counted on the current line
  int32_t UhozyCelkem;
  int32_t UhozyOKRadek;  // correct keystrokes on the current line
  int32_t UhozyOK;
  int32_t MsMem[32];      // newest keystroke intervals, newest first
  int32_t MsMemPocet;     // valid entries of MsMem
  int32_t MsAktualni;     // the interval still open at the last timer update
  uint32_t TickPosledni;  // tick of the last counted keystroke or reset
};

extern TTypingStats TypingStats;

// All counters zero, the stamp set to `ted`.
void NulujStatistiku(TTypingStats& s, uint32_t ted);
// Line counters zero; the totals and the stamp stay.
void NulujRadek(TTypingStats& s);

// The 68-character line that measures the typing font and fills the box
// before a lesson is loaded (Windows-1250 bytes).
// "* Řádka se 68 znaky pro výběr fontu: áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ*",
// spelled in bytes so that nothing runs for it before main().
inline constexpr std::string_view VzorovyRadek =
    "* \xD8\xE1"
    "dka se 68 znaky pro v\xFD"
    "b\xECr fontu: "
    "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9"
    "\xDD\x8E*";

// The two line buffers and the carriage.
struct RadekPsani {
  static constexpr int Kapacita = 128;
  static constexpr char LineFeed = '\n';
  // Stands in the typed line for a character the code page has no byte
  // for: a NUL is never part of a line, so it can never be right, and the
  // box shows it as a wrong '?'.
  static constexpr char BezKodu = '\0';

  char Napsano[Kapacita];   // typed text; a space where nothing was typed
  int Vozik = 0;            // carriage position 0..MaxZnakuRadku
  char Predloha[Kapacita];  // expected line, a line feed at DelkaPredlohy, NULs after
  int DelkaPredlohy = 0;    // 0..MaxZnakuRadku
  bool Stop = false;        // typing stopped: keys are ignored
  // A wrong byte stands at the carriage, which waits for the right key
  // (MoveOnError off): Backspace clears it before stepping back.
  bool ChybaNaVoziku = false;
  // An error was typed in the cell: once corrected the box still marks it.
  bool Chybna[Kapacita];

  RadekPsani() {
    SmazPredlohu();
    SmazNapsano();
  }

  void NastavPredlohu(std::string_view text);
  void SmazPredlohu();
  void NastavNapsano(std::string_view text);
  void SmazNapsano();

  unsigned char Expected(int i) const { return static_cast<unsigned char>(Predloha[i]); }
  unsigned char Typed(int i) const { return static_cast<unsigned char>(Napsano[i]); }
};
