/*
 * Collects lesson words and checks them with hunspell's Czech dictionary. collectWords fills Words
 * from lesson lines. checkSpelling and lemmasOf each send every lowercased word and every written
 * form through askDictionary, which writes them to a temporary file and runs hunspell on it
 * through runHunspell. Both return nullopt when hunspell cannot be started or fails, which differs
 * from an empty set of rejections.
 */
#include "Spelling.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace lessongen {

namespace fs = std::filesystem;

namespace {

// What hunspell says about the words in the file at `inputPath` (`mode` -l:
// the unknown ones; -s: each with its stems), or nothing when it cannot
// run. No shell stands between: the path is only opened.
std::optional<std::string> runHunspell(const std::string& inputPath, const char* mode) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  // The child gets the word file as stdin and the pipe as stdout. Any failure before or at exec
  // exits with 127, which the parent treats as hunspell not running.
  const pid_t pid = fork();
  if (pid < 0) {
    close(out[0]);
    close(out[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    const int in = open(inputPath.c_str(), O_RDONLY);
    if (in < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0) _exit(127);
    execlp("hunspell", "hunspell", "-i", "utf-8", "-d", "cs_CZ", mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent closes its write end so read sees end of file once hunspell exits; with it left
  // open, read would never see end of file.
  close(out[1]);
  std::string listed;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0) {
      listed.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  // A non-zero exit, including 127 from a failed exec, or death by signal gives nullopt even when
  // output was read.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return listed;
}

// Runs the Czech dictionary in `mode` over the words, one a line.
std::optional<std::string> askDictionary(const std::set<std::string>& words, const char* mode) {
  std::string tmpl = (fs::temp_directory_path() / "lessongen-XXXXXX").string();
  // mkstemp replaces the XXXXXX in tmpl in place, so tmpl names the created file afterwards.
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    std::cerr << "lessongen: cannot create a temporary file\n";
    return std::nullopt;
  }
  std::string input;
  for (const std::string& w : words) input += w + "\n";
  // Uses a single write call. A short write counts as failure, and hunspell is then not run.
  const bool written = write(fd, input.data(), input.size()) == static_cast<ssize_t>(input.size());
  close(fd);
  std::optional<std::string> answer;
  if (written) answer = runHunspell(tmpl, mode);
  // The file is removed whether or not hunspell ran.
  fs::remove(tmpl);
  if (!answer)
    std::cerr << "lessongen: the spelling check needs 'hunspell -d cs_CZ' "
                 "(Debian packages hunspell and hunspell-cs)\n";
  return answer;
}

// The words the Czech dictionary rejects.
std::optional<std::set<std::string>> rejectedByDictionary(const std::set<std::string>& words) {
  const auto listed = askDictionary(words, "-l");
  if (!listed) return std::nullopt;
  std::set<std::string> out;
  std::istringstream lines(*listed);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) out.insert(line);
  return out;
}

std::string lowercase(const std::string& utf8) {
  // Invalid UTF-8 lowercases to an empty string. Each capital is replaced by the letter at the
  // same index of kLower, so the two tables must line up. Anything not in kUpper is kept.
  auto text = decodeUtf8(utf8).value_or(std::u32string{});
  for (char32_t& c : text)
    if (auto q = kUpper.find(c); q != std::u32string_view::npos) c = kLower[q];
  return encodeUtf8(text);
}

}  // namespace

void collectWords(const std::string& where, const std::vector<Lesson>& lessons, Words& words) {
  for (const Lesson& lesson : lessons) {
    for (const TextLine& line : lesson.lines) {
      std::u32string word, lower;
      // Records the finished word under its lowercased key. Uses are kept one per line: a repeat
      // in the same line and file only raises times. For example, 'pes Pes pes' on one line gives
      // one use with times 3 and forms {Pes, pes}.
      auto flush = [&] {
        if (word.empty()) return;
        const std::string key = encodeUtf8(lower);
        words.forms[key].insert(encodeUtf8(word));
        auto& u = words.uses[key];
        if (u.empty() || u.back().lineNo != line.lineNo || u.back().file != where)
          u.push_back({where, line.lineNo, lesson.number});
        else
          ++u.back().times;
        word.clear();
        lower.clear();
      };
      // A word is a run of kLower or kUpper letters. Any other character, digits and apostrophes
      // included, ends it, and the final flush catches a word at the line end.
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
  // lineNo counts every line, including skipped comments and blanks, so messages match the file.
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const std::string where = at(path.string(), lineNo);
    const auto w = decodeUtf8(line);
    // A trailing CR or space fails this test, since only kLower letters pass.
    bool ok = w && !w->empty();
    if (ok)
      for (char32_t c : *w) ok = ok && kLower.find(c) != std::u32string_view::npos;
    if (!ok) {
      report.fail(where, "an entry is one word of lowercase Czech letters, nothing else");
      continue;
    }
    // emplace keeps the first line of a duplicate and reports the later one. Bad entries are only
    // reported; the list is still returned.
    if (!list.entries.emplace(line, lineNo).second) report.fail(where, "'" + line + "' is listed twice");
  }
  return list;
}

std::optional<std::set<std::string>> checkSpelling(const Words& words, const AllowList& allow,
                                                   const std::string& allowName, bool wholeCourse, Report& report) {
  // One dictionary run covers the lowercased words, their written forms and the allow-list
  // entries.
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
    // A word passes when it is allow-listed, when its lowercase form passes, or when any written
    // form passes. So 'Praha' can pass although 'praha' is rejected.
    if (allow.entries.count(lower) || !rejected->count(lower)) continue;
    if (std::any_of(forms.begin(), forms.end(), [&](const std::string& f) { return !rejected->count(f); })) continue;
    // Every use of a failing word is reported, under its first written form in set order.
    for (const WordUse& use : words.uses.at(lower)) {
      badFiles.insert(use.file);
      const std::string lesson = use.lesson ? "lesson " + two(use.lesson) + ": " : "";
      report.fail(at(use.file, use.lineNo), lesson + "'" + *forms.begin() + "' is not in the Czech dictionary");
    }
  }
  // Entries the dictionary accepts are reported as needless. An unused entry is reported only when
  // wholeCourse is set, since after a partial read its uses may lie in unread files.
  for (const auto& [entry, lineNo] : allow.entries) {
    const std::string where = at(allowName, lineNo);
    if (!rejected->count(entry))
      report.fail(where, "'" + entry + "' is a dictionary word; it does not need to be listed");
    else if (wholeCourse && !words.forms.count(entry))
      report.fail(where, "'" + entry + "' is used in no lesson");
  }
  return badFiles;
}

std::optional<std::map<std::string, std::string>> lemmasOf(const Words& words) {
  std::set<std::string> query;
  for (const auto& [lower, forms] : words.forms) {
    query.insert(lower);
    query.insert(forms.begin(), forms.end());
  }
  const auto answer = askDictionary(query, "-s");
  if (!answer) return std::nullopt;
  // "word stem" for every stem, "word" alone for an unknown word; the first
  // stem stands for the word.
  std::map<std::string, std::string> stem;
  std::istringstream lines(*answer);
  // A line with a single field, for an unknown word, yields no stem. emplace keeps the first stem
  // when hunspell lists several.
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string word, first;
    if (fields >> word >> first) stem.emplace(word, lowercase(first));
  }
  std::map<std::string, std::string> lemmas;
  for (const auto& [lower, forms] : words.forms) {
    // The stem of the lowercased word wins. Otherwise the stem of the first written form in set
    // order that has one is used, and failing that the word itself.
    std::string lemma = lower;
    if (const auto it = stem.find(lower); it != stem.end()) {
      lemma = it->second;
    } else {
      for (const std::string& f : forms)
        if (const auto fit = stem.find(f); fit != stem.end()) {
          lemma = fit->second;
          break;
        }
    }
    lemmas.emplace(lower, lemma);
  }
  return lemmas;
}

}  // namespace lessongen
