#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/platform/IniFile.h"

// Whatever bytes a settings file holds, a save keeps it readable as before:
// every key written reads back what was written, and every other key reads
// as it did before the save.

namespace {

const char* const kSections[] = {"Options", "Font", "c"};
const char* const kKeys[] = {"Name", "c", "ErrRep"};

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using Reads = std::map<std::pair<std::string, std::string>, std::string>;

Reads ReadAll(const IniFile& ini) {
  Reads r;
  // Also the keys of a header without a name, which nothing writes.
  for (const char* s : {"Options", "Font", "c", ""})
    for (const char* k : kKeys) r[{s, k}] = ini.ReadString(s, k, "<none>");
  return r;
}

// Checks one file content against a list of writes; empty when all is well,
// else what went wrong.
std::string RoundTrip(const std::string& path, const std::string& content,
                      const std::vector<std::tuple<std::string, std::string, std::string>>& writes) {
  WriteBytes(path, content);
  Reads expected;
  {
    IniFile ini(path);
    expected = ReadAll(ini);
    for (const auto& [s, k, v] : writes) {
      ini.WriteString(s, k, v);
      expected[{s, k}] = v;
    }
    ini.Save();
  }
  const IniFile saved(path);
  for (const auto& [sk, value] : expected) {
    const std::string got = saved.ReadString(sk.first, sk.second, "<none>");
    if (got != value) return "[" + sk.first + "] " + sk.second + " reads \"" + got + "\", not \"" + value + "\"";
  }
  return {};
}

std::string Printable(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\r')
      out += "<CR>";
    else if (c == '\n')
      out += "<LF>";
    else
      out += c;
  }
  return out;
}

}  // namespace

TEST(IniRoundTripTest, SavedFileReadsBackWhatWasWrittenAndKeptTheRest) {
  // Saving syncs the file to disk; memory-backed storage keeps the many
  // rounds quick where there is some.
  QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                        ? QStringLiteral("/dev/shm/tastovka-ini-XXXXXX")
                        : QDir::tempPath() + QStringLiteral("/tastovka-ini-XXXXXX"));
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath(QStringLiteral("t.ini")).toStdString();

  // The inputs that once lost a save: a last line ending in a bare CR.
  EXPECT_EQ(RoundTrip(path, "[\nc=\r", {{"Options", "c", "1"}}), "");
  EXPECT_EQ(RoundTrip(path, "[Font]\nName=Courier New\r", {{"Options", "Caret", "1"}}), "");
  EXPECT_EQ(RoundTrip(path, "[Font]\nSize=9\n[Options\r", {{"Options", "ErrRep", "2"}}), "");

  // Random files: lines that matter to the format, with any line ends,
  // and stray bytes between them.
  const char* const fragments[] = {"[Options]", "[Font]", "[c]",      "[Options", "[", "]", "Name=Courier New",
                                   "c=",        "c=1",    "ErrRep=5", "=",        "",  " ", ";c=2",
                                   "\r",        "c"};
  const char* const eols[] = {"\n", "\r\n", "\r", ""};
  std::mt19937 rng(20261213);
  std::uniform_int_distribution<int> lines(0, 6), fragment(0, static_cast<int>(std::size(fragments)) - 1),
      eol(0, static_cast<int>(std::size(eols)) - 1);
  std::uniform_int_distribution<int> writeCount(1, 4), section(0, 2), key(0, 2), digit(0, 9);
  for (int round = 0; round < 500; ++round) {
    std::string content;
    for (int n = lines(rng); n > 0; --n) content += std::string(fragments[fragment(rng)]) + eols[eol(rng)];
    std::vector<std::tuple<std::string, std::string, std::string>> writes;
    for (int w = writeCount(rng); w > 0; --w)
      writes.emplace_back(kSections[section(rng)], kKeys[key(rng)], std::to_string(digit(rng)));
    const std::string fault = RoundTrip(path, content, writes);
    ASSERT_EQ(fault, "") << "file \"" << Printable(content) << "\"";
  }
}
