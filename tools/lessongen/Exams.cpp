/*
 * Implements lessongen --exams. It parses the options, reads the allow-list, finds the numbered
 * opis sources, then reads, checks and converts each one. The words of all texts are gathered into
 * one spell check. Afterwards it either writes the combined data file or, with --check, compares
 * the existing file byte for byte and feeds it to the program's own reader. All problems go into
 * one Report, which sets the exit status of 1 for failed checks; usage and I/O failures return 2.
 */
#include "Exams.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "Course.h"
#include "LessonImage.h"
#include "Spelling.h"
#include "Text.h"
#include "core/exam/OpisTexty.h"
#include "core/lessons/Limits.h"

namespace lessongen {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxLine = MaxZnakuRadku;
// Enough for twenty minutes at 400 net keystrokes a minute.
constexpr int kMinKeystrokes = 9000;
constexpr std::u32string_view kPunctuation = U" .,;:?!-()\"'/%+=";

struct Options {
  bool checkOnly = false;
  // allowPath stays empty until parse has read every argument, so a --src anywhere on the line
  // also moves the default allow-list.
  fs::path srcDir = "tools/exams", dataDir = "data", allowPath;
};

struct Exam {
  fs::path source;
  std::string where;
  // Stays empty when the source cannot be read or generate reports a problem, and buildImage then
  // gives up.
  std::optional<std::string> image;  // title and lines, Windows-1250 with CR LF
  Lesson text;                       // its title is the first line, so it is spelt too
  // Counts only the text lines, each one adding its characters plus one for its line end.
  int keystrokes = 0;
};

int usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "lessongen: " << problem << "\n";
  std::cerr << "usage: lessongen --exams [--check] [--src DIR] [--data DIR] [--allow FILE]\n";
  return 2;
}

// Options start at argv[2]. status is set only when nothing is returned: 0 after --help, and 2 for
// every other failure.
std::optional<Options> parse(int argc, char** argv, int& status) {
  Options o;
  for (int a = 2; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--check") {
      o.checkOnly = true;
    } else if (arg == "--src" || arg == "--data" || arg == "--allow") {
      if (a + 1 >= argc) {
        status = usage(arg + " needs a value");
        return std::nullopt;
      }
      // Binds a reference to the field the flag names, so one assignment serves all three flags.
      fs::path& value = arg == "--src" ? o.srcDir : arg == "--data" ? o.dataDir : o.allowPath;
      value = argv[++a];
    } else if (arg == "-h" || arg == "--help") {
      usage("");
      status = 0;
      return std::nullopt;
    } else {
      status = usage("unknown argument " + arg);
      return std::nullopt;
    }
  }
  if (o.allowPath.empty()) o.allowPath = o.srcDir / "allow.txt";
  return o;
}

// The sources opis01.txt, opis02.txt, ... in order. Any other opis*.txt is
// a mistake rather than something to pass over.
std::vector<fs::path> findSources(const fs::path& dir, Report& report) {
  // std::map orders the sources by number, whatever order the directory lists them in.
  std::map<int, fs::path> numbered;
  std::error_code ec;
  // The error_code overload reports failure through ec and not by throwing, so the loop then runs
  // zero times.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("opis") || !name.ends_with(".txt")) continue;
    // The name must be exactly "opis", two digits and ".txt", which is 10 characters. So
    // "opis1.txt" (9 characters) is reported and not taken.
    if (name.size() != 10 || !std::isdigit(static_cast<unsigned char>(name[4])) ||
        !std::isdigit(static_cast<unsigned char>(name[5]))) {
      report.fail(entry.path().string(), "an exam text is named opisNN.txt, NN its number in two digits");
      continue;
    }
    numbered.emplace(std::stoi(name.substr(4, 2)), entry.path());
  }
  if (ec) report.fail(dir.string(), "cannot list the folder: " + ec.message());
  if (numbered.empty() && !ec) report.fail(dir.string(), "no exam text opisNN.txt");
  std::vector<fs::path> sources;
  for (const auto& [number, path] : numbered) {
    // For example, 01, 02 and 04 report 04 as expecting 03, and only 01 and 02 are returned. If
    // the first number is 02, nothing is returned.
    if (number != static_cast<int>(sources.size()) + 1) {
      report.fail(path.string(), "texts are numbered 01, 02, ... without a gap; expected opis" +
                                     two(static_cast<int>(sources.size()) + 1) + ".txt");
      break;
    }
    sources.push_back(path);
  }
  return sources;
}

bool onCzechKeyboard(char32_t c) {
  return kLower.find(c) != std::u32string_view::npos || kUpper.find(c) != std::u32string_view::npos ||
         (c >= U'0' && c <= U'9') || kPunctuation.find(c) != std::u32string_view::npos;
}

// The form of one line, title or text. Control characters and bytes that
// are no UTF-8 are told by generate().
void checkLine(const std::string& where, const std::u32string& line, Report& report) {
  // This is applied to the title and to every text line, so a blank line anywhere in the source
  // fails here.
  if (line.empty()) {
    report.fail(where, "empty line");
    return;
  }
  if (line.size() > kMaxLine)
    report.fail(where, std::to_string(line.size()) + " characters, at most " + std::to_string(kMaxLine));
  if (line.front() == U' ' || line.back() == U' ') report.fail(where, "line begins or ends with a space");
  if (line.find(U"  ") != std::u32string::npos) report.fail(where, "double space");
  std::set<char32_t> bad;
  for (char32_t c : line)
    if (!onCzechKeyboard(c) && c >= 0x20 && c != 0x7F) bad.insert(c);
  if (!bad.empty()) {
    std::string list;
    // The set is sorted and holds no duplicates, so each offending character is listed once.
    for (char32_t c : bad) list += (list.empty() ? "" : " ") + showChar(c);
    report.fail(where, "not on the Czech keyboard: " + list);
  }
}

Exam readExam(const fs::path& source, int number, Report& report) {
  Exam exam{source, source.string(), std::nullopt, Lesson{0, 1, {}, {}}, 0};
  const auto bytes = readFile(source);
  if (!bytes) {
    report.fail(exam.where, "cannot read the source");
    return exam;
  }
  // generate reports encoding faults for the whole file. The loop below decodes the lines again,
  // only to check them and to count keystrokes, and it skips lines that are not UTF-8 because
  // generate has already reported them.
  exam.image = generate(exam.where, *bytes, report);
  std::size_t pos = 0;
  // A final LF leaves pos at the end of the data, so it adds no empty line. A missing final LF
  // still reads the last line.
  for (int lineNo = 1; pos < bytes->size(); ++lineNo) {
    std::size_t end = bytes->find('\n', pos);
    if (end == std::string::npos) end = bytes->size();
    const auto line = decodeUtf8(std::string_view(*bytes).substr(pos, end - pos));
    pos = end + 1;
    if (!line) continue;
    checkLine(at(exam.where, lineNo), *line, report);
    if (lineNo == 1) exam.text.heading = *line;
    exam.text.lines.push_back({lineNo, *line});
    // For example, a 60-character text line adds 61 keystrokes.
    if (lineNo > 1) exam.keystrokes += static_cast<int>(line->size()) + 1;
  }
  // lines also holds the title, so fewer than two means the source has no text line.
  if (exam.text.lines.size() < 2) report.fail(exam.where, "no text after the title");
  if (exam.keystrokes < kMinKeystrokes)
    report.fail(exam.where, "text " + two(number) + " has " + std::to_string(exam.keystrokes) +
                                " keystrokes with its line ends, at least " + std::to_string(kMinKeystrokes));
  return exam;
}

std::string header() {
  auto line = [](const char* utf8) { return toCp1250(u32(utf8)).value_or("") + "\r\n"; };
  return line("Tastovka - texty pro zkušební opis") +
         line("Zdroj: tools/exams/opis*.txt, soubor vytváří tools/lessongen --exams");
}

// The data file the sources make; nothing when one of them cannot be
// converted.
std::optional<std::string> buildImage(const std::vector<Exam>& exams) {
  // Each text gets a $OPIS:NN line numbered by its position, and one text without an image spoils
  // the whole file.
  std::string image = header();
  for (std::size_t i = 0; i < exams.size(); ++i) {
    if (!exams[i].image) return std::nullopt;
    image += "$OPIS:" + two(static_cast<int>(i) + 1) + "\r\n" + *exams[i].image;
  }
  return image;
}

void checkData(const fs::path& datPath, const std::optional<std::string>& image, const fs::path& srcDir,
               Report& report) {
  const std::string where = datPath.string();
  const auto dat = readFile(datPath);
  if (!dat) {
    report.fail(where, "missing or unreadable");
    return;
  }
  if (image && *dat != *image) {
    const auto diff = std::mismatch(dat->begin(), dat->end(), image->begin(), image->end());
    const auto line = 1 + std::count(dat->begin(), diff.first, '\n');
    report.fail(at(where, static_cast<int>(line)),
                "differs from what " + srcDir.string() + " generates; run lessongen --exams to rebuild it");
  }
  // The reader runs even when no image could be built, so a file that is already present is still
  // tried.
  const NacteniOpisu read = NactiOpisy(QString::fromStdString(where));
  if (read.hlaseni) report.fail(where, "the program refuses it: " + read.hlaseni->text.toStdString());
}

}  // namespace

int runExams(int argc, char** argv) {
  int status = 2;
  const auto options = parse(argc, argv, status);
  if (!options) return status;

  Report report;
  const auto allow = readAllowList(options->allowPath, report);
  // readAllowList gives nothing on failure, and this counts as wrong use (2), not as a failed
  // check.
  if (!allow) return 2;

  std::vector<Exam> exams;
  Words words;
  for (const fs::path& source : findSources(options->srcDir, report)) {
    // The number is the position plus one, which matches NN because findSources returns the
    // sources without a gap.
    exams.push_back(readExam(source, static_cast<int>(exams.size()) + 1, report));
    collectWords(exams.back().where, {exams.back().text}, words);
  }
  // A false result ends the run with 2, before anything is printed or written.
  if (!checkSpelling(words, *allow, options->allowPath.string(), true, report)) return 2;

  for (std::size_t i = 0; i < exams.size(); ++i)
    std::cout << "text " << two(static_cast<int>(i) + 1) << ": " << exams[i].text.lines.size() - 1 << " lines, "
              << exams[i].keystrokes << " keystrokes (" << exams[i].where << ")\n";

  const auto image = buildImage(exams);
  const fs::path datPath = options->dataDir / fs::path(SouborOpisu);
  // Check mode compares even after errors. Write mode writes nothing once any error has been
  // counted, spelling errors included.
  if (options->checkOnly) {
    checkData(datPath, image, options->srcDir, report);
  } else if (report.errors || !image) {
    std::cerr << "lessongen: " << datPath.string() << " not written\n";
  } else {
    // Binary mode keeps the CR LF of the image unchanged, and trunc replaces any older file.
    std::ofstream out(datPath, std::ios::binary | std::ios::trunc);
    out << *image;
    if (!out.flush()) {
      std::cerr << "lessongen: cannot write " << datPath.string() << "\n";
      return 2;
    }
    std::cout << "wrote " << datPath.string() << "\n";
  }

  if (report.errors) {
    std::cerr << "lessongen: " << report.errors << " problem(s)\n";
    return 1;
  }
  if (options->checkOnly) std::cout << "lessongen: all checks passed\n";
  return 0;
}

}  // namespace lessongen
