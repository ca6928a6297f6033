#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Raised by IniFile::Save when the file cannot be written; what() names the file.
class IniFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A settings file of the INI kind, read whole into memory and written back
// whole by Save(). Text is kept as raw bytes (Windows-1250), never converted.
// Section and key names compare case-insensitively in ASCII. Everything the
// program does not write itself (other sections, keys, comments, blank lines,
// line ends) is written back exactly as it was read.
class IniFile {
 public:
  explicit IniFile(std::string path);

  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;

  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  // Replaces the file atomically; throws IniFileError when it cannot.
  void Save();

  const std::string& Path() const { return path_; }

 private:
  struct Line {
    std::string text;  // without the line end
    std::string eol;   // "\r\n", "\n", or "" for a last line without one
  };

  void Load();
  void EndLine(Line& line) const;
  std::optional<std::size_t> FindSection(std::string_view section) const;
  std::size_t SectionEnd(std::size_t header) const;
  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;

  std::string path_;
  std::vector<Line> lines_;
  std::string newEol_ = "\r\n";  // line end for lines we add
};
