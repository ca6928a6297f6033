#pragma once
// The course plan: the four lesson files and the keys each lesson teaches.
#include <set>
#include <string_view>

namespace lessongen {

enum class Layout { Qwertz, Qwerty, Both };

struct LessonFile {
  const char* name;
  int first;
  int last;
  Layout layout;  // Both: one file serves both keyboard variants
};

inline constexpr LessonFile kFiles[] = {
    {"ZEKOCA", 1, 11, Layout::Both},
    {"ZEKOCBZ", 12, 22, Layout::Qwertz},
    {"ZEKOCBY", 12, 22, Layout::Qwerty},
    {"ZEKOCC", 23, 44, Layout::Both},
};

// The keys each lesson adds, cumulatively, on the QWERTZ and the QWERTY
// layout. Lessons missing here are revisions and add nothing. Space is
// always allowed.
struct KeyStep {
  int lesson;
  const char* qwertz;
  const char* qwerty;
};

inline constexpr KeyStep kKeyPlan[] = {
    {1, "dfjk", "dfjk"},
    {2, "sl", "sl"},
    {3, "aů", "aů"},
    {4, "gh", "gh"},
    {5, "ru", "ru"},
    {6, "ei,", "ei,"},
    {8, "o.", "o."},
    {9, "p", "p"},
    {11, "t", "t"},
    {12, "y", "z"},  // the bottom-left letter key
    {13, "úq", "úq"},
    {16, "v", "v"},
    {17, "m", "m"},
    {19, "c", "c"},
    {20, "xw", "xw"},
    {21, "z", "y"},  // the top-row key right of T
    {23, "b", "b"},
    {24, "n", "n"},
    // Capitals of the left hand's letters, typed with the right Shift. The
    // bottom-left key is Y on QWERTZ and Z on QWERTY; the top-row key right
    // of T belongs to the right hand on both.
    {26, "QWERTASDFGYXCVB", "QWERTASDFGZXCVB"},
    {27, "ZUIOPHJKLNM", "YUIOPHJKLNM"},
    {28, "ř", "ř"},
    {29, "á", "á"},
    {31, "č", "č"},
    {32, "í", "í"},
    {34, "š", "š"},
    {35, "é", "é"},
    {36, "ě", "ě"},
    {39, "ž", "ž"},
    {40, "ý", "ý"},
    {41, "ďťňó", "ďťňó"},
    {42, "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"},
    {43, "?:!/()", "?:!/()"},
    {44, "0123456789%-", "0123456789%-"},
};

// Czech letters in matching order, for splitting text into words and
// lowercasing them.
inline constexpr std::u32string_view kLower = U"aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";
inline constexpr std::u32string_view kUpper = U"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ";

// The keys a lesson may use in a file of this layout (space included), and
// the keys it adds to those of the lesson before.
std::set<char32_t> allowedFor(int lesson, Layout layout);
std::set<char32_t> newKeys(int lesson, Layout layout);

inline bool isCapital(char32_t c) { return kUpper.find(c) != std::u32string_view::npos; }

}  // namespace lessongen
