#pragma once
// Capitals and the Shift that types them: the other hand's, on every
// keyboard a file serves.
#include <string>
#include <vector>

#include "LessonImage.h"

namespace lessongen {

// A lesson that teaches capitals of one stroke must name in its heading
// the Shift (left or right) each of them takes, and no Shift that none of
// them takes. A drill group of a capital between two lowercase letters
// ("aQa") must frame it with the home key of the finger that types it.
void checkShifts(const LessonFile& file, const std::string& where, const std::vector<Lesson>& lessons, Report& report);

}  // namespace lessongen
