#pragma once
#include <cstdint>

// The program's one clock: a 32-bit millisecond counter that wraps like the
// system tick it stands for. Everything that measures time asks it, so tests
// can set the time instead of waiting for it.
namespace tick {

using Source = uint32_t (*)();

// Milliseconds of the current source (monotonic since the process started,
// wrapped to 32 bits, unless a test has put its own source in place).
uint32_t Now();

// Replace the source; nullptr restores the monotonic clock.
void SetSource(Source source);

// A clock that tests set by hand.
struct ManualClock {
  static uint32_t now;
  static uint32_t Read() { return now; }
};

// Puts ManualClock in place for the lifetime of the object.
class ManualClockScope {
 public:
  explicit ManualClockScope(uint32_t start = 0) {
    ManualClock::now = start;
    SetSource(&ManualClock::Read);
  }
  ~ManualClockScope() { SetSource(nullptr); }
  ManualClockScope(const ManualClockScope&) = delete;
  ManualClockScope& operator=(const ManualClockScope&) = delete;
  void Set(uint32_t ms) { ManualClock::now = ms; }
  void Advance(uint32_t ms) { ManualClock::now += ms; }
};

// The interval from a stamp to now: 0 unless now has passed the stamp, so a
// wrapped counter never yields a huge interval.
inline uint32_t Since(uint32_t stamp, uint32_t now) { return now > stamp ? now - stamp : 0; }

}  // namespace tick

// The name the drill code uses for the current tick.
inline uint32_t GetTickCount() { return tick::Now(); }
