#pragma once
// Text helpers of the lesson tool: UTF-8, the Windows-1250 code page, where a
// message points, and the tally of problems found.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace lessongen {

std::optional<std::u32string> decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);
std::u32string u32(const char* utf8);  // for literals known to be valid

// How a character is named in a message: itself when printable.
std::string showChar(char32_t c);

// Windows-1250 bytes of a text; nullopt when a character has no byte.
std::optional<std::string> toCp1250(std::u32string_view text);

struct Report {
  int errors = 0;
  void fail(const std::string& where, const std::string& what) {
    ++errors;
    std::cerr << where << ": " << what << "\n";
  }
};

std::string at(const std::string& file, int line);  // "file:line"
std::string two(int n);                             // a lesson number in two digits

std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace lessongen
