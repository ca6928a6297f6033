#include "core/lessons/TextEncoding.h"

#include "core/platform/Cp1250.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace textreader {
namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";

}  // namespace

std::size_t Pocet(std::string_view text, char c) {
  std::size_t n = 0;
  for (const char* p = text.data(); const void* z = std::memchr(p, c, text.data() + text.size() - p);
       p = static_cast<const char*>(z) + 1)
    ++n;
  return n;
}

namespace {

// The length of the well-formed UTF-8 sequence at `i` and its character in
// `znak`; 0 when the byte at `i` does not start one.
std::size_t Sekvence(std::string_view b, std::size_t i, char32_t& znak) {
  const unsigned char c = static_cast<unsigned char>(b[i]);
  std::size_t delka;
  if (c < 0x80) {
    znak = c;
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    delka = 2;
    znak = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    delka = 3;
    znak = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    delka = 4;
    znak = c & 0x07;
  } else {
    return 0;  // a continuation byte without a lead, C0/C1, F5..FF
  }
  if (b.size() - i < delka) return 0;
  for (std::size_t k = 1; k < delka; ++k) {
    const unsigned char d = static_cast<unsigned char>(b[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    znak = (znak << 6) | (d & 0x3F);
  }
  if (delka == 3 && znak < 0x800) return 0;  // overlong
  if (delka == 4 && (znak < 0x10000 || znak > 0x10FFFF)) return 0;
  if (znak >= 0xD800 && znak <= 0xDFFF) return 0;  // surrogate
  return delka;
}

// The end of the run of ASCII bytes that starts at `i`, eight at a time
// while it lasts: most of a text is ASCII.
std::size_t KonecAscii(std::string_view b, std::size_t i) {
  for (std::uint64_t w; i + 8 <= b.size(); i += 8) {
    std::memcpy(&w, b.data() + i, 8);
    if (w & 0x8080808080808080u) break;
  }
  while (i < b.size() && static_cast<unsigned char>(b[i]) < 0x80) ++i;
  return i;
}

// The Windows-1250 byte of a character, by a table for the letters below
// U+0800 and the punctuation of U+2000..U+21FF, where nearly every
// character of the code page lies; the code page answers for the rest.
std::optional<unsigned char> BajtCp1250(char32_t z) {
  struct Tabulka {
    std::array<unsigned char, 0x800> nizke{};
    std::array<unsigned char, 0x200> interpunkce{};
    Tabulka() {
      for (int b = 0x80; b < 0x100; ++b) {
        const char16_t u = cp1250::ToUnicode(static_cast<unsigned char>(b));
        if (u < 0x800) nizke[u] = static_cast<unsigned char>(b);
        if (u >= 0x2000 && u < 0x2200) interpunkce[u - 0x2000] = static_cast<unsigned char>(b);
      }
    }
  };
  static const Tabulka t;
  if (z < 0x80) return static_cast<unsigned char>(z);
  unsigned char b = 0;
  if (z < 0x800)
    b = t.nizke[z];
  else if (z >= 0x2000 && z < 0x2200)
    b = t.interpunkce[z - 0x2000];
  else
    return cp1250::FromUnicode(z);
  if (b == 0) return std::nullopt;
  return b;
}

// What the keyboard types in place of the typographic characters that word
// processors put into a text, by their Windows-1250 byte; 0 for the bytes
// that stay. The ellipsis (0x85) becomes three dots and is handled apart.
constexpr std::array<char, 256> kTypografie = [] {
  std::array<char, 256> t{};
  for (unsigned char b : {0x84, 0x93, 0x94, 0xAB, 0xBB}) t[b] = '"';  // „ “ ” « »
  for (unsigned char b : {0x82, 0x91, 0x92}) t[b] = '\'';             // ‚ ‘ ’
  t[0x96] = '-';                                                      // en dash
  t[0x97] = '-';                                                      // em dash
  t[0xA0] = ' ';                                                      // no-break space
  return t;
}();
constexpr unsigned char kTrojtecka = 0x85;
constexpr unsigned char kC1 = 0x81;

// Collects decoded characters into Windows-1250 bytes. A character and the
// combining marks after it are composed together; only 30 marks are kept
// after one character, which bounds the work of composing (the stream-safe
// limit of Unicode) whatever the text holds.
//
// The bytes go into `out` from its start, never past `limit`: a UTF-8
// text is converted in its own buffer, since no character takes more bytes
// in Windows-1250 than it took in UTF-8, and the reader moves the limit up
// to what it has read.
class Composer {
 public:
  Composer(Prevod& p, std::string& out) : conversion_(p), out_(out), limit_(out.size()) {}
  // Appends to `out` instead, without a limit: for a text that is decoded
  // from bytes of another size, which cannot be converted in place.
  struct Appending {};
  Composer(Prevod& p, std::string& out, Appending) : conversion_(p), out_(out), limit_(0), appends_(true) {}

  void SetLimit(std::size_t limit) { limit_ = limit; }
  // Cuts the output to what was written.
  void Finish() {
    Flush();
    out_.resize(written_);
  }

  void Add(char32_t z) {
    if (z >= 0x300 && count_ > 0 && QChar::combiningClass(z) != 0) {
      if (count_ < kCluster)
        cluster_[count_++] = z;
      else
        conversion_.nahrazeno = true;
      return;
    }
    Flush();
    cluster_[0] = z;
    count_ = 1;
  }

  // A run of ASCII characters; its last one may still take marks.
  void AddAscii(std::string_view run) {
    Flush();
    // The run is its own source: its bytes may be written over as they move.
    const std::size_t n = std::min(run.size() - 1, limit_ + run.size() - 1 - std::min(limit_, written_));
    std::memmove(out_.data() + written_, run.data(), n);
    written_ += n;
    cluster_[0] = static_cast<unsigned char>(run.back());
    count_ = 1;
  }

  // Bytes that are not text in the file's encoding.
  void Invalid(bool encoding) {
    Flush();
    Put('?');
    (encoding ? conversion_.neplatne : conversion_.nahrazeno) = true;
  }

 private:
  static constexpr int kCluster = 31;

  void Put(char c) {
    if (appends_) {
      out_.push_back(c);
      ++written_;
    } else if (written_ < limit_) {
      out_[written_++] = c;
    }
  }

  void Flush() {
    if (count_ == 1 && cluster_[0] < 0x80) {
      Put(static_cast<char>(cluster_[0]));
    } else if (const auto b = count_ == 1 ? ToByte(cluster_[0]) : std::nullopt) {
      PutByte(*b);
    } else if (count_ > 0) {
      // Marks to compose, or a character that composition maps to another
      // one (the Kelvin sign is a K).
      const QString composed = QString::fromUcs4(cluster_.data(), count_).normalized(QString::NormalizationForm_C);
      for (char32_t z : composed.toUcs4()) {
        if (const auto c = ToByte(z)) {
          PutByte(*c);
        } else {
          Put('?');
          conversion_.nahrazeno = true;
        }
      }
    }
    count_ = 0;
  }

  static std::optional<unsigned char> ToByte(char32_t z) {
    if (z < 0x80) return static_cast<unsigned char>(z);
    if (z == 0x202F) return 0xA0;  // the narrow no-break space has no byte of its own
    // Every C1 control goes to one of the code page's undefined bytes, which
    // stand for these controls: the line reader drops it with the others.
    if (z < 0xA0) return kC1;
    return BajtCp1250(z);
  }

  void PutByte(unsigned char b) {
    if (b == kTrojtecka) {
      for (int i = 0; i < 3; ++i) Put('.');
      conversion_.typografie = true;
    } else if (kTypografie[b]) {
      Put(kTypografie[b]);
      conversion_.typografie = true;
    } else {
      Put(static_cast<char>(b));
    }
  }

  Prevod& conversion_;
  std::string& out_;
  std::size_t limit_;
  bool appends_ = false;
  std::size_t written_ = 0;
  std::array<char32_t, kCluster> cluster_{};
  int count_ = 0;
};

Prevod ZUtf8(std::string obsah) {
  Prevod p;
  const std::string_view b = obsah;
  Composer composer(p, obsah);
  // The output may reach the end of what each step has read: a stray byte
  // read gives room for its "?" even when nothing before it got shorter.
  for (std::size_t i = b.starts_with(kBomUtf8) ? kBomUtf8.size() : 0; i < b.size();) {
    if (static_cast<unsigned char>(b[i]) < 0x80) {
      const std::size_t j = KonecAscii(b, i);
      composer.SetLimit(j);
      composer.AddAscii(b.substr(i, j - i));
      i = j;
      continue;
    }
    char32_t znak;
    const std::size_t delka = Sekvence(b, i, znak);
    composer.SetLimit(i + std::max<std::size_t>(delka, 1));
    if (delka) {
      composer.Add(znak);
      i += delka;
    } else {
      composer.Invalid(true);
      ++i;
    }
  }
  composer.SetLimit(b.size());
  composer.Finish();
  p.bajty = std::move(obsah);
  return p;
}

Prevod ZUtf16(std::string_view b) {
  const bool le = b[0] == '\xFF';
  b.remove_prefix(2);
  auto jednotka = [&](std::size_t k) {
    const char16_t x = static_cast<unsigned char>(b[k]), y = static_cast<unsigned char>(b[k + 1]);
    return static_cast<char16_t>(le ? (x | y << 8) : (x << 8 | y));
  };
  Prevod p;
  // Each unit of two bytes takes one byte; only an ellipsis takes more.
  p.bajty.reserve(b.size() / 2 + 1);
  Composer composer(p, p.bajty, Composer::Appending{});
  std::size_t i = 0;
  for (; i + 1 < b.size(); i += 2) {
    const char16_t u = jednotka(i);
    if (QChar::isHighSurrogate(u) && i + 3 < b.size() && QChar::isLowSurrogate(jednotka(i + 2))) {
      composer.Add(QChar::surrogateToUcs4(u, jednotka(i + 2)));
      i += 2;
    } else if (QChar::isSurrogate(u)) {
      composer.Invalid(false);
    } else {
      composer.Add(u);
    }
  }
  if (i < b.size()) composer.Invalid(false);  // half a character at the end
  composer.Finish();
  return p;
}

Prevod ZWindows1250(std::string obsah) {
  Prevod p;
  const std::size_t trojtecek = Pocet(obsah, static_cast<char>(kTrojtecka));
  if (trojtecek == 0) {
    const std::string_view b = obsah;
    for (std::size_t i = KonecAscii(b, 0); i < b.size(); i = KonecAscii(b, i + 1)) {
      if (const char n = kTypografie[static_cast<unsigned char>(b[i])]) {
        obsah[i] = n;
        p.typografie = true;
      }
    }
    p.bajty = std::move(obsah);
    return p;
  }
  p.typografie = true;
  p.bajty.reserve(obsah.size() + 2 * trojtecek);
  for (char c : obsah) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b == kTrojtecka)
      p.bajty.append("...");
    else
      p.bajty.push_back(kTypografie[b] ? kTypografie[b] : c);
  }
  return p;
}

}  // namespace

bool JePlatneUtf8(std::string_view bajty) {
  char32_t znak;
  for (std::size_t i = 0; i < bajty.size();) {
    const std::size_t delka = Sekvence(bajty, i, znak);
    if (delka == 0) return false;
    i += delka;
  }
  return true;
}

Kodovani UrciKodovani(std::string_view bajty) {
  if (bajty.starts_with("\xFF\xFE") || bajty.starts_with("\xFE\xFF")) return Kodovani::Utf16;
  if (bajty.starts_with(kBomUtf8)) return Kodovani::Utf8;
  std::size_t vicebajtovych = 0, neplatnych = 0;
  char32_t znak;
  for (std::size_t i = 0; i < bajty.size();) {
    i = KonecAscii(bajty, i);
    if (i == bajty.size()) break;
    if (const std::size_t delka = Sekvence(bajty, i, znak)) {
      ++vicebajtovych;
      i += delka;
    } else {
      ++neplatnych;
      ++i;
    }
  }
  return vicebajtovych > 0 && vicebajtovych >= 2 * neplatnych ? Kodovani::Utf8 : Kodovani::Windows1250;
}

Prevod NaCp1250(std::string obsah) {
  switch (UrciKodovani(obsah)) {
    case Kodovani::Utf16: return ZUtf16(obsah);
    case Kodovani::Utf8: return ZUtf8(std::move(obsah));
    case Kodovani::Windows1250: break;
  }
  return ZWindows1250(std::move(obsah));
}

}  // namespace textreader
