#include "core/drill/TypingState.h"

#include <algorithm>
#include <cstring>

#include "core/drill/ChybneZnaky.h"
#include "core/platform/Cp1250.h"
#include "core/platform/Tick.h"

TTypingStats TypingStats{};


void NulujStatistiku() {
  TypingStats = TTypingStats{};
  TypingStats.TickPosledni = GetTickCount();
  TypingStats.MsAktualni = 0;
  ChybyTextu.Vymaz();
}

void NulujRadek() {
  TypingStats.ChRadek = 0;
  TypingStats.MsRadek = 0;
  TypingStats.UhozyRadek = 0;
  TypingStats.UhozyOKRadek = 0;
  ChybyTextu.NovyRadek();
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
  Predloha[len] = LineFeed;
  DelkaPredlohy = len;
}

void RadekPsani::NastavNapsano(std::string_view text) {
  const size_t n = std::min<size_t>(text.size(), Kapacita);
  std::memcpy(Napsano, text.data(), n);
  Napsano[Kapacita - 1] = '\0';
  Vozik = 0;
}

void RadekPsani::SmazNapsano() {
  std::memset(Napsano, ' ', sizeof Napsano);
  Napsano[Kapacita - 1] = '\0';
  Vozik = 0;
}
