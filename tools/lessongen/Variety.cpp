/*
 * Runs course-wide checks once per keyboard variant in kCourses, and a lesson file with
 * Layout::Both belongs to both runs. Each check records faults in Faults, keyed by location and
 * message, so a fault found the same way in both runs is reported once, naming both variants.
 * fileOf maps each location back to its file so the returned set names the files at fault.
 */
#include "Variety.h"

#include <algorithm>
#include <utility>

namespace lessongen {

namespace {

struct Course {
  Layout layout;
  const char* name;
};

constexpr Course kCourses[] = {{Layout::Qwertz, "QWERTZ"}, {Layout::Qwerty, "QWERTY"}};

constexpr const char* kFillers[] = {"golf", "squash", "aquapark", "kiwi"};

bool inCourse(const LessonFile& f, const Course& c) { return f.layout == Layout::Both || f.layout == c.layout; }

// A lemma is sparing when it contains q, w or x anywhere, or when it equals one of kFillers
// exactly.
bool sparing(const std::string& lemma) {
  if (lemma.find_first_of("qwx") != std::string::npos) return true;
  return std::any_of(std::begin(kFillers), std::end(kFillers), [&](const char* f) { return lemma == f; });
}

// Faults found in both courses are told once.
struct Faults {
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> found;  // (where, what) -> courses
  void add(const std::string& where, const std::string& what, const char* course) {
    found[{where, what}].push_back(course);
  }
  // Reports in (where, what) order, for example '... (QWERTZ and QWERTY)'. fileOf must hold every
  // location that was added, or at throws.
  std::set<std::string> report(Report& report, const std::map<std::string, std::string>& fileOf) const {
    std::set<std::string> files;
    for (const auto& [key, courses] : found) {
      std::string in = courses.front();
      for (std::size_t i = 1; i < courses.size(); ++i) in += " and " + courses[i];
      report.fail(key.first, key.second + " (" + in + ")");
      files.insert(fileOf.at(key.first));
    }
    return files;
  }
};

}  // namespace

std::set<std::string> checkRepeatedLines(const std::vector<FileLessons>& files, Report& report) {
  Faults faults;
  std::map<std::string, std::string> fileOf;
  for (const Course& c : kCourses) {
    struct First {
      std::string where;
      int lesson;
    };
    // For each course, the first occurrence of each exact line text is kept. A repeat within the
    // same lesson is allowed, and every repeat in another lesson is reported against that first
    // occurrence.
    std::map<std::u32string, First> seen;
    for (const FileLessons& f : files) {
      if (!inCourse(*f.file, c)) continue;
      for (const Lesson& l : *f.lessons)
        for (const TextLine& t : l.lines) {
          const std::string where = at(f.where, t.lineNo);
          fileOf[where] = f.where;
          const auto [it, fresh] = seen.emplace(t.text, First{where, l.number});
          if (!fresh && it->second.lesson != l.number)
            faults.add(where,
                       "lesson " + two(l.number) + ": same line as lesson " + two(it->second.lesson) + " at " +
                           it->second.where,
                       c.name);
        }
    }
  }
  return faults.report(report, fileOf);
}

std::set<std::string> checkSparingWords(const std::vector<FileLessons>& files, const Words& words,
                                        const AllowList& allow, const std::map<std::string, std::string>& lemmas,
                                        Report& report) {
  // lemma -> its uses in the order of the course
  std::map<std::string, std::vector<const WordUse*>> uses;
  // Allow-listed drills are skipped. Every remaining word needs an entry in lemmas, which lemmasOf
  // keys like words.forms.
  for (const auto& [lower, list] : words.uses) {
    if (allow.entries.count(lower)) continue;
    const std::string& lemma = lemmas.at(lower);
    if (!sparing(lemma)) continue;
    for (const WordUse& u : list) uses[lemma].push_back(&u);
  }
  std::map<std::string, int> order;  // file -> place in the course
  // A file's place is its index in files, which together with line numbers orders uses through the
  // course.
  for (std::size_t i = 0; i < files.size(); ++i) order[files[i].where] = static_cast<int>(i);

  Faults faults;
  std::map<std::string, std::string> fileOf;
  for (const Course& c : kCourses) {
    for (auto& [lemma, list] : uses) {
      std::vector<const WordUse*> in;
      for (const WordUse* u : list) {
        const auto f =
            std::find_if(files.begin(), files.end(), [&](const FileLessons& r) { return r.where == u->file; });
        // Uses in files not among files, or not in this course, are dropped.
        if (f != files.end() && inCourse(*f->file, c)) in.push_back(u);
      }
      std::sort(in.begin(), in.end(), [&](const WordUse* a, const WordUse* b) {
        return std::pair(order[a->file], a->lineNo) < std::pair(order[b->file], b->lineNo);
      });
      int total = 0;
      for (const WordUse* u : in) total += u->times;
      // times counts repeats within one line, so the total covers every occurrence.
      if (total <= kSparingWordLimit) continue;
      // Point at the use that goes over the limit.
      int count = 0;
      // The fault points at the first use that passes the limit. For example, with limit 5 and
      // uses of 2, 2 and 2 times, it is reported at the third use with total 6. There is at most
      // one fault per lemma and course.
      for (const WordUse* u : in) {
        count += u->times;
        if (count <= kSparingWordLimit) continue;
        const std::string where = at(u->file, u->lineNo);
        fileOf[where] = u->file;
        faults.add(where,
                   "lesson " + two(u->lesson) + ": '" + lemma + "' " + std::to_string(total) +
                       " times in the course, at most " + std::to_string(kSparingWordLimit) + "; use other words",
                   c.name);
        break;
      }
    }
  }
  return faults.report(report, fileOf);
}

}  // namespace lessongen
