#pragma once
// Checks across the course a learner types, lessons 1 to 44 of one keyboard
// variant: no line is given twice, and words brought in for a rare letter
// do not crowd it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LessonImage.h"
#include "Spelling.h"

namespace lessongen {

struct FileLessons {
  const LessonFile* file;
  std::string where;
  const std::vector<Lesson>* lessons;
};

// The most a sparing word may come in one variant's course.
inline constexpr int kSparingWordLimit = 5;

// A line of one lesson must not be a line of another lesson of the same
// course. Returns the files at fault.
std::set<std::string> checkRepeatedLines(const std::vector<FileLessons>& files, Report& report);

// A sparing word, counted with all its forms, comes at most
// kSparingWordLimit times in a course. Sparing are the words with q, w or x,
// which Czech hardly uses, and the sports and fruit the course once padded
// itself with; drills of the allow-list are not words. Returns the files at
// fault.
std::set<std::string> checkSparingWords(const std::vector<FileLessons>& files, const Words& words,
                                        const AllowList& allow, const std::map<std::string, std::string>& lemmas,
                                        Report& report);

}  // namespace lessongen
