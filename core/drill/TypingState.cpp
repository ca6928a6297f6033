/*
 * Keeps the single global statistics record and its two resets, and fills RadekPsani's buffers.
 * The expected line is cut at MaxZnakuRadku and ended by a line feed; the typed line is padded
 * with spaces and ends in a NUL.
 */
#include "core/drill/TypingState.h"

#include <algorithm>
#include <cstring>

#include "core/platform/Cp1250.h"

TTypingStats TypingStats{};

void NulujStatistiku(TTypingStats& s, uint32_t ted) {
  // Value-initialising the record zeroes the interval history too; the stamp makes the first
  // interval run from this reset.
  s = TTypingStats{};
  s.TickPosledni = ted;
  s.MsAktualni = 0;
}

void NulujRadek(TTypingStats& s) {
  s.ChRadek = 0;
  s.MsRadek = 0;
  s.UhozyRadek = 0;
  s.UhozyOKRadek = 0;
}

void RadekPsani::SmazPredlohu() {
  std::memset(Predloha, 0, sizeof Predloha);
  DelkaPredlohy = 0;
}

void RadekPsani::NastavPredlohu(std::string_view text) {
  SmazPredlohu();
  const size_t n = std::min<size_t>(text.size(), Kapacita);
  std::memcpy(Predloha, text.data(), n);
  const int len = std::min(static_cast<int>(n), MaxZnakuRadku);
  // The line feed goes at index len, at most MaxZnakuRadku, which must stay below Kapacita.
  Predloha[len] = LineFeed;
  DelkaPredlohy = len;
}

void RadekPsani::NastavNapsano(std::string_view text) {
  // Bytes past the copied text keep their earlier contents; only the last byte is forced to NUL.
  std::memset(Chybna, 0, sizeof Chybna);
  ChybaNaVoziku = false;
  const size_t n = std::min<size_t>(text.size(), Kapacita);
  std::memcpy(Napsano, text.data(), n);
  Napsano[Kapacita - 1] = '\0';
  Vozik = 0;
}

void RadekPsani::SmazNapsano() {
  std::memset(Napsano, ' ', sizeof Napsano);
  Napsano[Kapacita - 1] = '\0';
  std::memset(Chybna, 0, sizeof Chybna);
  ChybaNaVoziku = false;
  Vozik = 0;
}
