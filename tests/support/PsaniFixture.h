/*
 * A gtest fixture that runs the drill engine Psani alone, on a lesson store, statistics, options
 * and error sets of its own, with a manual clock and the program folder pointed at the shipped
 * data. Text puts the given lines in the store as a lesson and starts a text on them. Pis,
 * Klavesa, Enter and Zpet each move the clock 100 ms before feeding the engine, so the times the
 * tests see are exact.
 */
#pragma once
#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

#include "core/drill/Psani.h"
#include "core/platform/Cp1250.h"
#include "core/platform/ProgramDir.h"
#include "core/platform/Tick.h"

// The drill engine alone, on state of its own, over the shipped lessons.

inline std::string W(const char* utf8) { return cp1250::FromQString(QString::fromUtf8(utf8)); }
// The first Windows-1250 byte of a UTF-8 text; at(0) throws std::out_of_range when the conversion
// gives nothing.
inline unsigned char Byte(const char* utf8) { return static_cast<unsigned char>(W(utf8).at(0)); }

class PsaniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    volby.ErrorBeep = false;
    SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
  }
  void TearDown() override { SetProgramDirForTests(QString()); }

  // Our own lines in the store, presented as the lesson `cislo`.
  Odezva Text(std::vector<std::string> radky, int cislo = 5) {
    lekce.Vymaz();
    lekce.UvodniRadek = W("Nadpis");
    int32_t uhozu = 0;
    // Strokes are each line's bytes plus one for its line end: {"ab", "cde"} gives 3 + 4 = 7.
    for (const auto& r : radky) uhozu += static_cast<int32_t>(r.size()) + 1;
    lekce.Radky = std::move(radky);
    lekce.UhozuVLekci = uhozu;
    lekce.CisloAkt = cislo;
    // A number of 0 or below keeps the lesson number already in the store, while CisloAkt takes
    // the value as given.
    lekce.Cislo = cislo > 0 ? cislo : lekce.Cislo;
    NulujStatistiku(stats, tick::Now());
    return psani.ZacniText();
  }
  // Each key 100 ms after the one before.
  Odezva Pis(const QString& text) {
    Odezva o;
    for (char32_t c : text.toUcs4()) {
      clock.Advance(100);
      o = psani.Znak(c);
    }
    return o;
  }
  Odezva Klavesa(KlavesaRadku k) {
    clock.Advance(100);
    return psani.Klavesa(k);
  }
  Odezva Enter() { return Klavesa(KlavesaRadku::Enter); }
  Odezva Zpet() {
    clock.Advance(100);
    return psani.Backspace();
  }
  std::string Napsano() const { return std::string(psani.Radek().Napsano, psani.Radek().Vozik); }

  tick::ManualClockScope clock{100000};
  LEKCE lekce;
  TTypingStats stats{};
  TOptionsRec volby;
  ChybneZnaky chyby, posledni;
  // Declared last: members are built in declaration order, so every object psani gets a reference
  // to already exists, and psani is destroyed first.
  Psani psani{lekce, stats, volby, chyby, posledni};
};
