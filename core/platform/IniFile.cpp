#include "core/platform/IniFile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <initializer_list>
#include <system_error>
#include <utility>

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string TooBig() {
  return "je větší než " + std::to_string(IniFile::kMaxBytes / (std::size_t{1024} * 1024)) + " MB";
}

// The whole file, when it is a regular file of at most kMaxBytes; else why
// not. A pipe or a device is never opened (it could block, or never end);
// a missing or unreadable file, or a folder, reads as empty without a word
// (a folder cannot be opened at all, and a save then fails and says so).
std::string ReadSettingsBytes(const std::string& path, std::string& out) {
  out.clear();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return {};
  if (!S_ISREG(st.st_mode)) return "není obyčejný soubor";
  if (static_cast<std::uintmax_t>(st.st_size) > IniFile::kMaxBytes) return TooBig();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {};
  std::string problem;
  // Checked again on what was opened: the name may have changed meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) problem = "není obyčejný soubor";
  // Read to the end but never past the cap: the file may grow meanwhile.
  char buffer[64 * 1024];
  while (problem.empty()) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    if (out.size() > IniFile::kMaxBytes) problem = TooBig();
  }
  ::close(fd);
  if (!problem.empty()) out.clear();
  return problem;
}

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Only ASCII letters fold: the other bytes are Windows-1250 and compare as they are.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// The name of a "[Section]" line, or nothing for any other line. A missing
// closing bracket still makes a header: the name runs to the end of the line.
std::optional<std::string_view> SectionName(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  const std::string_view inner = t.substr(1);
  return Trim(inner.substr(0, inner.find(']')));
}

struct KeyValue {
  std::string_view key;
  std::string_view value;
};

// The parts of a "key=value" line; nothing for comments, blank lines and
// lines without '=' or without a key name. Headers are checked before this.
std::optional<KeyValue> ParseKeyLine(std::string_view line) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(t.substr(0, eq));
  if (key.empty()) return std::nullopt;
  return KeyValue{key, Trim(t.substr(eq + 1))};
}

// Built by appending: GCC 12 gives a false -Wrestrict for "literal" + string.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out += part;
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal with an optional sign, or 0x/0X hexadecimal up to 0xFFFFFFFF, which
// wraps into the signed range as the Windows reader does. Nothing when the
// text is not wholly a number or does not fit.
std::optional<int32_t> ParseInteger(std::string_view s) {
  s = Trim(s);
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    const std::string_view digits = s.substr(2);
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<int32_t>(value);
  }
  // from_chars takes '-' but not '+'; a '+' must be followed by a digit
  // so that "+-5" is not read as -5.
  if (s.size() > 1 && s[0] == '+' && IsDigit(s[1])) s.remove_prefix(1);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

IniFile::Line::Line(std::string lineText, std::string lineEol) : text(std::move(lineText)), eol(std::move(lineEol)) {
  const std::string_view t(text);
  std::optional<std::string_view> name = SectionName(t);
  if (name) {
    kind = Kind::kSection;
  } else if (const auto kv = ParseKeyLine(t)) {
    kind = Kind::kKey;
    name = kv->key;
  }
  if (name && !name->empty()) {  // an empty name ("[]") may point nowhere
    nameAt = static_cast<std::size_t>(name->data() - t.data());
    nameSize = name->size();
  }
}

IniFile::IniFile(std::string path) : path_(std::move(path)) { Load(); }

void IniFile::Load() {
  std::string bytes;
  loadProblem_ = ReadSettingsBytes(path_, bytes);
  std::string_view data(bytes);
  // A byte-order mark some editors put first would glue itself to the first
  // section's name; it is dropped, and the file is written back without it.
  if (data.substr(0, kUtf8Bom.size()) == kUtf8Bom) data.remove_prefix(kUtf8Bom.size());

  std::size_t pos = 0;
  bool eolSeen = false;
  while (pos < data.size()) {
    const auto end = data.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines_.emplace_back(std::string(data.substr(pos)), std::string());
      break;
    }
    const bool crlf = data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n';
    const bool bareCr = data[end] == '\r' && !crlf;
    std::string eol = crlf ? "\r\n" : "\n";
    // A bare CR (old Mac editors) ends a line too; it is written back as
    // the file's own line end, or CR LF, so the file reads anywhere.
    if (bareCr) eol = eolSeen ? newEol_ : std::string("\r\n");
    lines_.emplace_back(std::string(data.substr(pos, end - pos)), eol);
    pos = end + (crlf ? 2 : 1);
    if (!eolSeen) {
      newEol_ = eol;
      eolSeen = true;
    }
  }
}

void IniFile::EndLine(Line& line) const {
  if (line.eol.empty()) line.eol = newEol_;
}

bool IniFile::LooksLikeSettings() const {
  bool sectionSeen = false;
  for (const Line& line : lines_) {
    if (line.kind == Kind::kSection) sectionSeen = true;
    if (line.kind == Kind::kKey && !sectionSeen) return false;
    if (line.kind != Kind::kOther) continue;
    const std::string_view t = Trim(line.text);
    if (!t.empty() && t.front() != ';' && t.front() != '#') return false;
  }
  return true;
}

std::optional<std::size_t> IniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Kind::kSection && EqualNoCase(lines_[i].Name(), section)) return i;
  }
  return std::nullopt;
}

std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::kSection) ++i;
  return i;
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
  const auto header = FindSection(section);
  if (!header) return std::nullopt;
  for (std::size_t i = *header + 1; i < lines_.size() && lines_[i].kind != Kind::kSection; ++i) {
    if (lines_[i].kind == Kind::kKey && EqualNoCase(lines_[i].Name(), key)) return i;
  }
  return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  const auto index = FindKey(section, key);
  if (!index) return std::string(def);
  return std::string(ParseKeyLine(lines_[*index].text)->value);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
  const auto index = FindKey(section, key);
  if (!index) return def;
  return ParseInteger(ParseKeyLine(lines_[*index].text)->value).value_or(def);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const auto header = FindSection(section);
  if (!header) {
    if (!lines_.empty()) {
      EndLine(lines_.back());
      // A blank line keeps the new section apart from the one before.
      if (!Trim(lines_.back().text).empty()) lines_.push_back({std::string(), newEol_});
    }
    lines_.push_back({Joined({"[", section, "]"}), newEol_});
    lines_.push_back({Joined({key, "=", value}), newEol_});
    return;
  }

  // A new key goes right after the last key of its section, so that blank
  // lines and comments that lead into the next section stay with it.
  const std::size_t end = SectionEnd(*header);
  std::size_t insertAt = *header + 1;
  for (std::size_t i = *header + 1; i < end; ++i) {
    if (lines_[i].kind != Kind::kKey) continue;
    if (EqualNoCase(lines_[i].Name(), key)) {
      // Keep the key's spelling from the file; only the value changes.
      lines_[i] = Line(Joined({lines_[i].Name(), "=", value}), lines_[i].eol);
      return;
    }
    insertAt = i + 1;
  }
  EndLine(lines_[insertAt - 1]);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), Line(Joined({key, "=", value}), newEol_));
}

bool IniFile::SectionExists(std::string_view section) const { return FindSection(section).has_value(); }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindKey(section, key).has_value();
}

std::string IniFile::LinkTargetProblem(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
  // A link the learner made to keep the file elsewhere is followed, but it
  // must lead to a settings file: a planted one could make a save append
  // the settings to any file the learner owns.
  const IniFile target(path);
  if (!target.LoadProblem().empty()) return target.LoadProblem();
  if (::stat(path.c_str(), &st) != 0) return "je to odkaz, který nikam nevede";
  if (!target.LooksLikeSettings()) return "je to odkaz na soubor, který není souborem nastavení";
  return {};
}

void IniFile::Save() {
  const std::string what = "Nelze zapsat soubor nastavení: " + path_;
  if (!loadProblem_.empty()) throw IniFileError(what, loadProblem_);
  if (const std::string problem = LinkTargetProblem(path_); !problem.empty()) throw IniFileError(what, problem);

  QByteArray data;
  for (const Line& line : lines_) {
    data.append(line.text.data(), static_cast<qsizetype>(line.text.size()));
    data.append(line.eol.data(), static_cast<qsizetype>(line.eol.size()));
  }

  // QSaveFile writes to a temporary file and renames it over the old one
  // only when everything was written, so a failure leaves the old file whole.
  // Its buffer reaches the disk only in commit(), which renames even when
  // that last write fails (a full disk): so the buffer is flushed and its
  // error checked first.
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path_)));
  const bool written = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush() &&
                       file.error() == QFileDevice::NoError;
  if (!written) {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    throw IniFileError(what, reason);
  }
  if (!file.commit()) throw IniFileError(what, file.errorString().toStdString());
}

void IniFile::SaveAs(std::string path) {
  if (path != path_) {
    path_ = std::move(path);
    loadProblem_.clear();
  }
  Save();
}
