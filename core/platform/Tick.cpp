#include "core/platform/Tick.h"

#include <chrono>

namespace tick {

uint32_t ManualClock::now = 0;

namespace {

uint32_t Monotonic() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  // A fresh process starts at a non-zero tick so that a stamp of 0 (what a
  // reset record holds) is always in the past.
  const auto ms = duration_cast<milliseconds>(steady_clock::now() - start).count() + 1000;
  return static_cast<uint32_t>(ms);
}

Source g_source = &Monotonic;

}  // namespace

uint32_t Now() { return g_source(); }

void SetSource(Source source) { g_source = source ? source : &Monotonic; }

}  // namespace tick
