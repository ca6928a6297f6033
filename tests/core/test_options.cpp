/*
 * Checks that LoadOptions and SaveOptions move a TOptionsRec to and from the [Options] section of
 * an IniFile. The OptionsTest fixture owns a fresh temporary directory for each test. Open writes
 * the given bytes to o.ini there, or leaves no file for nullptr, and returns an IniFile on it.
 * ReadBytes returns a saved file for byte-exact comparison. kReadDefaults is what a load gives
 * when no key applies, and kJunk differs from it in every field, so a load that skips a field
 * leaves a difference that the whole-record EXPECT_EQ reports through PrintTo.
 */
#include "core/settings/Options.h"

#include "core/platform/IniFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

// Readable failure messages for whole-record comparisons.
void PrintTo(const TOptionsRec& r, std::ostream* os) {
  *os << "{CharSpace=" << r.CharSpace << " ErrorBeep=" << r.ErrorBeep << " Caret=" << r.Caret << " Speed=" << r.Speed
      << " SpeedScale=" << r.SpeedScale << " CloseQuery=" << r.CloseQuery << " IsMaximized=" << r.IsMaximized
      << " Sound=" << r.Sound << " ErrRep=" << r.ErrRep << " ErrIsRep=" << r.ErrIsRep
      << " MoveOnError=" << r.MoveOnError << " AutoStop=" << r.AutoStop << " IdleStop=" << r.IdleStop
      << " IdleSeconds=" << r.IdleSeconds << "}";
}

namespace {

// What a settings file without any option keys gives.
constexpr TOptionsRec kReadDefaults{
    .CharSpace = 1,
    .ErrorBeep = true,
    .Caret = true,
    .Speed = true,
    .SpeedScale = 200,
    .CloseQuery = 2,
    .IsMaximized = false,
    .Sound = 0,
    .ErrRep = 1,
    .ErrIsRep = 1,
    .MoveOnError = false,
    .AutoStop = true,
    .IdleStop = true,
    .IdleSeconds = 30,
};

// No field equal to its default, so a field that a load forgets shows up.
constexpr TOptionsRec kJunk{
    .CharSpace = 9,
    .ErrorBeep = false,
    .Caret = false,
    .Speed = false,
    .SpeedScale = 600,
    .CloseQuery = 0,
    .IsMaximized = true,
    .Sound = 4,
    .ErrRep = 42,
    .ErrIsRep = 0,
    .MoveOnError = true,
    .AutoStop = false,
    .IdleStop = false,
    .IdleSeconds = 77,
};

class OptionsTest : public ::testing::Test {
 protected:
  // If the temporary directory could not be made, every path below would point nowhere, so the
  // test stops here instead of failing later on file errors.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::string PathOf(const char* name) const {
    // encodeName gives the file name in the local 8-bit encoding, so std::ofstream and IniFile can
    // open the path that Qt chose.
    return QFile::encodeName(dir_.filePath(QString::fromLatin1(name))).toStdString();
  }
  // Writes content to a file (none for nullptr) and opens it as settings.
  IniFile Open(const char* content) const {
    const std::string path = PathOf("o.ini");
    // Every call reuses o.ini, so the old file is removed first. For nullptr this leaves no file
    // at all, and a second Open in one test never sees the first one's content.
    QFile::remove(QString::fromStdString(path));
    if (content != nullptr) {
      // Binary mode writes the \r\n line ends byte for byte. The stream closes at the end of the
      // block, before IniFile opens the path.
      std::ofstream out(path, std::ios::binary);
      out << content;
    }
    return IniFile(path);
  }
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The istreambuf_iterator pair reads the whole file unformatted, with whitespace and \r
    // included; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  QTemporaryDir dir_;
};

// TOptionsRec{} uses the record's member initializers, so these must equal what a load without
// keys produces.
TEST(Options, StartValuesAreTheDefaultsAFileWithoutKeysGives) { EXPECT_EQ(TOptionsRec{}, kReadDefaults); }

TEST_F(OptionsTest, FileWithoutOptionKeysGivesTheReadDefaults) {
  const char* const files[] = {
      nullptr,  // no settings file at all
      "",
      "[Options]\r\n",
      // keys of another section do not count
      "[Window]\r\nCharSpace=5\r\nMoveOnError=1\r\nSpeedIx=2\r\n[Options]\r\n",
      // values that are not numbers read as the defaults
      "[Options]\r\nCharSpace=abc\r\nErrorBeep=\r\nCaret=yes\r\nSpeed=1x\r\nSpeedIx=two\r\n"
      "CloseQuery=1.0\r\nIsMaximized=x\r\nSound=-\r\nErrRep=12abc\r\nErrIsRep=0y\r\n"
      "MoveOnError=on\r\nAutoStop=off\r\nIdleStop=ne\r\nIdleSeconds=30s\r\n",
  };
  // Start both from the initial values (MoveOnError is on there but off
  // when read) and from a record where every field differs.
  for (const TOptionsRec& start : {TOptionsRec{}, kJunk}) {
    // Two starts times five files gives ten loads, and each must end at kReadDefaults. A load is
    // therefore expected to set every field, whatever the record held before.
    for (const char* content : files) {
      SCOPED_TRACE(content ? std::string("file \"") + content + "\"" : "no file");
      const IniFile ini = Open(content);
      TOptionsRec rec = start;
      LoadOptions(rec, &ini);
      EXPECT_EQ(rec, kReadDefaults);
    }
  }
}

// Each case is one key line in an otherwise empty [Options] section. The load starts from kJunk,
// so the expected record is kReadDefaults with only the case's change: a rejected value leaves the
// field at its default, not at its kJunk value. For example, SpeedIx=1 expects SpeedScale 400,
// while SpeedIx=0 and SpeedIx=7 both expect 200. CharSpace=0xA expects 10, so a hex prefix is
// read, and the lower-case key autostop still counts.
TEST_F(OptionsTest, LoadAppliesTheRangeRules) {
  struct Case {
    const char* line;
    // An empty lambda means the line must change nothing, so the value is rejected.
    std::function<void(TOptionsRec&)> change;  // applied to the read defaults
  };
  const Case cases[] = {
      {"CharSpace=16", [](TOptionsRec&) {}},
      {"CharSpace=-1", [](TOptionsRec&) {}},
      {"CharSpace=15", [](TOptionsRec& r) { r.CharSpace = 15; }},
      {"CharSpace=0", [](TOptionsRec& r) { r.CharSpace = 0; }},
      {"CharSpace=0xA", [](TOptionsRec& r) { r.CharSpace = 10; }},
      {"CloseQuery=3", [](TOptionsRec&) {}},
      {"CloseQuery=-1", [](TOptionsRec&) {}},
      {"CloseQuery=0", [](TOptionsRec& r) { r.CloseQuery = 0; }},
      {"CloseQuery=1", [](TOptionsRec& r) { r.CloseQuery = 1; }},
      {"Sound=6", [](TOptionsRec&) {}},
      {"Sound=-1", [](TOptionsRec&) {}},
      {"Sound=5", [](TOptionsRec& r) { r.Sound = 5; }},
      {"SpeedIx=7", [](TOptionsRec&) {}},
      {"SpeedIx=-1", [](TOptionsRec&) {}},
      {"SpeedIx=0", [](TOptionsRec&) {}},
      {"SpeedIx=1", [](TOptionsRec& r) { r.SpeedScale = 400; }},
      {"SpeedIx=2", [](TOptionsRec& r) { r.SpeedScale = 600; }},
      {"ErrRep=150", [](TOptionsRec& r) { r.ErrRep = 150; }},
      {"ErrRep=-3", [](TOptionsRec& r) { r.ErrRep = 0; }},  // below 0 every line would come again
      {"ErrIsRep=5", [](TOptionsRec&) {}},                  // on, stored as 1
      {"ErrIsRep=0", [](TOptionsRec& r) { r.ErrIsRep = 0; }},
      {"IsMaximized=1", [](TOptionsRec& r) { r.IsMaximized = true; }},
      {"MoveOnError=2", [](TOptionsRec& r) { r.MoveOnError = true; }},
      {"ErrorBeep=0", [](TOptionsRec& r) { r.ErrorBeep = false; }},
      {"Caret=0", [](TOptionsRec& r) { r.Caret = false; }},
      {"Speed=0x0", [](TOptionsRec& r) { r.Speed = false; }},
      {"AutoStop=0", [](TOptionsRec& r) { r.AutoStop = false; }},
      {"autostop=0", [](TOptionsRec& r) { r.AutoStop = false; }},
      {"IdleStop=0", [](TOptionsRec& r) { r.IdleStop = false; }},
      {"IdleSeconds=5", [](TOptionsRec& r) { r.IdleSeconds = 5; }},
      {"IdleSeconds=600", [](TOptionsRec& r) { r.IdleSeconds = 600; }},
      {"IdleSeconds=4", [](TOptionsRec&) {}},  // would stop a learner looking for a key
      {"IdleSeconds=601", [](TOptionsRec&) {}},
      {"IdleSeconds=-30", [](TOptionsRec&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const IniFile ini = Open((std::string("[Options]\r\n") + c.line + "\r\n").c_str());
    TOptionsRec rec = kJunk;
    LoadOptions(rec, &ini);
    TOptionsRec expected = kReadDefaults;
    c.change(expected);
    EXPECT_EQ(rec, expected);
  }
}

// Both records must come out as the same fourteen keys in one fixed order, each on a \r\n-ended
// line, with default values written too. SpeedIx is written in place of SpeedScale: 200 gives 0
// and 400 gives 1.
TEST_F(OptionsTest, SaveWritesEveryKeyInOrderAsTheRecordHasIt) {
  struct Case {
    TOptionsRec rec;
    const char* expected;
  };
  const Case cases[] = {
      {kReadDefaults,
       "[Options]\r\nSpeedIx=0\r\nIsMaximized=0\r\nErrRep=1\r\nErrIsRep=1\r\nCharSpace=1\r\n"
       "ErrorBeep=1\r\nCaret=1\r\nSpeed=1\r\nMoveOnError=0\r\nAutoStop=1\r\nIdleStop=1\r\nIdleSeconds=30\r\n"
       "CloseQuery=2\r\n"
       "Sound=0\r\n"},
      // out-of-range values go out as they stand; ErrIsRep is a boolean
      {TOptionsRec{.CharSpace = 40,
                   .ErrorBeep = false,
                   .Caret = false,
                   .Speed = false,
                   .SpeedScale = 400,
                   .CloseQuery = 7,
                   .IsMaximized = true,
                   .Sound = -3,
                   .ErrRep = 150,
                   .ErrIsRep = 5,
                   .MoveOnError = true,
                   .AutoStop = false,
                   .IdleStop = false,
                   .IdleSeconds = 3},
       "[Options]\r\nSpeedIx=1\r\nIsMaximized=1\r\nErrRep=150\r\nErrIsRep=1\r\nCharSpace=40\r\n"
       "ErrorBeep=0\r\nCaret=0\r\nSpeed=0\r\nMoveOnError=1\r\nAutoStop=0\r\nIdleStop=0\r\nIdleSeconds=3\r\n"
       "CloseQuery=7\r\n"
       "Sound=-3\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rec));
    // Starting with no file, the bytes read back hold only what SaveOptions wrote. They are
    // compared after ini.Save() has put them on disk.
    IniFile ini = Open(nullptr);
    SaveOptions(c.rec, &ini);
    ini.Save();
    EXPECT_EQ(ReadBytes(ini.Path()), c.expected);
  }
}

TEST_F(OptionsTest, SaveDerivesSpeedIxFromTheScale) {
  struct Case {
    int32_t scale;
    int32_t ix;
  };
  // The cases fix the boundaries. Up to 200, including zero and negative scales, gives 0; 201 to
  // 599 gives 1; 600 and above gives 2. So 599 saves as 1 and 600 as 2.
  const Case cases[] = {{0, 0}, {200, 0}, {201, 1}, {400, 1}, {599, 1}, {600, 2}, {1000, 2}, {-5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    IniFile ini = Open(nullptr);
    TOptionsRec rec;
    rec.SpeedScale = c.scale;
    SaveOptions(rec, &ini);
    // The fallback -1 is no valid index, so a missing key cannot pass as 0.
    EXPECT_EQ(ini.ReadInteger("Options", "SpeedIx", -1), c.ix);
  }
}

TEST_F(OptionsTest, ValuesReadComeBackOnSave) {
  // Sections before and after [Options] check that saving the options leaves the keys of other
  // sections in place.
  IniFile ini = Open(
      "[Window]\r\nLeft=10\r\n"
      "[Options]\r\nErrRep=150\r\nErrIsRep=5\r\nSpeedIx=2\r\nCharSpace=16\r\n"
      "[Lekce]\r\nCislo=3\r\n");
  TOptionsRec rec;
  LoadOptions(rec, &ini);
  SaveOptions(rec, &ini);
  // After the load, ErrRep 150 is kept, ErrIsRep 5 has become 1, SpeedIx 2 has become SpeedScale
  // 600 and is written as 2 again, and CharSpace 16, out of range, has fallen back to 1.
  EXPECT_EQ(ini.ReadString("Options", "ErrRep", ""), "150");
  EXPECT_EQ(ini.ReadString("Options", "ErrIsRep", ""), "1");
  EXPECT_EQ(ini.ReadString("Options", "SpeedIx", ""), "2");
  EXPECT_EQ(ini.ReadString("Options", "CharSpace", ""), "1");

  // Loading the saved file again, starting from kJunk, must give the same record, so a load after
  // a save changes nothing.
  TOptionsRec again = kJunk;
  LoadOptions(again, &ini);
  EXPECT_EQ(again, rec);
  EXPECT_EQ(ini.ReadInteger("Window", "Left", 0), 10);
  EXPECT_EQ(ini.ReadInteger("Lekce", "Cislo", 0), 3);
}

TEST_F(OptionsTest, WithoutSettingsFileNothingHappens) {
  TOptionsRec rec = kJunk;
  // With a null IniFile the record must stay exactly as it was. A load that reset fields here
  // would turn kJunk into kReadDefaults.
  LoadOptions(rec, nullptr);
  EXPECT_EQ(rec, kJunk);
  SaveOptions(rec, nullptr);  // must simply return
}

}  // namespace
