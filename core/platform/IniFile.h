#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Raised by IniFile::Save when the file cannot be written; what() names the file.
// Reason() says why, in the words of the file system.
class IniFileError : public std::runtime_error {
 public:
  explicit IniFileError(const std::string& what, std::string reason = {})
      : std::runtime_error(what), reason_(std::move(reason)) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// A settings file of the INI kind, read whole into memory and written back
// whole by Save(). Text is kept as raw bytes (Windows-1250), never converted.
// A UTF-8 byte-order mark is skipped; CR, LF and CR LF all end a line, and a
// bare CR is written back as a proper line end.
// Section and key names compare case-insensitively in ASCII. Everything the
// program does not write itself (other sections, keys, comments, blank lines,
// LF and CR LF line ends) is written back exactly as it was read.
class IniFile {
 public:
  explicit IniFile(std::string path);

  // The largest settings file read; a bigger one is refused like a pipe.
  static constexpr std::size_t kMaxBytes = std::size_t{1024} * 1024;

  // Why the file was not read (Czech, e.g. "není obyčejný soubor"), or empty.
  // A refused file reads as empty, and Save() does not replace it.
  const std::string& LoadProblem() const { return loadProblem_; }
  // Whether every line is a section, a key of a section, a comment or blank.
  bool LooksLikeSettings() const;

  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;

  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  // Replaces the file atomically; throws IniFileError when it cannot, when
  // the file was refused at reading, or when the path is a link to a file
  // that is not a settings file.
  void Save();
  // Saves to another file from now on (the one read could not be written);
  // a refusal of the file read does not carry over to it.
  void SaveAs(std::string path);

  const std::string& Path() const { return path_; }

 private:
  // What a line is, worked out once when its text is set, so that looking
  // a key up does not parse every line of the file again.
  enum class Kind : unsigned char { kOther, kSection, kKey };

  struct Line {
    Line(std::string text, std::string eol);
    std::string_view Name() const { return std::string_view(text).substr(nameAt, nameSize); }

    std::string text;  // without the line end
    std::string eol;   // "\r\n", "\n", or "" for a last line without one
    Kind kind = Kind::kOther;
    std::size_t nameAt = 0, nameSize = 0;  // the section's or the key's name within text
  };

  void Load();
  static std::string LinkTargetProblem(const std::string& path);
  void EndLine(Line& line) const;
  std::optional<std::size_t> FindSection(std::string_view section) const;
  std::size_t SectionEnd(std::size_t header) const;
  std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;

  std::string path_;
  std::string loadProblem_;
  std::vector<Line> lines_;
  std::string newEol_ = "\r\n";  // line end for lines we add
};
