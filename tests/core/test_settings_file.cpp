// The settings file against what a disk or another user can do to it: a
// full file system, a pipe or a device in its place, planted links, a
// byte-order mark and old line ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/platform/IniFile.h"

namespace {

namespace fs = std::filesystem;

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t EntryCount(const std::string& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Saves one changed value and answers the reason of the refusal, or nothing
// when the save went through.
std::optional<std::string> SaveChange(const std::string& path) {
  IniFile ini(path);
  ini.WriteInteger("Lekce", "CisloRadku", 3);
  try {
    ini.Save();
  } catch (const IniFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Nelze zapsat soubor nastavení: " + path);
    return e.Reason();
  }
  return std::nullopt;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string PathOf(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }
  QTemporaryDir dir_;
};

// A file system filled to the last byte: the save fails and says so, and
// the old file is kept whole, not replaced by an empty one.
TEST_F(SettingsFileTest, FullFileSystemKeepsTheOldFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs the superuser";
  const std::string mnt = PathOf("small");
  ASSERT_TRUE(fs::create_directory(mnt));
  if (::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "this system allows no tmpfs mount here: " << std::strerror(errno);
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{mnt};

  const std::string path = mnt + "/tastovka.ini";
  const std::string original = "[Lekce]\r\nCisloAkt=3\r\nCisloRadku=2\r\n";
  WriteBytes(path, original);
  const int fd = ::open((mnt + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, "f", 1) > 0) {
  }
  ASSERT_EQ(errno, ENOSPC);
  ::close(fd);

  const auto refused = SaveChange(path);
  ASSERT_TRUE(refused.has_value()) << "the save reported success on a full disk";
  EXPECT_FALSE(refused->empty());
  EXPECT_EQ(ReadBytes(path), original);
  EXPECT_EQ(EntryCount(mnt), 2u) << "no temporary file may be left behind";
}

// What is not a regular file of a sensible size is never opened for
// reading (a pipe would block, a device never end), reads as empty with a
// reason, and is not replaced by a save.
TEST_F(SettingsFileTest, NotARegularFileIsRefusedAndKept) {
  const std::string fifo = PathOf("fifo.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", PathOf("zero.ini"));
  fs::create_symlink(fifo, PathOf("tofifo.ini"));
  const std::string big = "[Options]\nCharSpace=5\n;" + std::string(IniFile::kMaxBytes, 'x') + "\n";
  WriteBytes(PathOf("big.ini"), big);

  struct Case {
    const char* name;
    const char* reason;
  };
  for (const Case& c : {Case{"fifo.ini", "není obyčejný soubor"}, Case{"zero.ini", "není obyčejný soubor"},
                        Case{"tofifo.ini", "není obyčejný soubor"}, Case{"big.ini", "je větší než 1 MB"}}) {
    SCOPED_TRACE(c.name);
    const IniFile ini(PathOf(c.name));
    EXPECT_EQ(ini.LoadProblem(), c.reason);
    EXPECT_FALSE(ini.SectionExists("Options"));
    EXPECT_EQ(SaveChange(PathOf(c.name)), c.reason);
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(PathOf("zero.ini")));
  EXPECT_EQ(ReadBytes(PathOf("big.ini")), big);

  // Up to the limit a file is read as ever.
  const std::string header = "[Options]\nCharSpace=5\n;";
  WriteBytes(PathOf("full.ini"), header + std::string(IniFile::kMaxBytes - header.size(), 'x'));
  const IniFile full(PathOf("full.ini"));
  EXPECT_EQ(full.LoadProblem(), "");
  EXPECT_EQ(full.ReadInteger("Options", "CharSpace", 0), 5);
}

// A link the learner made is written through when it leads to a settings
// file or an empty one; a planted link to any other file is refused and
// that file left as it was.
TEST_F(SettingsFileTest, LinkIsWrittenThroughOnlyToASettingsFile) {
  struct Case {
    const char* what;
    std::optional<std::string> target;  // nothing: the link leads nowhere
    bool written;
  };
  const Case cases[] = {
      {"settings", "; mine\r\n[Lekce]\r\nCisloRadku=1\r\n", true},
      {"empty", "", true},
      {"shell profile", "# ~/.bashrc\ncase $- in\n  *i*) ;;\nesac\nexport A=1\n", false},
      {"ssh config", "Host server\n  User learner\n", false},
      {"keys before any section", "export A=1\n[Lekce]\nCislo=1\n", false},
      {"thesis", "Úvod\n\nTato práce = pokus\n", false},
      {"nowhere", std::nullopt, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string target = PathOf("target" + std::to_string(n));
    const std::string link = PathOf("link" + std::to_string(n++) + ".ini");
    if (c.target) WriteBytes(target, *c.target);
    fs::create_symlink(target, link);

    const auto refused = SaveChange(link);
    EXPECT_EQ(refused.has_value(), !c.written) << refused.value_or("");
    EXPECT_TRUE(fs::is_symlink(link)) << "the link itself stays";
    if (c.written) {
      EXPECT_EQ(IniFile(target).ReadInteger("Lekce", "CisloRadku", 0), 3);
    } else if (c.target) {
      EXPECT_EQ(ReadBytes(target), *c.target);
    } else {
      EXPECT_FALSE(fs::exists(target));
    }
  }
}

// A byte-order mark and bare CR line ends are read like any file, and the
// file is written back clean: no mark, proper line ends, no second section.
TEST_F(SettingsFileTest, ByteOrderMarkAndBareCrAreReadAndWrittenClean) {
  struct Case {
    const char* what;
    std::string original;
    std::string expected;
  };
  const Case cases[] = {
      {"mark", "\xEF\xBB\xBF[Lekce]\r\nCisloAkt=5\r\nCisloRadku=2\r\n", "[Lekce]\r\nCisloAkt=5\r\nCisloRadku=3\r\n"},
      {"mark, LF", "\xEF\xBB\xBF[Lekce]\nCisloAkt=5\nCisloRadku=2", "[Lekce]\nCisloAkt=5\nCisloRadku=3"},
      {"bare CR", "[Lekce]\rCisloAkt=5\rCisloRadku=2\r", "[Lekce]\r\nCisloAkt=5\r\nCisloRadku=3\r\n"},
      {"mark and bare CR", "\xEF\xBB\xBF[Lekce]\rCisloAkt=5\r", "[Lekce]\r\nCisloAkt=5\r\nCisloRadku=3\r\n"},
      {"CR among LF", "[A]\nx=1\r[Lekce]\rCisloAkt=5\nCisloRadku=2\n", "[A]\nx=1\n[Lekce]\nCisloAkt=5\nCisloRadku=3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = PathOf("t.ini");
    WriteBytes(path, c.original);
    const IniFile read(path);
    EXPECT_EQ(read.ReadInteger("Lekce", "CisloAkt", 0), 5);
    EXPECT_TRUE(read.LooksLikeSettings());
    EXPECT_EQ(SaveChange(path), std::nullopt);
    EXPECT_EQ(ReadBytes(path), c.expected);
  }
}

}  // namespace
