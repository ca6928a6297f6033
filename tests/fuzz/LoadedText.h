#pragma once
#include <cstdint>
#include <string>

#include "FuzzFile.h"
#include "core/lessons/Lekce.h"
#include "core/lessons/Limits.h"

// What every successful load leaves: lines the drill can present (not empty,
// at most MaxZnakuRadku bytes, no line end) and the keystroke total they make.
inline void CheckLoadedLines(const LEKCE& l) {
  FUZZ_CHECK(!l.Radky.empty());
  int32_t soucet = 0;
  for (const std::string& r : l.Radky) {
    FUZZ_CHECK(!r.empty() && r.size() <= static_cast<std::size_t>(MaxZnakuRadku));
    // Cutting at 69 may leave a tab last; a line end never stays.
    FUZZ_CHECK(r.find('\n') == std::string::npos && r.find('\r') == std::string::npos);
    soucet += static_cast<int32_t>(r.size()) + 1;
  }
  FUZZ_CHECK(l.UhozuVLekci == soucet);
}
