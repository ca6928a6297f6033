/*
 * Builds, on first use, a byte-to-Unicode table and a sorted reverse list from iconv's CP1250
 * converter, and converts single characters and whole strings through them; a missing converter
 * surfaces as an exception from the first call.
 */
#include "core/platform/Cp1250.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace cp1250 {
namespace {

struct Tables {
  std::array<char16_t, 256> toUnicode{};
  // (Unicode, byte) pairs sorted by Unicode, for the way back.
  std::array<std::pair<char16_t, unsigned char>, 256> fromUnicode{};

  Tables() {
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    // iconv's own failure value. NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: CP1250 is not available");
    for (int b = 0; b < 256; ++b) {
      char in = static_cast<char>(b);
      unsigned char out[4] = {};
      char* inp = &in;
      char* outp = reinterpret_cast<char*>(out);
      size_t inLeft = 1, outLeft = sizeof out;
      // Resets the converter's state before each byte, so one failed byte cannot affect the next.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
      char16_t u = static_cast<char16_t>(b);  // undefined byte: its C1 control
      // Success leaves two of the four output bytes unused, which is one UTF-16LE unit read
      // little-endian; any other outcome keeps the byte's own value.
      if (r != static_cast<size_t>(-1) && outLeft == 2) u = static_cast<char16_t>(out[0] | (out[1] << 8));
      toUnicode[b] = u;
      fromUnicode[b] = {u, static_cast<unsigned char>(b)};
    }
    iconv_close(cd);
    // Pairs sort by code point, then by byte, so lower_bound with byte 0 lands on the first byte
    // for a code point.
    std::sort(fromUnicode.begin(), fromUnicode.end());
  }
};

const Tables& T() {
  // Built on the first call only, and once even when first calls come at the same time.
  static const Tables tables;
  return tables;
}

}  // namespace

char16_t ToUnicode(unsigned char byte) { return T().toUnicode[byte]; }

std::optional<unsigned char> FromUnicode(char32_t ch) {
  if (ch < 0x80) return static_cast<unsigned char>(ch);
  if (ch > 0xFFFF) return std::nullopt;
  const auto& v = T().fromUnicode;
  const auto it =
      std::lower_bound(v.begin(), v.end(), std::pair<char16_t, unsigned char>{static_cast<char16_t>(ch), 0});
  if (it == v.end() || it->first != ch) return std::nullopt;
  return it->second;
}

QString ToQString(std::string_view bytes) {
  QString s;
  s.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) s.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
  return s;
}

std::string FromQString(const QString& text, char replacement, bool* replaced) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  bool any = false;
  // toUcs4 joins surrogate pairs, so a character above U+FFFF gives one replacement, not two.
  for (char32_t ch : text.toUcs4()) {
    if (auto b = FromUnicode(ch)) {
      out.push_back(static_cast<char>(*b));
    } else {
      out.push_back(replacement);
      any = true;
    }
  }
  if (replaced) *replaced = any;
  return out;
}

}  // namespace cp1250
