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
class ChybneZnaky {
 public:
  struct Polozka {
    unsigned char znak;  // the expected Windows-1250 character
    int32_t pocet;
  };

  // An error where `expected` was due; the line end and NUL are no
  // character of the text and are not counted.
  void Zapocti(unsigned char expected) {
    if (expected < 32) return;
    ++total_[expected];
    ++line_[expected];
  }
  void NovyRadek() { line_.fill(0); }
  void Vymaz() {
    total_.fill(0);
    line_.fill(0);
  }

  int32_t Pocet(unsigned char byte) const { return total_[byte]; }
  bool Prazdne() const;

  // The characters with the most errors, at most `n`; ties in the Czech
  // alphabet's order (a small letter before its capital), then the rest of
  // the code page in its order.
  std::vector<Polozka> Nejcastejsi(int n) const;

  // "f8:5,ec:3," : byte in hexadecimal, count in decimal, each followed by
  // a comma. DoTextu leaves out the line in progress; ZTextu stops at the
  // first entry that does not read and ignores counts below 1.
  std::string DoTextu() const;
  static ChybneZnaky ZTextu(std::string_view text);

 private:
  std::array<int32_t, 256> total_{};
  std::array<int32_t, 256> line_{};
};

// The tally of the text in progress and the one of the last text finished,
// for the practice of the weak keys.
extern ChybneZnaky ChybyTextu;
extern ChybneZnaky ChybyPoslednihoTextu;

// Section [ChybneZnaky] of the settings file: the tally of the text in
// progress without its current line, and the tally of the last finished text.
void UlozChybneZnaky(const ChybneZnaky& textu, const ChybneZnaky& poslednihoTextu, IniFile& ini);
void NactiChybneZnaky(const IniFile& ini, ChybneZnaky& textu, ChybneZnaky& poslednihoTextu);

// How a character is named in a list for the learner: a letter or digit
// itself, the space and punctuation by a word ("mezera", "tečka").
QString JmenoZnaku(unsigned char byte);

// The report's line on the characters most often mistyped, e.g.
// "Nejvíce chyb: ř 5×, ě 3×, č 2×."; empty when there were none.
QString NejviceChyb(const ChybneZnaky& tally);
