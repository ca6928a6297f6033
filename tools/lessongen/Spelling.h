#pragma once
// The spelling check: every word of the lessons is Czech, checked with the
// hunspell dictionary, unless the allow-list names it as a drill.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LessonImage.h"

namespace lessongen {

struct WordUse {
  std::string file;
  int lineNo;
  int lesson;     // 0 for a text that is not a lesson
  int times = 1;  // in that line
};

struct Words {
  // lowercased word -> the forms it was written in and where it stands
  std::map<std::string, std::set<std::string>> forms;
  std::map<std::string, std::vector<WordUse>> uses;
};

void collectWords(const std::string& where, const std::vector<Lesson>& lessons, Words& words);

struct AllowList {
  std::map<std::string, int> entries;  // word -> line in the list
};

std::optional<AllowList> readAllowList(const std::filesystem::path& path, Report& report);

// The dictionary's base form of every word, lowercased, keyed by the word
// lowercased; a word it does not know stands for itself. Nullopt when the
// dictionary cannot be run.
std::optional<std::map<std::string, std::string>> lemmasOf(const Words& words);

// Every word must pass the dictionary, lowercased or as written (names keep
// their capital), unless the allow-list names it as a drill. Returns the
// files with a misspelt word, nullopt when the dictionary cannot be run.
std::optional<std::set<std::string>> checkSpelling(const Words& words, const AllowList& allow,
                                                   const std::string& allowName, bool wholeCourse, Report& report);

}  // namespace lessongen
