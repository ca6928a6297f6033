#pragma once
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "core/platform/IniFile.h"

// Writes settings files on a thread of its own, so that a save point after
// a line end never makes the next key wait for the disk. Only the newest
// state waiting is written: an older one it replaces is out of date anyway.
// A failure is silent here; the save at exit, made after Flush(), reports.
class SettingsSaver {
 public:
  SettingsSaver() = default;
  ~SettingsSaver();
  SettingsSaver(const SettingsSaver&) = delete;
  SettingsSaver& operator=(const SettingsSaver&) = delete;

  // Writes `ini` to `path` (its folder made if missing), in the background.
  void Save(IniFile ini, std::string path);
  // Returns once nothing waits and nothing is being written.
  void Flush();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::pair<IniFile, std::string>> waiting_;
  bool writing_ = false;
  bool end_ = false;
  std::thread thread_;  // started with the first save
};
