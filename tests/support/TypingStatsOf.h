#pragma once
#include <QString>

#include <cstdint>
#include <string>

#include "core/drill/TypingState.h"

// Statistics of a finished text, as the report and its grading see them.
inline TTypingStats Stats(int32_t ch, int32_t uhozy, int32_t ok, int32_t ms) {
  TTypingStats s{};
  s.ChCelkem = ch;
  s.UhozyCelkem = uhozy;
  s.UhozyOK = ok;
  s.MsCelkem = ms;
  return s;
}

inline std::string S(const QString& s) { return s.toStdString(); }
