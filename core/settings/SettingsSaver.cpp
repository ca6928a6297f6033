/*
 * Hands settings writes to one thread, started by the first Save, through a single waiting slot.
 * Save replaces what waits, Run takes it out under the lock and writes with the lock released, and
 * Flush waits until both the slot and the write are clear.
 */
#include "core/settings/SettingsSaver.h"

#include <filesystem>

SettingsSaver::~SettingsSaver() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    end_ = true;
  }
  changed_.notify_all();
  // What waits is still written: the thread ends when nothing is left.
  if (thread_.joinable()) thread_.join();
}

void SettingsSaver::Save(IniFile ini, std::string path) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    waiting_.emplace(std::move(ini), std::move(path));
    if (!thread_.joinable()) thread_ = std::thread(&SettingsSaver::Run, this);
  }
  changed_.notify_all();
}

void SettingsSaver::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void SettingsSaver::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || end_; });
    // Returns only when asked to end with nothing waiting, so a state queued before destruction is
    // still written.
    if (!waiting_) return;
    auto [ini, path] = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    // Unlocked while writing, so Save can queue a newer state without waiting for the disk.
    lock.unlock();
    try {
      std::error_code ignored;
      std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
      ini.SaveAs(path);
    } catch (const std::exception&) {
      // Reported by the save at exit, which writes the same state again.
    }
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}
