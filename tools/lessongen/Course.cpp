/*
 * Works out, from the cumulative kKeyPlan, which characters a lesson may use for a given layout
 * and which characters it adds. For a shared file, only the characters both layouts have taught by
 * then are allowed.
 */
#include "Course.h"

#include <algorithm>
#include <iterator>

#include "Text.h"

namespace lessongen {

std::set<char32_t> allowedFor(int lesson, Layout layout) {
  auto collect = [lesson](bool qwertz) {
    std::set<char32_t> keys{U' '};
    for (const KeyStep& step : kKeyPlan) {
      // This early stop relies on kKeyPlan being in ascending lesson order.
      if (step.lesson > lesson) break;
      for (char32_t c : u32(qwertz ? step.qwertz : step.qwerty)) keys.insert(c);
    }
    return keys;
  };
  if (layout == Layout::Qwertz) return collect(true);
  if (layout == Layout::Qwerty) return collect(false);
  // A shared file may only use what both layouts have taught by then.
  const auto z = collect(true);
  const auto y = collect(false);
  std::set<char32_t> both;
  // For example, lesson 12 adds y on one layout and z on the other, so a Both file gets neither
  // until lesson 21, when each layout has taught both.
  std::set_intersection(z.begin(), z.end(), y.begin(), y.end(), std::inserter(both, both.end()));
  return both;
}

std::set<char32_t> newKeys(int lesson, Layout layout) {
  const auto now = allowedFor(lesson, layout);
  // For lesson 1, the lesson before is 0, which allows only space, so lesson 1 adds "dfjk". A
  // lesson missing from the plan adds nothing.
  const auto before = allowedFor(lesson - 1, layout);
  std::set<char32_t> added;
  std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::inserter(added, added.end()));
  return added;
}

}  // namespace lessongen
