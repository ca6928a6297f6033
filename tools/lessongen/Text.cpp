/*
 * Converts between UTF-8, UTF-32 and Windows-1250, and builds message locations and two-digit
 * lesson numbers.
 */
#include "Text.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <QList>
#include <QString>

#include "core/lessons/TextEncoding.h"
#include "core/platform/Cp1250.h"

namespace lessongen {

namespace fs = std::filesystem;

// The program's own rule decides what is well-formed UTF-8; Qt converts.
std::optional<std::u32string> decodeUtf8(std::string_view s) {
  // Checked first because QString::fromUtf8 replaces bad sequences instead of failing.
  if (!textreader::JePlatneUtf8(s)) return std::nullopt;
  const QList<uint> ucs4 = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUcs4();
  return std::u32string(ucs4.begin(), ucs4.end());
}

std::string encodeUtf8(std::u32string_view s) {
  return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())).toStdString();
}

std::u32string u32(const char* utf8) {
  auto d = decodeUtf8(utf8);
  // Invalid input gives an empty string rather than an error.
  return d ? *d : std::u32string{};
}

std::string showChar(char32_t c) {
  // Control characters print as a code; a tab, for example, prints as U+0009.
  if (c < 0x20 || c == 0x7F) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
  }
  return "'" + encodeUtf8(std::u32string(1, c)) + "'";
}

std::optional<std::string> toCp1250(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    const auto b = cp1250::FromUnicode(c);
    // A single character without a byte fails the whole text.
    if (!b) return std::nullopt;
    out.push_back(static_cast<char>(*b));
  }
  return out;
}

std::string at(const std::string& file, int line) { return file + ":" + std::to_string(line); }

std::string two(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

std::optional<std::string> readFile(const fs::path& path) {
  // Binary mode keeps CR LF bytes as they are, which the byte-for-byte .DAT comparison depends on.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace lessongen
