/*
 * Tests IniFile against real files in a temporary folder: reading integers, booleans and strings
 * under case-insensitive section and key names; writing that changes only memory until Save;
 * saving that keeps every untouched byte and line end; and Save failures that throw IniFileError
 * naming the path. Each test builds its input with Make or WriteBytes, opens an IniFile on that
 * path and compares either the read values or the raw bytes that ReadBytes returns. Entries takes
 * a snapshot of the folder tree, so the failure tests can show that a failed save added or removed
 * nothing.
 */
#include "core/platform/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

// Binary and truncate mode put CR LF pairs and bytes above 0x7F on disk unchanged, so each test
// controls the exact input; an ASSERT inside this void helper ends only the helper, not the
// calling test.
void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// Reads the whole file in binary mode, so tests compare the exact bytes Save produced, line ends
// included.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line gets eol after it, including the last, so {"a", "b"} with "\r\n" gives "a\r\nb\r\n";
// tests that need a file without a final line end write the string directly.
std::string JoinLines(std::initializer_list<std::string_view> lines, std::string_view eol) {
  std::string out;
  for (std::string_view line : lines) {
    out += line;
    out += eol;
  }
  return out;
}

// Full paths of everything below the folder at any depth; comparing the sets from before and after
// a Save shows any file that was created or removed.
std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.insert(entry.path().string());
  return names;
}

// Each test gets a fresh QTemporaryDir, which is removed with the fixture, so the file names
// repeat safely across tests.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // QFile::encodeName gives the path in the local 8-bit file-name encoding, the std::string form
  // that std::ofstream and IniFile take.
  std::string Folder() const { return QFile::encodeName(dir_.path()).toStdString(); }
  std::string PathOf(const char* name) const {
    return QFile::encodeName(dir_.filePath(QString::fromLatin1(name))).toStdString();
  }
  // Puts content into a file of the temp folder and returns its path.
  std::string Make(std::string_view content, const char* name = "t.ini") const {
    const std::string path = PathOf(name);
    WriteBytes(path, content);
    return path;
  }

  QTemporaryDir dir_;
};

// ---------------------------------------------------------------- reading

TEST_F(IniFileTest, ReadIntegerTakesOnlyWholeNumbers) {
  // -77 is a value no valid case parses to, so getting it back proves the default was returned
  // rather than a parsed number.
  constexpr int32_t def = -77;
  struct Case {
    const char* value;
    int32_t expected;
  };
  // Accepted: an optional sign, leading zeros, blanks around the number, and 0x or 0X hex whose
  // value fits 32 bits after any leading zeros; hex is taken as unsigned and wraps, so 0x80000000
  // gives INT32_MIN and 0xFFFFFFFF gives -1, while decimal must fit int32 itself.
  const Case cases[] = {
      {"42", 42},
      {"-42", -42},
      {"+7", 7},
      {"007", 7},
      {"  13  ", 13},
      {"\t9\t", 9},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"0x1F", 31},
      {"0XfF", 255},
      {"0x0", 0},
      {" 0x10 ", 16},
      {"0x7FFFFFFF", 2147483647},
      {"0x80000000", INT32_MIN},  // hex wraps into the signed range
      {"0xFFFFFFFF", -1},
      {"0x00000000FF", 255},
      // not numbers: all give the default
      {"", def},
      {"abc", def},
      {"12abc", def},
      {"1 2", def},
      {"1.5", def},
      {"-", def},
      {"+", def},
      {"--1", def},
      {"+-5", def},
      {"- 5", def},
      {"0x", def},
      {"0xG1", def},
      {"0x1G", def},
      {"0x-1", def},
      {"x10", def},
      {"2147483648", def},  // out of range in decimal
      {"-2147483649", def},
      {"0x100000000", def},  // more than 32 bits of hex
      {"99999999999999999999", def},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("value \"") + c.value + "\"");
    // The value follows "k=" directly, so any blanks in it reach the parser, and each case gets
    // its own file with CR LF ends.
    const IniFile ini(Make(std::string("[S]\r\nk=") + c.value + "\r\n"));
    EXPECT_EQ(ini.ReadInteger("S", "k", def), c.expected);
  }
}

TEST_F(IniFileTest, ReadBoolIsTrueForEveryIntegerButZero) {
  struct Case {
    std::optional<const char*> value;  // nothing: key missing
    bool def;
    bool expected;
  };
  // Booleans parse like integers, and any nonzero value is true; a word, an empty value or a
  // missing key gives the default, which is why "abc" follows def.
  const Case cases[] = {
      {"0", true, false},    {"1", false, true},         {"2", false, true},           {"-1", false, true},
      {"0x0", true, false},  {"0x100", false, true},     {" 0 ", true, false},         {"abc", true, true},
      {"abc", false, false}, {"true", false, false},  // words are not numbers
      {"", true, true},      {std::nullopt, true, true}, {std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("value ") + (c.value ? std::string("\"") + *c.value + "\"" : "missing") + ", default " +
                 (c.def ? "true" : "false"));
    // For a missing value the file still has the section, so only the key is absent.
    const IniFile ini(Make(c.value ? std::string("[S]\nb=") + *c.value + "\n" : "[S]\n"));
    EXPECT_EQ(ini.ReadBool("S", "b", c.def), c.expected);
  }
}

// Both ends of a value are trimmed of spaces and tabs, only the first '=' splits key from value,
// and bytes above 0x7F pass through unchanged in section names, key names and values.
TEST_F(IniFileTest, ReadStringTrimsBlanksAndKeepsBytes) {
  // "\x8Alu\x9Dou\xE8k\xFD k\xF9\xF2" is Windows-1250 for a Czech phrase.
  const IniFile ini(
      Make("[S]\r\n"
           "trim =  hello world \t\r\n"
           "empty=\r\n"
           "eq=a=b\r\n"
           "czech=\x8Alu\x9Dou\xE8k\xFD k\xF9\xF2\r\n"
           "[\xC8"
           "e\x9Atina]\r\n"
           "\x9Elu\x9D=\xE1\r\n"));
  EXPECT_EQ(ini.ReadString("S", "trim", "def"), "hello world");
  EXPECT_EQ(ini.ReadString("S", "empty", "def"), "");  // present but empty is not missing
  EXPECT_EQ(ini.ReadString("S", "eq", "def"), "a=b");
  EXPECT_EQ(ini.ReadString("S", "czech", "def"), "\x8Alu\x9Dou\xE8k\xFD k\xF9\xF2");
  // The literal is split after \xC8 because a hex escape would otherwise also take the following
  // 'e' as a hex digit.
  EXPECT_EQ(ini.ReadString("\xC8"
                           "e\x9Atina",
                           "\x9Elu\x9D", "def"),
            "\xE1");
  EXPECT_EQ(ini.ReadString("S", "missing", "def"), "def");
  EXPECT_EQ(ini.ReadString("Missing", "trim", "def"), "def");
}

// A line before the first header belongs to no section; a ';' line, a line without '=' and a line
// whose key is blank are skipped; key names and values are trimmed.
TEST_F(IniFileTest, KeysBelongOnlyToTheirOwnSection) {
  const IniFile ini(
      Make("top=1\n"
           "[A]\n"
           ";k=2\n"
           "no equals sign\n"
           " = 5\n"
           "  spaced  =  4  \n"
           "[B]\n"
           "k=3\n"));
  EXPECT_FALSE(ini.ValueExists("A", "top"));  // before any section
  EXPECT_FALSE(ini.ValueExists("A", "k"));    // only in a comment and in [B]
  EXPECT_FALSE(ini.ValueExists("A", "no equals sign"));
  EXPECT_FALSE(ini.ValueExists("A", ""));
  EXPECT_EQ(ini.ReadInteger("A", "spaced", 0), 4);
  EXPECT_EQ(ini.ReadInteger("A", "k", -1), -1);
  EXPECT_EQ(ini.ReadInteger("B", "k", -1), 3);
  EXPECT_TRUE(ini.SectionExists("A"));
  EXPECT_TRUE(ini.SectionExists("B"));
  EXPECT_FALSE(ini.SectionExists("C"));
}

TEST_F(IniFileTest, NamesCompareCaseInsensitively) {
  const std::string path = Make("[OpTiOnS]\r\nCharSpace=5\r\n");
  IniFile ini(path);
  EXPECT_TRUE(ini.SectionExists("options"));
  EXPECT_TRUE(ini.ValueExists("OPTIONS", "charspace"));
  EXPECT_EQ(ini.ReadInteger("options", "CHARSPACE", 0), 5);

  // Writing under another spelling changes the existing key, in its own spelling.
  ini.WriteInteger("OPTIONS", "charSPACE", 7);
  ini.Save();
  EXPECT_EQ(ReadBytes(path), "[OpTiOnS]\r\nCharSpace=7\r\n");
}

// A path that does not exist and a path that is a folder both read as an empty file, so every read
// gives its default and Path still returns the given path.
TEST_F(IniFileTest, MissingOrUnreadableFileReadsAsEmpty) {
  // A folder named like a settings file, which cannot be read as one.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.ini")));
  for (const char* name : {"absent.ini", "folder.ini"}) {
    SCOPED_TRACE(name);
    const IniFile ini(PathOf(name));
    EXPECT_FALSE(ini.SectionExists("S"));
    EXPECT_FALSE(ini.ValueExists("S", "k"));
    EXPECT_EQ(ini.ReadInteger("S", "k", 12), 12);
    EXPECT_TRUE(ini.ReadBool("S", "k", true));
    EXPECT_EQ(ini.ReadString("S", "k", "x"), "x");
    EXPECT_EQ(ini.Path(), PathOf(name));
  }
}

// ---------------------------------------------------------------- writing

class IniFileLineEndTest : public IniFileTest, public ::testing::WithParamInterface<const char*> {};

// Runs once with LF and once with CR LF; every line the writes do not touch, comments, blanks,
// indentation and trailing spaces included, must come back unchanged.
TEST_P(IniFileLineEndTest, WriteLeavesEverythingElseByteForByte) {
  const std::string_view eol = GetParam();
  const std::string original = JoinLines(
      {
          "; settings of the tutor",
          "",
          "[A]",
          "; about A",
          "first = one ",
          "\tIndented=\x8A\xE8",
          "",
          "; leads into B",
          "[B]",
          "  Key = old  ",
          "other=x",
      },
      eol);
  const std::string path = Make(original);

  IniFile ini(path);
  ini.WriteInteger("b", "key", -9);         // replaced in place
  // Lands right after the last key of [A], ahead of the blank and comment lines that lead into
  // [B].
  ini.WriteString("A", "New", "\x9E\xEC");  // appended after A's last key
  ini.WriteBool("D", "On", true);           // new section at the end
  ini.WriteBool("D", "Off", false);
  EXPECT_EQ(ini.ReadInteger("B", "Key", 0), -9);
  EXPECT_EQ(ini.ReadString("A", "new", ""), "\x9E\xEC");
  // Reads already see the new values, while the file still holds the original bytes.
  EXPECT_EQ(ReadBytes(path), original) << "writes must not reach the disk before Save";

  ini.Save();
  const std::string expected = JoinLines(
      {
          "; settings of the tutor",
          "",
          "[A]",
          "; about A",
          "first = one ",
          "\tIndented=\x8A\xE8",
          "New=\x9E\xEC",
          "",
          "; leads into B",
          "[B]",
          "Key=-9",
          "other=x",
          "",
          "[D]",
          "On=1",
          "Off=0",
      },
      eol);
  // The replaced line is rewritten as Key=-9 without its old blanks, and the new section [D] gets
  // one blank line before it.
  EXPECT_EQ(ReadBytes(path), expected);

  const IniFile reread(path);
  EXPECT_EQ(reread.ReadInteger("B", "Key", 0), -9);
  EXPECT_EQ(reread.ReadString("A", "New", ""), "\x9E\xEC");
  EXPECT_TRUE(reread.ReadBool("D", "On", false));
  EXPECT_FALSE(reread.ReadBool("D", "Off", true));
}

// gtest test names may contain only letters, digits and underscores, so the parameters are named
// LF and CRLF.
INSTANTIATE_TEST_SUITE_P(LineEnds, IniFileLineEndTest, ::testing::Values("\n", "\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "\n" ? "LF" : "CRLF";
                         });

TEST_F(IniFileTest, WritePlacesKeysAndLineEnds) {
  struct Case {
    std::optional<const char*> original;  // nothing: no file yet
    const char* section;
    const char* key;
    const char* value;
    const char* expected;
  };
  // Rules shown by the cases: a new or empty file, or a file with no line end at all, gets CR LF;
  // a last line without an end gets the file's own line end first; a new section gets a blank line
  // unless the file already ends with one, so "[A]\nx=1" with B.y=2 becomes
  // "[A]\nx=1\n\n[B]\ny=2\n".
  const Case cases[] = {
      {std::nullopt, "S", "k", "v", "[S]\r\nk=v\r\n"},  // a new file gets CR LF
      {"", "S", "k", "v", "[S]\r\nk=v\r\n"},
      {"[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
      {"[A]", "A", "y", "2", "[A]\r\ny=2\r\n"},
      {"[A]\n", "A", "y", "2", "[A]\ny=2\n"},
      {"[A]\nx=1\n\n[B]\nz=3\n", "A", "y", "2", "[A]\nx=1\ny=2\n\n[B]\nz=3\n"},
      {"[A]\nx=1", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
      {"[A]\nx=1\n\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
      {"[A]\r\nx=1\r\n", "A", "x", "", "[A]\r\nx=\r\n"},
      // the first line end decides for lines added to a mixed file
      {"[A]\r\nx=1\ny=1\n", "A", "z", "2", "[A]\r\nx=1\ny=1\nz=2\r\n"},
      // with duplicates the first one is read, so the first one is written
      {"[A]\nx=1\nX=2\n[a]\nx=3\n", "A", "x", "9", "[A]\nx=9\nX=2\n[a]\nx=3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("original \"") + c.original.value_or("<none>") + "\", write " + c.section + "." + c.key);
    const std::string path = PathOf("w.ini");
    // Clears what the previous case left, so the nullopt case starts with no file at all.
    QFile::remove(QString::fromStdString(path));
    if (c.original) WriteBytes(path, *c.original);
    IniFile ini(path);
    ini.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<missing>"), c.value);
    ini.Save();
    EXPECT_EQ(ReadBytes(path), c.expected);
  }
}

// A Save with no writes must leave the file exactly as it was, even with no final line end, mixed
// line ends, or text before the first section.
TEST_F(IniFileTest, SaveWithoutChangesKeepsTheFileExactly) {
  const char* const originals[] = {
      "",
      "[A]\r\nx=1",         // no line end after the last line
      "[A]\nx=1\r\ny=2\n",  // mixed line ends
      "; only a comment\r\n\r\n\r\n",
      "junk before\n[A]\n  k  =  v  \n\tcr\r\ninside=1\n",
      "[\xC8\xE1st]\r\n\xE8\xED\x9Alo=\xB9\r\n",
  };
  for (const char* original : originals) {
    SCOPED_TRACE(std::string("original \"") + original + "\"");
    const std::string path = Make(original);
    IniFile ini(path);
    ini.Save();
    EXPECT_EQ(ReadBytes(path), original);
  }
}

// A new file, so CR LF throughout; integers are written in plain decimal with a minus sign,
// booleans as 1 and 0.
TEST_F(IniFileTest, IntegersAndBooleansAreWrittenInDecimalAndAsOneOrZero) {
  const std::string path = PathOf("n.ini");
  IniFile ini(path);
  ini.WriteInteger("N", "min", INT32_MIN);
  ini.WriteInteger("N", "max", INT32_MAX);
  ini.WriteInteger("N", "zero", 0);
  ini.WriteBool("N", "yes", true);
  ini.WriteBool("N", "no", false);
  ini.Save();
  EXPECT_EQ(ReadBytes(path), "[N]\r\nmin=-2147483648\r\nmax=2147483647\r\nzero=0\r\nyes=1\r\nno=0\r\n");
}

// ---------------------------------------------------------------- failures

TEST_F(IniFileTest, SaveThatCannotWriteThrowsNamingTheFile) {
  // Tests may run as root, so the failures come from the shape of the path,
  // not from permission bits.
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("folder.ini")));
  // Makes folder.ini a non-empty folder, so a Save that replaced it would also destroy the file
  // inside.
  Make("keep me", "folder.ini/inside.txt");
  Make("plain", "plain.txt");

  // Three paths that cannot be written: the parent folder is missing, the path is a folder, and
  // the parent is a regular file.
  for (const char* name : {"missing/s.ini", "folder.ini", "plain.txt/s.ini"}) {
    SCOPED_TRACE(name);
    const auto before = Entries(Folder());
    IniFile ini(PathOf(name));
    ini.WriteString("S", "k", "v");
    try {
      ini.Save();
      ADD_FAILURE() << "Save did not throw";
    } catch (const IniFileError& e) {
      // The message is a fixed prefix followed by the path exactly as given to IniFile.
      EXPECT_EQ(std::string(e.what()), "Nelze zapsat soubor nastavení: " + PathOf(name));
    }
    EXPECT_EQ(Entries(Folder()), before) << "no temporary file may be left behind";
  }
  // The folder and the plain file that were in the way keep their contents.
  EXPECT_EQ(ReadBytes(PathOf("folder.ini/inside.txt")), "keep me");
  EXPECT_EQ(ReadBytes(PathOf("plain.txt")), "plain");
}

// With RLIMIT_FSIZE set to 1024 bytes, a write past that size fails as it would on a full disk.
TEST_F(IniFileTest, SaveThatRunsOutOfSpaceKeepsTheOldFile) {
  // A file size limit makes the write fail part way, like a full disk does:
  // a large value fails while it is written, a small one only when the
  // buffer is flushed as the file is committed.
  for (const std::size_t size : {std::size_t{64 * 1024}, std::size_t{2000}}) {
    SCOPED_TRACE(size);
    const std::string original = "[A]\r\nx=1\r\n";
    const std::string path = Make(original);
    IniFile ini(path);
    ini.WriteString("A", "big", std::string(size, 'z'));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // By default SIGXFSZ ends the process; ignoring it makes the oversized write return an error
    // instead, and std::signal returns the old handler so it can be put back.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    bool thrown = false;
    try {
      ini.Save();
    } catch (const IniFileError& e) {
      thrown = true;
      error = e.what();
    }
    // Restore before any assertion can write test output.
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    EXPECT_TRUE(thrown);
    EXPECT_EQ(error, "Nelze zapsat soubor nastavení: " + path);
    // After the failure the old content is still there in full.
    EXPECT_EQ(ReadBytes(path), original);
    // Only the settings file is left in the folder, so no temporary file from the failed save
    // remains.
    EXPECT_EQ(Entries(Folder()), std::set<std::string>{path});
  }
}

}  // namespace
