#include "core/lessons/BinaryText.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace textreader {

namespace {

// 0x01 in each byte of the word that is zero, 0x00 in the others.
std::uint64_t NuloveBajty(std::uint64_t w) {
  constexpr std::uint64_t k7F = 0x7F7F7F7F7F7F7F7Fu;
  return ~(((w & k7F) + k7F) | w | k7F) >> 7;
}

// The sum of the bytes of a word: pairs of bytes are added into 16-bit
// lanes first, so that the final multiply cannot overflow a lane. This
// needs no popcount, which is a library call on a baseline x86-64.
std::size_t SoucetBajtu(std::uint64_t w) {
  constexpr std::uint64_t kSude = 0x00FF00FF00FF00FFu;
  const std::uint64_t pary = (w & kSude) + ((w >> 8) & kSude);
  return static_cast<std::size_t>((pary * 0x0001000100010001u) >> 48);
}

// An upper bound of the control bytes: every byte below 32 and DEL, eight
// at a time. A byte is either below 32 or DEL, so a word adds at most 1 to
// each byte of the running sum, which is emptied every 255 words.
std::size_t NejvyseRidicich(std::string_view text) {
  std::size_t n = 0, i = 0;
  while (i + 8 <= text.size()) {
    std::uint64_t soucet = 0;
    for (int k = 0; k < 255 && i + 8 <= text.size(); ++k, i += 8) {
      std::uint64_t w;
      std::memcpy(&w, text.data() + i, 8);
      soucet += NuloveBajty(w & 0xE0E0E0E0E0E0E0E0u) + NuloveBajty(w ^ 0x7F7F7F7F7F7F7F7Fu);
    }
    n += SoucetBajtu(soucet);
  }
  for (; i < text.size(); ++i) n += static_cast<unsigned char>(text[i]) < 32 || text[i] == 127;
  return n;
}

}  // namespace

bool JeBinarni(std::string_view text) {
  static constexpr std::array<unsigned char, 256> kRidici = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 32; ++b) t[b] = 1;
    for (int b : {9, 10, 12, 13, 26}) t[b] = 0;  // tab, line ends, form feed, Ctrl-Z
    t[127] = 1;
    return t;
  }();
  if (text.find('\0') != std::string_view::npos) return true;
  // Line ends alone keep an ordinary text far below a tenth.
  if (NejvyseRidicich(text) * 10 <= text.size()) return false;
  std::size_t ridicich = 0;
  for (char c : text) ridicich += kRidici[static_cast<unsigned char>(c)];
  return ridicich * 10 > text.size();
}

}  // namespace textreader
