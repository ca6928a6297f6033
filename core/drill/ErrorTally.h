#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IniFile;

// Errors per expected character of one text: which keys the learner misses.
// Like the error counters, the errors of the line in progress are kept apart
// so that what is stored leaves out the line that will be typed again.
class ErrorTally {
 public:
  struct Entry {
    unsigned char byte;  // the expected Windows-1250 character
    int32_t count;
  };

  // An error where `expected` was due; the line end and NUL are no
  // character of the text and are not counted.
  void Count(unsigned char expected) {
    if (expected < 32) return;
    ++total_[expected];
    ++line_[expected];
  }
  void NewLine() { line_.fill(0); }
  void Clear() {
    total_.fill(0);
    line_.fill(0);
  }

  int32_t Of(unsigned char byte) const { return total_[byte]; }
  bool Empty() const;

  // The characters with the most errors, at most `n`; ties in the Czech
  // alphabet's order (a small letter before its capital), then the rest of
  // the code page in its order.
  std::vector<Entry> Top(int n) const;

  // "f8:5,ec:3," : byte in hexadecimal, count in decimal, each followed by
  // a comma. ToText leaves out the line in progress; FromText stops at the
  // first entry that does not read and ignores counts below 1.
  std::string ToText() const;
  static ErrorTally FromText(std::string_view text);

 private:
  std::array<int32_t, 256> total_{};
  std::array<int32_t, 256> line_{};
};

// The tally of the text in progress and the one of the last text finished,
// for the practice of the weak keys.
extern ErrorTally TextErrors;
extern ErrorTally FinishedTextErrors;

// Section [ChybneZnaky] of the settings file: the tally of the text in
// progress without its current line, and the tally of the last finished text.
void UlozChybneZnaky(IniFile& ini);
void NactiChybneZnaky(const IniFile& ini);

// How a character is named in a list for the learner: itself, or a word
// for the space.
QString CharName(unsigned char byte);

// The report's line on the characters most often mistyped, e.g.
// "Nejvíce chyb: ř 5×, ě 3×, č 2×."; empty when there were none.
QString NejviceChyb(const ErrorTally& tally);
