// lessongen: builds the four lesson data files from their UTF-8 sources and
// checks that the lessons keep the rules of the course.
//
//   lessongen [--check | --write] [--stats] [--no-practice] [--only NAME]...
//             [--src DIR] [--data DIR] [--allow FILE]
//
// Every source DIR/NAME.txt (default tools/lessons) is checked. Only with
// --write is each source that passes written as Windows-1250 text with CR LF
// line ends to DATA/NAME.DAT (default data); without it nothing is written.
// With --check the .DAT files in DATA are read the way the program reads
// them and checked, and each must be byte for byte what its source
// generates. --only limits the work to the named files (ZEKOCA, ZEKOCBZ,
// ZEKOCBY, ZEKOCC); --stats prints the lines and keystrokes of every lesson
// and lesson group and how often each lesson types its new or reviewed keys.
// --no-practice leaves out the check that new and reviewed keys come often
// enough, for small test sources.
//
// Exit status: 0 all good, 1 a check failed, 2 wrong use or a file that
// cannot be read or written.
//
// lessongen --exams ... builds and checks the copy-test texts instead; see
// Exams.h.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Capitals.h"
#include "Course.h"
#include "Exams.h"
#include "LessonImage.h"
#include "Practice.h"
#include "Spelling.h"
#include "Text.h"
#include "Variety.h"

namespace fs = std::filesystem;
using namespace lessongen;

namespace {

int usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "lessongen: " << problem << "\n";
  std::cerr << "usage: lessongen [--check | --write] [--stats] [--no-practice] [--only NAME]... [--src DIR]\n"
               "                 [--data DIR] [--allow FILE]\n"
               "  NAME is one of ZEKOCA ZEKOCBZ ZEKOCBY ZEKOCC\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--exams") return runExams(argc, argv);
  bool checkOnly = false, write = false, stats = false, practice = true;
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
    else if (arg == "--write")
      write = true;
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
  if (checkOnly && write) return usage("--check reads the data files, --write writes them; give one");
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
      checkShifts(file, w.where, w.lessons, report);
      if (practice) checkPractice(file, w.where, w.lessons, report);
    }
    w.ok = report.errors == before;
    work.push_back(std::move(w));
  }

  // Unused allow-list entries can only be told when every file was read.
  // atFault gathers the files whose fault shows only across files.
  const bool wholeCourse = only.empty() && std::all_of(work.begin(), work.end(), [](const Work& w) { return w.read; });
  auto atFault = checkSpelling(words, *allow, allowPath.string(), wholeCourse, report);
  if (!atFault) return 2;

  // What spans files counts over those read: with --only, that file alone.
  std::vector<FileLessons> read;
  for (const Work& w : work)
    if (w.read) read.push_back({w.file, w.where, &w.lessons});
  atFault->merge(checkRepeatedLines(read, report));
  const auto lemmas = lemmasOf(words);
  if (!lemmas) return 2;
  atFault->merge(checkSparingWords(read, words, *allow, *lemmas, report));

  if (write) {
    for (const Work& w : work) {
      if (!w.ok || atFault->count(w.where)) {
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
  std::cout << "lessongen: all checks passed" << (checkOnly || write ? "" : "; nothing written (--write writes)")
            << "\n";
  return 0;
}
