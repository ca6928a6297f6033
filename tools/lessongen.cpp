// lessongen: builds the four lesson data files from their UTF-8 sources and
// checks that the lessons keep the rules of the course.
//
//   lessongen [--check] [--stats] [--no-practice] [--only NAME]... [--src DIR]
//             [--data DIR] [--allow FILE]
//
// Without --check every source DIR/NAME.txt (default tools/lessons) is
// checked and, when it passes, written as Windows-1250 text with CR LF line
// ends to DATA/NAME.DAT (default data). With --check the .DAT files in DATA
// are read the way the program reads them and checked, and each must be
// byte for byte what its source generates. --only limits the work to the
// named files (ZEKOCA, ZEKOCBZ, ZEKOCBY, ZEKOCC); --stats prints the lines
// and keystrokes of every lesson and lesson group and how often each lesson
// types its new or reviewed keys. --no-practice leaves out the check that
// new and reviewed keys come often enough, for small test sources.
//
// Exit status: 0 all good, 1 a check failed, 2 wrong use or a file that
// cannot be read or written.

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/Limits.h"
#include "lessons/TextReader.h"
#include "platform/Cp1250.h"
#include "report/Hodnoceni.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxTextLine = MaxZnakuRadku;  // longer lines are cut by the program
constexpr std::string_view kMarkerPrefix = "$LEKCE:";

enum class Layout { Qwertz, Qwerty, Both };

struct LessonFile {
  const char* name;
  int first;
  int last;
  Layout layout;  // Both: one file serves both keyboard variants
};

constexpr LessonFile kFiles[] = {
    {"ZEKOCA", 1, 11, Layout::Both},
    {"ZEKOCBZ", 12, 22, Layout::Qwertz},
    {"ZEKOCBY", 12, 22, Layout::Qwerty},
    {"ZEKOCC", 23, 44, Layout::Both},
};

// The keys each lesson adds, cumulatively, on the QWERTZ and the QWERTY
// layout. Lessons missing here are revisions and add nothing. Space is
// always allowed.
struct KeyStep {
  int lesson;
  const char* qwertz;
  const char* qwerty;
};

constexpr KeyStep kKeyPlan[] = {
    {1, "dfjk", "dfjk"},
    {2, "sl", "sl"},
    {3, "aů", "aů"},
    {4, "gh", "gh"},
    {5, "ru", "ru"},
    {6, "ei,", "ei,"},
    {8, "o.", "o."},
    {9, "p", "p"},
    {11, "t", "t"},
    {12, "y", "z"},  // the bottom-left letter key
    {13, "úq", "úq"},
    {16, "v", "v"},
    {17, "m", "m"},
    {19, "c", "c"},
    {20, "xw", "xw"},
    {21, "z", "y"},  // the top-row key right of T
    {23, "b", "b"},
    {24, "n", "n"},
    // Capitals of the left hand's letters, typed with the right Shift. The
    // bottom-left key is Y on QWERTZ and Z on QWERTY; the top-row key right
    // of T belongs to the right hand on both.
    {26, "QWERTASDFGYXCVB", "QWERTASDFGZXCVB"},
    {27, "ZUIOPHJKLNM", "YUIOPHJKLNM"},
    {28, "ř", "ř"},
    {29, "á", "á"},
    {31, "č", "č"},
    {32, "í", "í"},
    {34, "š", "š"},
    {35, "é", "é"},
    {36, "ě", "ě"},
    {39, "ž", "ž"},
    {40, "ý", "ý"},
    {41, "ďťňó", "ďťňó"},
    {42, "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"},
    {43, "?:!/()", "?:!/()"},
    {44, "0123456789%-", "0123456789%-"},
};

// Czech letters in matching order, for splitting text into words and
// lowercasing them.
constexpr std::u32string_view kLower = U"aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";
constexpr std::u32string_view kUpper = U"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ";

// ---------------------------------------------------------------- UTF-8

std::optional<std::u32string> decodeUtf8(std::string_view s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    char32_t c;
    std::size_t n;
    if (b < 0x80) {
      c = b;
      n = 0;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      n = 1;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      n = 2;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      n = 3;
    } else
      return std::nullopt;
    if (i + n >= s.size() && n > 0) return std::nullopt;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (cb & 0x3F);
    }
    out.push_back(c);
    i += n + 1;
  }
  return out;
}

std::string encodeUtf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::u32string u32(const char* utf8) {
  auto d = decodeUtf8(utf8);
  return d ? *d : std::u32string{};
}

// How a character is named in a message: itself when printable.
std::string showChar(char32_t c) {
  if (c < 0x20 || c == 0x7F) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
  }
  return "'" + encodeUtf8(std::u32string(1, c)) + "'";
}

// ---------------------------------------------------------------- code page

// Windows-1250 bytes of a text; nullopt when a character has no byte.
std::optional<std::string> toCp1250(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    const auto b = cp1250::FromUnicode(c);
    if (!b) return std::nullopt;
    out.push_back(static_cast<char>(*b));
  }
  return out;
}

// ---------------------------------------------------------------- reports

struct Report {
  int errors = 0;
  void fail(const std::string& where, const std::string& what) {
    ++errors;
    std::cerr << where << ": " << what << "\n";
  }
};

std::string at(const std::string& file, int line) { return file + ":" + std::to_string(line); }

std::string two(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// ---------------------------------------------------------------- key plan

std::set<char32_t> allowedFor(int lesson, Layout layout) {
  auto collect = [lesson](bool qwertz) {
    std::set<char32_t> keys{U' '};
    for (const KeyStep& step : kKeyPlan) {
      if (step.lesson > lesson) break;
      for (char32_t c : u32(qwertz ? step.qwertz : step.qwerty)) keys.insert(c);
    }
    return keys;
  };
  if (layout == Layout::Qwertz) return collect(true);
  if (layout == Layout::Qwerty) return collect(false);
  // A shared file may only use what both layouts have taught by then.
  const auto z = collect(true);
  const auto y = collect(false);
  std::set<char32_t> both;
  std::set_intersection(z.begin(), z.end(), y.begin(), y.end(), std::inserter(both, both.end()));
  return both;
}

// ---------------------------------------------------------------- reading

struct RawLine {
  int lineNo;         // physical line in the file, from 1
  bool continuation;  // a later piece of a physical line over 254 bytes
  std::string bytes;  // Windows-1250, trailing bytes below 32 dropped
};

// Splits a lesson data file into lines with the program's own reader: CR
// is dropped anywhere, LF ends a line, byte 26 ends the file, lines come in
// pieces of at most 254 bytes besides the LF, and trailing bytes below 32 go.
std::vector<RawLine> readLines(std::string_view data) {
  std::vector<RawLine> lines;
  textreader::CtecRadku reader(data);
  std::string piece;
  int lineNo = 1;
  bool continuation = false;
  while (reader.CtiRadek(piece)) {
    const bool lineEnd = !piece.empty() && piece.back() == '\n';
    textreader::OrizniKonec(piece);
    lines.push_back({lineNo, continuation, piece});
    continuation = !lineEnd;
    if (lineEnd) ++lineNo;
  }
  return lines;
}

struct TextLine {
  int lineNo;
  std::u32string text;
};

struct Lesson {
  int number;
  int lineNo;  // of the marker
  std::u32string heading;
  std::vector<TextLine> lines;
};

std::u32string fromCp1250(const std::string& bytes, const std::string& where, Report& report) {
  std::u32string text;
  for (unsigned char b : bytes) {
    const char32_t c = cp1250::ToUnicode(b);
    // The bytes the code page leaves undefined come back as C1 controls.
    if (c >= 0x80 && c < 0xA0) {
      report.fail(where, "bytes that are not Windows-1250 text");
      return {};
    }
    text.push_back(c);
  }
  return text;
}

bool isMarker(const std::string& bytes) { return bytes.compare(0, kMarkerPrefix.size(), kMarkerPrefix) == 0; }

// Finds the lessons of one .DAT image and checks everything that concerns a
// single lesson. The lessons go to `out` for the spelling and the totals.
void checkImage(const LessonFile& file, const std::string& where, const std::string& image, Report& report,
                std::vector<Lesson>& out) {
  const std::vector<RawLine> lines = readLines(image);
  std::map<int, int> seen;  // lesson -> line of its first marker
  std::size_t i = 0;

  for (const RawLine& l : lines) {
    if (l.continuation) report.fail(at(where, l.lineNo), "line of more than 254 bytes; the program would split it");
  }

  // Remarks before the first marker are never read as lesson text.
  while (i < lines.size() && !isMarker(lines[i].bytes)) ++i;
  if (i == lines.size()) {
    report.fail(where, "no lesson marker at all");
    return;
  }

  while (i < lines.size()) {
    const RawLine& marker = lines[i++];
    const std::string& m = marker.bytes;
    const bool wellFormed = m.size() == kMarkerPrefix.size() + 2 && std::isdigit(static_cast<unsigned char>(m[7])) &&
                            std::isdigit(static_cast<unsigned char>(m[8]));
    const std::string mwhere = at(where, marker.lineNo);
    Lesson lesson{0, marker.lineNo, {}, {}};
    if (!wellFormed) {
      report.fail(mwhere, "marker must be $LEKCE: and two digits, nothing else");
    } else {
      lesson.number = (m[7] - '0') * 10 + (m[8] - '0');
      if (lesson.number < file.first || lesson.number > file.last) {
        report.fail(mwhere, "lesson " + two(lesson.number) + " does not belong in " + file.name + " (it holds " +
                                two(file.first) + ".." + two(file.last) + ")");
      } else if (auto [it, fresh] = seen.emplace(lesson.number, marker.lineNo); !fresh) {
        report.fail(mwhere, "lesson " + two(lesson.number) + " again; the program only reads the one at line " +
                                std::to_string(it->second));
      }
    }
    const std::string name = "lesson " + (lesson.number ? two(lesson.number) : std::string("??"));

    // The heading.
    if (i == lines.size() || isMarker(lines[i].bytes)) {
      report.fail(mwhere, name + ": no heading line");
      continue;
    }
    const RawLine& headLine = lines[i++];
    lesson.heading = fromCp1250(headLine.bytes, at(where, headLine.lineNo), report);
    if (lesson.heading.empty())
      report.fail(at(where, headLine.lineNo), name + ": empty heading line");
    else if (lesson.heading.front() == U' ' || lesson.heading.back() == U' ')
      report.fail(at(where, headLine.lineNo), name + ": heading begins or ends with a space");

    // The text lines, up to an empty line, the next marker or the end.
    const std::set<char32_t> allowed = lesson.number ? allowedFor(lesson.number, file.layout) : std::set<char32_t>{};
    const std::u32string* previous = nullptr;
    while (i < lines.size() && !isMarker(lines[i].bytes) && !lines[i].bytes.empty()) {
      const RawLine& raw = lines[i++];
      const std::string lwhere = at(where, raw.lineNo);
      TextLine tl{raw.lineNo, fromCp1250(raw.bytes, lwhere, report)};
      const std::u32string& t = tl.text;
      if (raw.bytes.size() > kMaxTextLine)
        report.fail(lwhere, name + ": " + std::to_string(raw.bytes.size()) + " characters, at most 69 are shown");
      if (!t.empty() && (t.front() == U' ' || t.back() == U' '))
        report.fail(lwhere, name + ": line begins or ends with a space");
      if (t.find(U"  ") != std::u32string::npos) report.fail(lwhere, name + ": double space");
      if (previous && *previous == t) report.fail(lwhere, name + ": same line as the one before");
      if (lesson.number) {
        std::set<char32_t> bad;
        for (char32_t c : t)
          if (!allowed.count(c)) bad.insert(c);
        if (!bad.empty()) {
          std::string list;
          for (char32_t c : bad) list += (list.empty() ? "" : " ") + showChar(c);
          report.fail(lwhere, name + ": not taught yet: " + list);
        }
      }
      lesson.lines.push_back(std::move(tl));
      previous = &lesson.lines.back().text;
    }
    if (lesson.lines.empty()) report.fail(mwhere, name + ": no text line");

    // One empty line closes the lesson; whatever follows it before the
    // next marker would never be shown.
    if (i == lines.size() || isMarker(lines[i].bytes)) {
      report.fail(mwhere, name + ": not closed by an empty line");
    } else {
      ++i;  // the empty line
      if (i < lines.size() && !isMarker(lines[i].bytes)) {
        report.fail(at(where, lines[i].lineNo), name +
                                                    ": empty line inside the lesson or stray line after it; the "
                                                    "program ignores everything from here to the next marker");
        while (i < lines.size() && !isMarker(lines[i].bytes)) ++i;
      }
    }
    if (lesson.number) out.push_back(std::move(lesson));
  }

  for (int n = file.first; n <= file.last; ++n)
    if (!seen.count(n)) report.fail(where, "lesson " + two(n) + " is missing");
}

// ---------------------------------------------------------------- sources

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Turns a UTF-8 source with LF line ends into the .DAT image: Windows-1250
// with CR LF after every line.
std::optional<std::string> generate(const std::string& where, const std::string& source, Report& report) {
  const int before = report.errors;
  if (source.empty()) {
    report.fail(where, "empty source");
    return std::nullopt;
  }
  if (source.back() != '\n') report.fail(where, "last line has no line end");
  std::string image;
  std::size_t pos = 0;
  int lineNo = 0;
  while (pos < source.size()) {
    ++lineNo;
    std::size_t end = source.find('\n', pos);
    if (end == std::string::npos) end = source.size();
    const std::string line = source.substr(pos, end - pos);
    pos = end + 1;
    const std::string lwhere = at(where, lineNo);
    const auto text = decodeUtf8(line);
    if (!text) {
      report.fail(lwhere, "not valid UTF-8");
      continue;
    }
    if (lineNo == 1 && !text->empty() && text->front() == 0xFEFF) {
      report.fail(lwhere, "byte order mark; save the source without one");
      continue;
    }
    bool control = false;
    for (char32_t c : *text) {
      if (c < 0x20 || c == 0x7F) {
        report.fail(lwhere, c == U'\r' ? std::string("CR in the source; use LF line ends")
                                       : "control character " + showChar(c));
        control = true;
        break;
      }
    }
    if (control) continue;
    const auto cp = toCp1250(*text);
    if (!cp) {
      std::string missing;
      for (char32_t c : *text)
        if (!cp1250::FromUnicode(c)) missing += (missing.empty() ? "" : " ") + showChar(c);
      report.fail(lwhere, "not in Windows-1250: " + missing);
      continue;
    }
    image += *cp;
    image += "\r\n";
  }
  if (report.errors != before) return std::nullopt;
  return image;
}

// ---------------------------------------------------------------- spelling

struct WordUse {
  std::string file;
  int lineNo;
  int lesson;
};

struct Words {
  // lowercased word -> the forms it was written in and where it stands
  std::map<std::string, std::set<std::string>> forms;
  std::map<std::string, std::vector<WordUse>> uses;
};

void collectWords(const std::string& where, const std::vector<Lesson>& lessons, Words& words) {
  for (const Lesson& lesson : lessons) {
    for (const TextLine& line : lesson.lines) {
      std::u32string word, lower;
      auto flush = [&] {
        if (word.empty()) return;
        const std::string key = encodeUtf8(lower);
        words.forms[key].insert(encodeUtf8(word));
        auto& u = words.uses[key];
        if (u.empty() || u.back().lineNo != line.lineNo || u.back().file != where)
          u.push_back({where, line.lineNo, lesson.number});
        word.clear();
        lower.clear();
      };
      for (char32_t c : line.text) {
        if (auto p = kLower.find(c); p != std::u32string_view::npos) {
          word += c;
          lower += c;
        } else if (auto q = kUpper.find(c); q != std::u32string_view::npos) {
          word += c;
          lower += kLower[q];
        } else {
          flush();
        }
      }
      flush();
    }
  }
}

// Runs the Czech dictionary over the words and returns those it rejects.
std::optional<std::set<std::string>> rejectedByDictionary(const std::set<std::string>& words) {
  std::string tmpl = (fs::temp_directory_path() / "lessongen-XXXXXX").string();
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    std::cerr << "lessongen: cannot create a temporary file\n";
    return std::nullopt;
  }
  std::string input;
  for (const std::string& w : words) input += w + "\n";
  const bool written = write(fd, input.data(), input.size()) == static_cast<ssize_t>(input.size());
  close(fd);
  std::optional<std::set<std::string>> rejected;
  if (written) {
    const std::string cmd = "hunspell -i utf-8 -d cs_CZ -l < '" + tmpl + "'";
    if (FILE* pipe = popen(cmd.c_str(), "r")) {
      std::set<std::string> out;
      std::string line;
      char buf[512];
      while (std::fgets(buf, sizeof buf, pipe)) {
        line += buf;
        if (!line.empty() && line.back() == '\n') {
          line.pop_back();
          if (!line.empty()) out.insert(line);
          line.clear();
        }
      }
      if (!line.empty()) out.insert(line);
      const int status = pclose(pipe);
      if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) rejected = std::move(out);
    }
  }
  fs::remove(tmpl);
  if (!rejected)
    std::cerr << "lessongen: the spelling check needs 'hunspell -d cs_CZ' "
                 "(Debian packages hunspell and hunspell-cs)\n";
  return rejected;
}

struct AllowList {
  std::map<std::string, int> entries;  // word -> line in the list
};

std::optional<AllowList> readAllowList(const fs::path& path, Report& report) {
  const auto text = readFile(path);
  if (!text) {
    std::cerr << "lessongen: cannot read " << path.string() << "\n";
    return std::nullopt;
  }
  AllowList list;
  std::istringstream in(*text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const std::string where = at(path.string(), lineNo);
    const auto w = decodeUtf8(line);
    bool ok = w && !w->empty();
    if (ok)
      for (char32_t c : *w) ok = ok && kLower.find(c) != std::u32string_view::npos;
    if (!ok) {
      report.fail(where, "an entry is one word of lowercase Czech letters, nothing else");
      continue;
    }
    if (!list.entries.emplace(line, lineNo).second) report.fail(where, "'" + line + "' is listed twice");
  }
  return list;
}

// Every word must pass the dictionary, lowercased or as written (names keep
// their capital), unless the allow-list names it as a drill. Returns the
// files with a misspelt word, nullopt when the dictionary cannot be run.
std::optional<std::set<std::string>> checkSpelling(const Words& words, const AllowList& allow,
                                                   const std::string& allowName, bool wholeCourse, Report& report) {
  std::set<std::string> query;
  for (const auto& [lower, forms] : words.forms) {
    query.insert(lower);
    query.insert(forms.begin(), forms.end());
  }
  for (const auto& [entry, lineNo] : allow.entries) query.insert(entry);
  const auto rejected = rejectedByDictionary(query);
  if (!rejected) return std::nullopt;

  std::set<std::string> badFiles;

  for (const auto& [lower, forms] : words.forms) {
    if (allow.entries.count(lower) || !rejected->count(lower)) continue;
    if (std::any_of(forms.begin(), forms.end(), [&](const std::string& f) { return !rejected->count(f); })) continue;
    for (const WordUse& use : words.uses.at(lower)) {
      badFiles.insert(use.file);
      report.fail(at(use.file, use.lineNo),
                  "lesson " + two(use.lesson) + ": '" + *forms.begin() + "' is not in the Czech dictionary");
    }
  }
  for (const auto& [entry, lineNo] : allow.entries) {
    const std::string where = at(allowName, lineNo);
    if (!rejected->count(entry))
      report.fail(where, "'" + entry + "' is a dictionary word; it does not need to be listed");
    else if (wholeCourse && !words.forms.count(entry))
      report.fail(where, "'" + entry + "' is used in no lesson");
  }
  return badFiles;
}

// ---------------------------------------------------------------- totals

int targetSpeed(int lesson) { return CilovaRychlostLekce(lesson); }

void printStats(const LessonFile& file, const std::vector<Lesson>& lessons) {
  std::vector<const Lesson*> sorted;
  for (const Lesson& l : lessons) sorted.push_back(&l);
  std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a->number < b->number; });
  const char* group = file.layout == Layout::Qwertz ? " QWERTZ" : file.layout == Layout::Qwerty ? " QWERTY" : "";
  std::cout << file.name << " (lessons " << file.first << "-" << file.last << group << ")\n";
  std::size_t lines = 0, keys = 0;
  for (const Lesson* l : sorted) {
    std::size_t k = 0;
    for (const TextLine& t : l->lines) k += t.text.size() + 1;
    char buf[128];
    std::snprintf(buf, sizeof buf, "  lesson %02d: %3zu lines %5zu keystrokes  %4.1f min at %d/min\n", l->number,
                  l->lines.size(), k, static_cast<double>(k) / targetSpeed(l->number), targetSpeed(l->number));
    std::cout << buf;
    lines += l->lines.size();
    keys += k;
  }
  std::cout << "  lessons " << file.first << "-" << file.last << group << ": " << lines << " lines, " << keys
            << " keystrokes\n";
}

// ---------------------------------------------------------------- practice

constexpr std::size_t kMaxHeading = 80;  // what the task field shows at the default font

void checkHeadings(const std::string& where, const std::vector<Lesson>& lessons, Report& report) {
  for (const Lesson& l : lessons)
    if (l.heading.size() > kMaxHeading)
      report.fail(at(where, l.lineNo + 1), "lesson " + two(l.number) + ": heading of " +
                                               std::to_string(l.heading.size()) + " characters, at most " +
                                               std::to_string(kMaxHeading) + " fit the task field");
}

// Review lessons and the first lesson whose keys they review; the review
// covers the lowercase keys and punctuation taught from there on.
struct Review {
  int lesson;
  int from;
};

constexpr Review kReviews[] = {
    {7, 1}, {10, 1}, {14, 1}, {15, 12}, {18, 1}, {22, 12}, {25, 1}, {30, 28}, {33, 1}, {37, 28}, {38, 1},
};

constexpr int kNewKeyPractice = 20;
constexpr int kCapitalPractice = 3;
constexpr int kAccentedCapitalPractice = 5;
constexpr int kReviewPractice = 6;

bool isCapital(char32_t c) { return kUpper.find(c) != std::u32string_view::npos; }

int practiceNeeded(char32_t key) {
  if (!isCapital(key)) return kNewKeyPractice;
  return key < 0x80 ? kCapitalPractice : kAccentedCapitalPractice;
}

// The keys lesson `lesson` adds in a file of this layout.
std::set<char32_t> newKeys(int lesson, Layout layout) {
  const auto now = allowedFor(lesson, layout);
  const auto before = allowedFor(lesson - 1, layout);
  std::set<char32_t> added;
  std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::inserter(added, added.end()));
  return added;
}

std::set<char32_t> reviewedKeys(const Review& review, Layout layout) {
  std::set<char32_t> keys;
  for (int n = review.from; n < review.lesson; ++n)
    for (char32_t c : newKeys(n, layout))
      if (!isCapital(c)) keys.insert(c);
  return keys;
}

std::map<char32_t, int> keyCounts(const Lesson& lesson) {
  std::map<char32_t, int> counts;
  for (const TextLine& t : lesson.lines)
    for (char32_t c : t.text) ++counts[c];
  return counts;
}

const Review* reviewOf(int lesson) {
  for (const Review& r : kReviews)
    if (r.lesson == lesson) return &r;
  return nullptr;
}

// Every new key is practised enough in its lesson, and every review
// lesson gives each key it reviews a fair share.
void checkPractice(const LessonFile& file, const std::string& where, const std::vector<Lesson>& lessons,
                   Report& report) {
  for (const Lesson& l : lessons) {
    const auto counts = keyCounts(l);
    auto demand = [&](char32_t key, int needed, const char* what) {
      const auto it = counts.find(key);
      const int have = it == counts.end() ? 0 : it->second;
      if (have < needed)
        report.fail(at(where, l.lineNo), "lesson " + two(l.number) + ": " + what + " " + showChar(key) + " " +
                                             std::to_string(have) + " times, at least " + std::to_string(needed));
    };
    for (char32_t key : newKeys(l.number, file.layout)) demand(key, practiceNeeded(key), "new key");
    if (const Review* r = reviewOf(l.number))
      for (char32_t key : reviewedKeys(*r, file.layout)) demand(key, kReviewPractice, "reviewed key");
  }
}

// How often each lesson types its new keys, or for a review the keys it
// reviews.
void printKeyCounts(const LessonFile& file, const std::vector<Lesson>& lessons) {
  std::vector<const Lesson*> sorted;
  for (const Lesson& l : lessons) sorted.push_back(&l);
  std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a->number < b->number; });
  std::cout << file.name << " keys practised\n";
  for (const Lesson* l : sorted) {
    const auto counts = keyCounts(*l);
    const Review* r = reviewOf(l->number);
    const auto keys = r ? reviewedKeys(*r, file.layout) : newKeys(l->number, file.layout);
    std::string line = "  lesson " + two(l->number) + (r ? " review:" : " new:");
    for (char32_t key : keys) {
      const auto it = counts.find(key);
      line += " " + encodeUtf8(std::u32string(1, key)) + " " + std::to_string(it == counts.end() ? 0 : it->second);
    }
    std::cout << line << "\n";
  }
}

// ---------------------------------------------------------------- main

int usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "lessongen: " << problem << "\n";
  std::cerr << "usage: lessongen [--check] [--stats] [--no-practice] [--only NAME]... [--src DIR] [--data DIR]\n"
               "                 [--allow FILE]\n"
               "  NAME is one of ZEKOCA ZEKOCBZ ZEKOCBY ZEKOCC\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool checkOnly = false, stats = false, practice = true;
  fs::path srcDir = "tools/lessons", dataDir = "data", allowPath;
  std::set<std::string> only;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    auto value = [&]() -> std::optional<std::string> {
      if (a + 1 >= argc) return std::nullopt;
      return std::string(argv[++a]);
    };
    if (arg == "--check")
      checkOnly = true;
    else if (arg == "--stats")
      stats = true;
    else if (arg == "--no-practice")
      practice = false;
    else if (arg == "--only" || arg == "--src" || arg == "--data" || arg == "--allow") {
      const auto v = value();
      if (!v) return usage(arg + " needs a value");
      if (arg == "--only") {
        if (std::none_of(std::begin(kFiles), std::end(kFiles), [&](const LessonFile& f) { return *v == f.name; }))
          return usage("unknown lesson file " + *v);
        only.insert(*v);
      } else if (arg == "--src")
        srcDir = *v;
      else if (arg == "--data")
        dataDir = *v;
      else
        allowPath = *v;
    } else if (arg == "-h" || arg == "--help") {
      usage("");
      return 0;
    } else {
      return usage("unknown argument " + arg);
    }
  }
  if (allowPath.empty()) allowPath = srcDir / "allow.txt";

  Report report;
  const auto allow = readAllowList(allowPath, report);
  if (!allow) return 2;

  struct Work {
    const LessonFile* file;
    std::string where;  // the name its messages carry
    fs::path dat;
    std::string image;  // what the source generates
    bool ok = false;
    bool read = false;  // its lessons are known, so its words count
    std::vector<Lesson> lessons;
  };
  std::vector<Work> work;
  Words words;
  for (const LessonFile& file : kFiles) {
    if (!only.empty() && !only.count(file.name)) continue;
    const fs::path srcPath = srcDir / (std::string(file.name) + ".txt");
    const fs::path datPath = dataDir / (std::string(file.name) + ".DAT");
    Work w{&file, (checkOnly ? datPath : srcPath).string(), datPath, {}, false, false, {}};
    const int before = report.errors;
    const auto source = readFile(srcPath);
    std::optional<std::string> image;
    if (!source)
      report.fail(srcPath.string(), "cannot read the source");
    else
      image = generate(srcPath.string(), *source, report);

    if (checkOnly) {
      const auto dat = readFile(w.dat);
      if (!dat) {
        report.fail(w.dat.string(), "missing or unreadable");
      } else {
        if (image && *dat != *image) {
          const auto diff = std::mismatch(dat->begin(), dat->end(), image->begin(), image->end());
          const auto line = 1 + std::count(dat->begin(), diff.first, '\n');
          report.fail(at(w.dat.string(), static_cast<int>(line)),
                      "differs from what " + srcPath.string() + " generates; run lessongen to rebuild it");
        }
        checkImage(file, w.where, *dat, report, w.lessons);
        collectWords(w.where, w.lessons, words);
        w.read = true;
      }
    } else if (image) {
      w.image = *image;
      checkImage(file, w.where, *image, report, w.lessons);
      collectWords(w.where, w.lessons, words);
      w.read = true;
    }
    if (w.read) {
      checkHeadings(w.where, w.lessons, report);
      if (practice) checkPractice(file, w.where, w.lessons, report);
    }
    w.ok = report.errors == before;
    work.push_back(std::move(w));
  }

  // Unused allow-list entries can only be told when every file was read.
  const bool wholeCourse = only.empty() && std::all_of(work.begin(), work.end(), [](const Work& w) { return w.read; });
  const auto misspelt = checkSpelling(words, *allow, allowPath.string(), wholeCourse, report);
  if (!misspelt) return 2;

  if (!checkOnly) {
    for (const Work& w : work) {
      if (!w.ok || misspelt->count(w.where)) {
        std::cerr << "lessongen: " << w.dat.string() << " not written\n";
        continue;
      }
      std::ofstream out(w.dat, std::ios::binary | std::ios::trunc);
      out << w.image;
      if (!out.flush()) {
        std::cerr << "lessongen: cannot write " << w.dat.string() << "\n";
        return 2;
      }
      std::cout << "wrote " << w.dat.string() << "\n";
    }
  }

  if (stats)
    for (const Work& w : work) {
      printStats(*w.file, w.lessons);
      printKeyCounts(*w.file, w.lessons);
    }

  if (report.errors) {
    std::cerr << "lessongen: " << report.errors << " problem(s)\n";
    return 1;
  }
  if (checkOnly) std::cout << "lessongen: all checks passed\n";
  return 0;
}
