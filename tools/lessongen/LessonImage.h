#pragma once
// A lesson data file as the program reads it: its lessons and their lines,
// checked against the rules of the course, and how a source becomes one.
#include <optional>
#include <string>
#include <vector>

#include "Course.h"
#include "Text.h"

namespace lessongen {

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

// Finds the lessons of one .DAT image and checks everything that concerns a
// single lesson. The lessons go to `out` for the spelling and the totals.
void checkImage(const LessonFile& file, const std::string& where, const std::string& image, Report& report,
                std::vector<Lesson>& out);

// Turns a UTF-8 source with LF line ends into the .DAT image: Windows-1250
// with CR LF after every line.
std::optional<std::string> generate(const std::string& where, const std::string& source, Report& report);

}  // namespace lessongen
