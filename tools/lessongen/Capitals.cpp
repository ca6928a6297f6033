/*
 * Checks each lesson's capitals against the Shift keys they need, on every keyboard map the file's
 * layout covers. checkShifts builds the list of maps once and then runs two checks on each lesson.
 * The first compares the Shift sides named in the heading with the sides the newly taught capitals
 * need. The second checks that three-letter drills such as "aQa" use a frame letter typed by a
 * different finger from the capital. Both checks use singleStroke to find the key and Shift a
 * character takes, and both add failures to the caller's Report.
 */
#include "Capitals.h"

#include <optional>
#include <set>

#include "core/keyboard/KeyboardMap.h"
#include "core/platform/Cp1250.h"

namespace lessongen {

namespace {

enum class Side { Left, Right };

const char* sideName(Side s) { return s == Side::Left ? "left" : "right"; }

struct Board {
  const KeyboardMap* map;
  const char* name;
};

// Layout::Both yields the map got with true (labelled QWERTZ) and then the one got with false;
// Qwertz and Qwerty each yield only their own map.
std::vector<Board> boardsOf(Layout layout) {
  std::vector<Board> boards;
  if (layout != Layout::Qwerty) boards.push_back({&KeyboardMap::Of(true), "QWERTZ"});
  if (layout != Layout::Qwertz) boards.push_back({&KeyboardMap::Of(false), "QWERTY"});
  return boards;
}

// The one stroke that types `c`, or nothing for a character of two strokes
// (a dead key first) or none.
std::optional<Stroke> singleStroke(const KeyboardMap& map, char32_t c) {
  // Characters with no Windows-1250 byte cannot be looked up in the map, so they count as having
  // no stroke.
  const auto b = cp1250::FromUnicode(c);
  if (!b) return std::nullopt;
  const KeyStrokes& s = map.StrokesFor(*b);
  if (s.count != 1) return std::nullopt;
  return s.step[0];
}

const char* fingerName(Finger f) {
  switch (f) {
    case Finger::LeftLittle: return "left little finger";
    case Finger::LeftRing: return "left ring finger";
    case Finger::LeftMiddle: return "left middle finger";
    case Finger::LeftIndex: return "left index finger";
    case Finger::RightIndex: return "right index finger";
    case Finger::RightMiddle: return "right middle finger";
    case Finger::RightRing: return "right ring finger";
    case Finger::RightLittle: return "right little finger";
    default: return "thumb";
  }
}

// Any character outside kLower and kUpper separates words, so digits, punctuation and space all
// split. A new word starts only when the current one is non-empty, so runs of separators add
// nothing. For example, "aQa, jj." gives {"aQa", "jj"}, and empty text gives an empty vector once
// the trailing empty word is popped.
std::vector<std::u32string> wordsOf(const std::u32string& text) {
  std::vector<std::u32string> words(1);
  for (char32_t c : text) {
    if (kLower.find(c) != std::u32string_view::npos || kUpper.find(c) != std::u32string_view::npos)
      words.back() += c;
    else if (!words.back().empty())
      words.emplace_back();
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// The Shifts a heading names: "levý Shift", "Pravým Shiftem" and the like.
std::set<Side> namedShifts(const std::u32string& heading) {
  std::set<Side> named;
  const auto words = wordsOf(heading);
  // A word counts when the next word starts with "Shift", so "Shiftem" also counts. Its first
  // letter is lowercased through the matching position in kLower. For example, "Pravým Shiftem"
  // gives "pravým", which matches "prav", so Side::Right is added.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i + 1].rfind(U"Shift", 0) != 0) continue;
    std::u32string side = words[i];
    if (const auto p = kUpper.find(side[0]); p != std::u32string_view::npos) side[0] = kLower[p];
    if (side.rfind(U"lev", 0) == 0) named.insert(Side::Left);
    if (side.rfind(U"prav", 0) == 0) named.insert(Side::Right);
  }
  return named;
}

void checkHeading(const LessonFile& file, const std::vector<Board>& boards, const std::string& where, const Lesson& l,
                  Report& report) {
  std::set<Side> needed;
  std::vector<std::pair<Side, std::string>> capitals;
  // Only capitals that this lesson adds are considered, and each one is recorded once per map on
  // which it takes a single stroke.
  for (char32_t c : newKeys(l.number, file.layout)) {
    if (!isCapital(c)) continue;
    for (const Board& b : boards) {
      const auto s = singleStroke(*b.map, c);
      if (!s) continue;
      // Any Shift other than the left one counts as the right.
      const Side side = s->shift == KeyId::LeftShift ? Side::Left : Side::Right;
      capitals.emplace_back(side, showChar(c) + " on " + b.name);
      needed.insert(side);
    }
  }
  // A lesson that adds no single-stroke capital is not checked, even if its heading names a Shift.
  if (capitals.empty()) return;
  const auto named = namedShifts(l.heading);
  const std::string lesson = "lesson " + two(l.number) + ": ";
  // The check runs both ways: each capital's side must be named, and each named side must be
  // needed by at least one capital. Failures point at the line after the marker, where the heading
  // sits.
  for (const auto& [side, what] : capitals)
    if (!named.count(side))
      report.fail(at(where, l.lineNo + 1), lesson + "capital " + what + " takes the " + sideName(side) +
                                               " Shift, which the heading does not name");
  for (Side side : named)
    if (!needed.count(side))
      report.fail(at(where, l.lineNo + 1), lesson + "the heading names the " + std::string(sideName(side)) +
                                               " Shift, but no capital it teaches takes it");
}

void checkDrills(const std::vector<Board>& boards, const std::string& where, const Lesson& l, Report& report) {
  for (const TextLine& t : l.lines) {
    // The set is reset for each text line, so a faulty drill is reported once per line it appears
    // in.
    std::set<std::u32string> reported;
    for (const std::u32string& w : wordsOf(t.text)) {
      // The frame letters must match and be lowercase, and the middle letter must be a capital.
      // For example, "aQa" is checked, but "aQb" and "QaQ" are not.
      if (w.size() != 3 || w[0] != w[2] || isCapital(w[0]) || !isCapital(w[1]) || reported.count(w)) continue;
      for (const Board& b : boards) {
        const auto frame = singleStroke(*b.map, w[0]);
        const auto capital = singleStroke(*b.map, w[1]);
        // A map on which either letter needs a dead key or has no stroke is passed over, and the
        // next map is tried.
        if (!frame || !capital) continue;
        const Finger want = b.map->Key(capital->key).finger;
        // The check goes through the maps in order until one shows a mismatch. The break after the
        // report stops a second report for the same word when both maps differ.
        if (b.map->Key(frame->key).finger == want) continue;
        report.fail(at(where, t.lineNo), "lesson " + two(l.number) + ": drill '" + encodeUtf8(w) + "' frames " +
                                             showChar(w[1]) + " with " + showChar(w[0]) + ", but on " + b.name +
                                             " the " + fingerName(want) + " types " + showChar(w[1]));
        reported.insert(w);
        break;
      }
    }
  }
}

}  // namespace

void checkShifts(const LessonFile& file, const std::string& where, const std::vector<Lesson>& lessons, Report& report) {
  // The maps depend only on the file's layout, so they are built once for all its lessons.
  const auto boards = boardsOf(file.layout);
  for (const Lesson& l : lessons) {
    checkHeading(file, boards, where, l, report);
    checkDrills(boards, where, l, report);
  }
}

}  // namespace lessongen
