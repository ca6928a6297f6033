#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <string>

#include "core/platform/IniFile.h"
#include "core/settings/Options.h"

namespace {

class HostileSettingsTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    const std::string path = (dir_.path() + QStringLiteral("/tastovka.ini")).toStdString();
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }
  TOptionsRec Load(const std::string& bytes) {
    const IniFile ini(Write(bytes));
    TOptionsRec rec;
    LoadOptions(rec, &ini);
    return rec;
  }
  QTemporaryDir dir_;
};

std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

void ExpectDefaults(const TOptionsRec& r) {
  EXPECT_EQ(r.CharSpace, 1);
  EXPECT_EQ(r.ErrRep, 1);
  EXPECT_EQ(r.ErrIsRep, 1);
  EXPECT_EQ(r.SpeedScale, 200);
  EXPECT_EQ(r.CloseQuery, 2);
  EXPECT_EQ(r.Sound, 0);
  EXPECT_TRUE(r.ErrorBeep && r.Caret && r.Speed && r.AutoStop);
  EXPECT_FALSE(r.MoveOnError || r.IsMaximized);
}

// Files that are not settings at all read as the defaults.
TEST_F(HostileSettingsTest, GarbageFilesReadAsDefaults) {
  ExpectDefaults(Load(RandomBytes(64 * 1024, 1)));
  ExpectDefaults(Load(std::string(1000, '\0')));
  std::string sections;
  for (int i = 0; i < 1000; ++i) sections += "[S" + std::to_string(i) + "]\r\nCharSpace=7\r\n";
  ExpectDefaults(Load(sections));
}

// Far past the size any settings file has: read as the defaults with a
// reason, and never saved over, so nothing in it is lost.
TEST_F(HostileSettingsTest, FiftyMegabytesAreRefusedAndKept) {
  std::string big = "[Options]\r\nCharSpace=5\r\n[Statistika]\r\n";
  const std::string noise = RandomBytes(1 << 20, 2);
  while (big.size() < 50u * 1024 * 1024) big += noise;
  const std::string path = Write(big);
  IniFile ini(path);
  EXPECT_EQ(ini.LoadProblem(), "je větší než 1 MB");
  TOptionsRec rec;
  LoadOptions(rec, &ini);
  ExpectDefaults(rec);
  SaveOptions(rec, &ini);
  EXPECT_THROW(ini.Save(), IniFileError);
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll() == QByteArray::fromStdString(big));
}

TEST_F(HostileSettingsTest, TenThousandMemEntries) {
  std::string s = "[Statistika]\r\n";
  for (int i = 0; i < 10000; ++i) s += "MsMem" + std::to_string(i) + "=" + std::to_string(i * 7) + "\r\n";
  s += "[Options]\r\nSound=3\r\n";
  const IniFile ini(Write(s));
  EXPECT_EQ(ini.ReadInteger("Statistika", "MsMem31", -1), 217);
  EXPECT_EQ(ini.ReadInteger("Statistika", "MsMem9999", -1), 69993);
  TOptionsRec rec;
  LoadOptions(rec, &ini);
  EXPECT_EQ(rec.Sound, 3);
}

// Values at and past the ends of the 32-bit range, and numbers that are not.
TEST_F(HostileSettingsTest, ExtremeValuesReadAsDefaultsOrCorrections) {
  struct Case {
    const char* line;
    int32_t TOptionsRec::*field;
    int32_t expected;
  };
  const Case cases[] = {
      {"CharSpace=2147483648", &TOptionsRec::CharSpace, 1},   // does not fit: the default
      {"CharSpace=-2147483648", &TOptionsRec::CharSpace, 1},  // out of range: corrected
      {"CharSpace=0x", &TOptionsRec::CharSpace, 1},
      {"CharSpace=0xF", &TOptionsRec::CharSpace, 15},
      {"CloseQuery=-2147483648", &TOptionsRec::CloseQuery, 2},
      {"CloseQuery=2147483647", &TOptionsRec::CloseQuery, 2},
      {"Sound=0x", &TOptionsRec::Sound, 0},
      {"Sound=0xFFFFFFFF", &TOptionsRec::Sound, 0},  // wraps to -1: corrected
      {"Sound=0x100000000", &TOptionsRec::Sound, 0},
      {"ErrRep=2147483647", &TOptionsRec::ErrRep, 2147483647},  // taken without a limit
      {"ErrRep=-2147483648", &TOptionsRec::ErrRep, 0},          // a negative limit would repeat every line
      {"ErrRep=-2147483649", &TOptionsRec::ErrRep, 1},
      {"ErrRep=99999999999999999999", &TOptionsRec::ErrRep, 1},
      {"ErrIsRep=-2147483648", &TOptionsRec::ErrIsRep, 1},  // any integer but 0 is on
      {"ErrIsRep=0x", &TOptionsRec::ErrIsRep, 1},
      {"SpeedIx=2147483647", &TOptionsRec::SpeedScale, 200},
      {"SpeedIx=0x2", &TOptionsRec::SpeedScale, 600},
      {"IdleSeconds=2147483647", &TOptionsRec::IdleSeconds, 30},  // an absence would count as writing time
      {"IdleSeconds=-2147483648", &TOptionsRec::IdleSeconds, 30},
      {"IdleSeconds=0x3C", &TOptionsRec::IdleSeconds, 60},
  };
  for (const Case& c : cases) {
    const TOptionsRec rec = Load(std::string("[Options]\n") + c.line + "\n");
    EXPECT_EQ(rec.*c.field, c.expected) << c.line;
  }
}

}  // namespace
