#pragma once
// What the lessons give the learner to practise: headings that fit, every
// new key often enough, reviews that review, and the totals printed by --stats.
#include <string>
#include <vector>

#include "LessonImage.h"

namespace lessongen {

void checkHeadings(const std::string& where, const std::vector<Lesson>& lessons, Report& report);

// Every new key is practised enough in its lesson, and every review
// lesson gives each key it reviews a fair share, and each capital when it
// promises capitals.
void checkPractice(const LessonFile& file, const std::string& where, const std::vector<Lesson>& lessons,
                   Report& report);

// Lines, keystrokes and time at the target speed of every lesson.
void printStats(const LessonFile& file, const std::vector<Lesson>& lessons);

// How often each lesson types its new keys, or for a review the keys it
// reviews.
void printKeyCounts(const LessonFile& file, const std::vector<Lesson>& lessons);

}  // namespace lessongen
