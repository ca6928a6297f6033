/*
 * Per-lesson practice checks and the --stats listings, built on newKeys and allowedFor, which take
 * a lesson number and a layout. kReviews marks the review lessons. keyCounts tallies every
 * character a lesson types, and checkPractice compares those tallies with the minimums below.
 * printStats and printKeyCounts print the same tallies sorted by lesson number.
 */
#include "Practice.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>

#include "core/report/Hodnoceni.h"

namespace lessongen {

namespace {

// Compared with the heading's length in code points, not bytes, so a Czech letter counts once.
constexpr std::size_t kMaxHeading = 80;  // what the task field shows at the default font

// Review lessons and the first lesson whose keys they review; the review
// covers the lowercase keys and punctuation taught from there on, and when
// its heading promises capitals, every capital taught before it too.
struct Review {
  int lesson;
  int from;
  bool capitals = false;
};

// Each entry is {lesson, from}: {15, 12} makes lesson 15 review the lowercase keys new in lessons
// 12, 13 and 14. A lesson absent here is no review.
constexpr Review kReviews[] = {
    {7, 1}, {10, 1}, {14, 1}, {15, 12}, {18, 1}, {22, 12}, {25, 1}, {30, 28}, {33, 1, true}, {37, 28}, {38, 1, true},
};

// Minimum occurrences in one lesson: a new lowercase key 20, a new capital 5, a reviewed key 6, a
// reviewed capital 3.
constexpr int kNewKeyPractice = 20;
constexpr int kCapitalPractice = 5;
constexpr int kReviewPractice = 6;
constexpr int kReviewCapitalPractice = 3;

int practiceNeeded(char32_t key) { return isCapital(key) ? kCapitalPractice : kNewKeyPractice; }

// Only lessons from review.from up to the one before the review count. Capitals are dropped here
// because reviewedCapitals applies its own rule to them.
std::set<char32_t> reviewedKeys(const Review& review, Layout layout) {
  std::set<char32_t> keys;
  for (int n = review.from; n < review.lesson; ++n)
    for (char32_t c : newKeys(n, layout))
      if (!isCapital(c)) keys.insert(c);
  return keys;
}

// Capitals come from allowedFor of the lesson before the review, so everything allowed up to then
// counts, not only keys new in the reviewed span. The set is empty when the review does not
// promise capitals.
std::set<char32_t> reviewedCapitals(const Review& review, Layout layout) {
  std::set<char32_t> capitals;
  if (review.capitals)
    for (char32_t c : allowedFor(review.lesson - 1, layout))
      if (isCapital(c)) capitals.insert(c);
  return capitals;
}

// Counts every character of every line. Line ends are not in the text, so they are not counted.
std::map<char32_t, int> keyCounts(const Lesson& lesson) {
  std::map<char32_t, int> counts;
  for (const TextLine& t : lesson.lines)
    for (char32_t c : t.text) ++counts[c];
  return counts;
}

const Review* reviewOf(int lesson) {
  for (const Review& r : kReviews)
    if (r.lesson == lesson) return &r;
  return nullptr;
}

int targetSpeed(int lesson) { return CilovaRychlostLekce(lesson); }

}  // namespace

// The message points one line past the lesson's marker line.
void checkHeadings(const std::string& where, const std::vector<Lesson>& lessons, Report& report) {
  for (const Lesson& l : lessons)
    if (l.heading.size() > kMaxHeading)
      report.fail(at(where, l.lineNo + 1), "lesson " + two(l.number) + ": heading of " +
                                               std::to_string(l.heading.size()) + " characters, at most " +
                                               std::to_string(kMaxHeading) + " fit the task field");
}

void checkPractice(const LessonFile& file, const std::string& where, const std::vector<Lesson>& lessons,
                   Report& report) {
  for (const Lesson& l : lessons) {
    const auto counts = keyCounts(l);
    // A key that never occurs counts as zero, so it is still reported.
    auto demand = [&](char32_t key, int needed, const char* what) {
      const auto it = counts.find(key);
      const int have = it == counts.end() ? 0 : it->second;
      if (have < needed)
        report.fail(at(where, l.lineNo), "lesson " + two(l.number) + ": " + what + " " + showChar(key) + " " +
                                             std::to_string(have) + " times, at least " + std::to_string(needed));
    };
    // Review lessons must also practise their own new keys, on top of the review demands.
    for (char32_t key : newKeys(l.number, file.layout)) demand(key, practiceNeeded(key), "new key");
    if (const Review* r = reviewOf(l.number)) {
      for (char32_t key : reviewedKeys(*r, file.layout)) demand(key, kReviewPractice, "reviewed key");
      for (char32_t key : reviewedCapitals(*r, file.layout)) demand(key, kReviewCapitalPractice, "reviewed capital");
    }
  }
}

void printStats(const LessonFile& file, const std::vector<Lesson>& lessons) {
  std::vector<const Lesson*> sorted;
  for (const Lesson& l : lessons) sorted.push_back(&l);
  // Sorted by lesson number so the listing runs in course order, whatever order the lessons were
  // found in.
  std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a->number < b->number; });
  const char* group = file.layout == Layout::Qwertz ? " QWERTZ" : file.layout == Layout::Qwerty ? " QWERTY" : "";
  std::cout << file.name << " (lessons " << file.first << "-" << file.last << group << ")\n";
  std::size_t lines = 0, keys = 0;
  for (const Lesson* l : sorted) {
    std::size_t k = 0;
    // The +1 counts the key at each line end as a keystroke. For example, 3 lines of 39 characters
    // give 120 keystrokes, which is 1.0 min at 120/min.
    for (const TextLine& t : l->lines) k += t.text.size() + 1;
    char buf[128];
    std::snprintf(buf, sizeof buf, "  lesson %02d: %3zu lines %5zu keystrokes  %4.1f min at %d/min\n", l->number,
                  l->lines.size(), k, static_cast<double>(k) / targetSpeed(l->number), targetSpeed(l->number));
    std::cout << buf;
    lines += l->lines.size();
    keys += k;
  }
  std::cout << "  lessons " << file.first << "-" << file.last << group << ": " << lines << " lines, " << keys
            << " keystrokes\n";
}

void printKeyCounts(const LessonFile& file, const std::vector<Lesson>& lessons) {
  std::vector<const Lesson*> sorted;
  for (const Lesson& l : lessons) sorted.push_back(&l);
  std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a->number < b->number; });
  std::cout << file.name << " keys practised\n";
  for (const Lesson* l : sorted) {
    const auto counts = keyCounts(*l);
    const Review* r = reviewOf(l->number);
    // A review lists its reviewed keys and capitals instead of its new keys. Both are std::set, so
    // merge can join them, and the keys print in code point order.
    auto keys = r ? reviewedKeys(*r, file.layout) : newKeys(l->number, file.layout);
    if (r) keys.merge(reviewedCapitals(*r, file.layout));
    std::string line = "  lesson " + two(l->number) + (r ? " review:" : " new:");
    for (char32_t key : keys) {
      const auto it = counts.find(key);
      line += " " + encodeUtf8(std::u32string(1, key)) + " " + std::to_string(it == counts.end() ? 0 : it->second);
    }
    std::cout << line << "\n";
  }
}

}  // namespace lessongen
