// Settings written in the background: the newest state wins, Flush waits
// for the disk, and nothing waiting is dropped when the saver goes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include "core/platform/IniFile.h"
#include "core/settings/SettingsSaver.h"

namespace {

IniFile Line(int n) {
  IniFile ini("");
  ini.WriteInteger("Lekce", "CisloRadku", n);
  return ini;
}

int SavedLine(const std::string& path) { return IniFile(path).ReadInteger("Lekce", "CisloRadku", -1); }

TEST(SettingsSaverTest, FlushLeavesTheNewestStateOnDiskInAFolderMadeForIt) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/new/folder/tastovka.ini";
  SettingsSaver saver;
  for (int n = 1; n <= 200; ++n) saver.Save(Line(n), path);
  saver.Flush();
  EXPECT_EQ(SavedLine(path), 200);
  saver.Save(Line(201), path);
  saver.Flush();
  EXPECT_EQ(SavedLine(path), 201);
}

TEST(SettingsSaverTest, WhatWaitsIsWrittenBeforeTheSaverGoes) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/tastovka.ini";
  {
    SettingsSaver saver;
    saver.Save(Line(7), path);
  }
  EXPECT_EQ(SavedLine(path), 7);
}

TEST(SettingsSaverTest, AFailedWriteIsSilentAndTheNextOneStillLands) {
  QTemporaryDir dir;
  const std::string good = dir.path().toStdString() + "/tastovka.ini";
  SettingsSaver saver;
  // A folder where the file should be: the write fails without a throw.
  saver.Save(Line(1), dir.path().toStdString());
  saver.Flush();
  saver.Save(Line(2), good);
  saver.Flush();
  EXPECT_EQ(SavedLine(good), 2);
}

}  // namespace
