/*
 * Checks a lesson data file the way the program reads it, and generates such data from UTF-8
 * sources. checkImage splits the file with the program's own reader and passes over remarks before
 * the first $LEKCE: marker. It then walks each lesson's marker, heading, text lines and closing
 * empty line, reporting every deviation and collecting the numbered lessons in out for later
 * checks. generate converts a source line by line to Windows-1250 with CR LF and returns nothing
 * if it added any error.
 */
#include "LessonImage.h"

#include <cctype>
#include <map>
#include <set>

#include "core/lessons/Limits.h"
#include "core/lessons/TextReader.h"
#include "core/platform/Cp1250.h"

namespace lessongen {

namespace {

constexpr std::size_t kMaxTextLine = MaxZnakuRadku;  // longer lines are cut by the program
constexpr std::string_view kMarkerPrefix = "$LEKCE:";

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
    // The LF has to be looked at before OrizniKonec strips trailing control bytes, since the LF is
    // one of them. Pieces without an LF keep the same lineNo, and the piece after them is flagged
    // as a continuation.
    const bool lineEnd = !piece.empty() && piece.back() == '\n';
    textreader::OrizniKonec(piece);
    lines.push_back({lineNo, continuation, piece});
    continuation = !lineEnd;
    if (lineEnd) ++lineNo;
  }
  return lines;
}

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

// Matches the prefix only, so a malformed line such as "$LEKCE:7" still starts a lesson and is
// reported as ill-formed.
bool isMarker(const std::string& bytes) { return bytes.compare(0, kMarkerPrefix.size(), kMarkerPrefix) == 0; }

}  // namespace

void checkImage(const LessonFile& file, const std::string& where, const std::string& image, Report& report,
                std::vector<Lesson>& out) {
  const std::vector<RawLine> lines = readLines(image);
  // Only well-formed, in-range numbers are recorded. The set serves both the repeat check and the
  // final check for missing lessons.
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
    // The marker must be exactly 9 bytes: the 7 prefix bytes, then digits at positions 7 and 8.
    // "$LEKCE:07" gives lesson 7.
    const bool wellFormed = m.size() == kMarkerPrefix.size() + 2 && std::isdigit(static_cast<unsigned char>(m[7])) &&
                            std::isdigit(static_cast<unsigned char>(m[8]));
    const std::string mwhere = at(where, marker.lineNo);
    Lesson lesson{0, marker.lineNo, {}, {}};
    if (!wellFormed) {
      report.fail(mwhere, "marker must be $LEKCE: and two digits, nothing else");
    } else {
      // The number is kept even when out of range or repeated, so such a lesson is still checked
      // for taught keys and still added to out.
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
    // An empty line right after the marker is taken as the heading and reported here.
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
      // Windows-1250 uses one byte per character, so the byte count is also the character count.
      if (raw.bytes.size() > kMaxTextLine)
        report.fail(lwhere, name + ": " + std::to_string(raw.bytes.size()) + " characters, at most 69 are shown");
      if (!t.empty() && (t.front() == U' ' || t.back() == U' '))
        report.fail(lwhere, name + ": line begins or ends with a space");
      if (t.find(U"  ") != std::u32string::npos) report.fail(lwhere, name + ": double space");
      // previous is read only before push_back and reset after it, so vector reallocation never
      // leaves it dangling when used.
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
      // Anything after the closing empty line and before the next marker is reported once,
      // including a second empty line, and then skipped.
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

  // Every number in the file's range needs one accepted marker.
  for (int n = file.first; n <= file.last; ++n)
    if (!seen.count(n)) report.fail(where, "lesson " + two(n) + " is missing");
}

std::optional<std::string> generate(const std::string& where, const std::string& source, Report& report) {
  // Only the errors added by this call decide the result, even if the Report already held some.
  const int before = report.errors;
  if (source.empty()) {
    report.fail(where, "empty source");
    return std::nullopt;
  }
  // The unterminated line is still converted, but the error makes the call return nothing.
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
    // The byte order mark is looked for only on the first line.
    if (lineNo == 1 && !text->empty() && text->front() == 0xFEFF) {
      report.fail(lwhere, "byte order mark; save the source without one");
      continue;
    }
    bool control = false;
    for (char32_t c : *text) {
      // Only the first control character in a line is reported. CR gets its own message.
      if (c < 0x20 || c == 0x7F) {
        report.fail(lwhere, c == U'\r' ? std::string("CR in the source; use LF line ends")
                                       : "control character " + showChar(c));
        control = true;
        break;
      }
    }
    if (control) continue;
    // One unconvertible character fails the line, so the loop below lists each character that has
    // no Windows-1250 byte.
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

}  // namespace lessongen
