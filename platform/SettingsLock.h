#pragma once

#include <QLockFile>
#include <QLoggingCategory>
#include <QString>
#include <chrono>

namespace vantrel {

// Where the settings store notes a setting it could not save, and a writer that waits long for
// another.
Q_DECLARE_LOGGING_CATEGORY(SettingsStoreLog)

// How long a writer waits for the lock of a settings file. A running copy holds the lock for one
// read-modify-write, so a lock that stays the same for longer was left behind: by a crash or a
// power cut between making the lock file and writing its holder into it (an empty or damaged
// file), or by a copy on another machine that shares the folder.
struct SettingsLockWaits {
  // A lock file that names no holder that can be asked whether it still runs.
  std::chrono::milliseconds UnknownHolder{5000};
  // A lock of another machine, whose processes cannot be seen from here.
  std::chrono::milliseconds OtherHost{30000};
  // When the log notes that a writer still waits for a copy that runs here.
  std::chrono::milliseconds LongWaitNotice{5000};
};

enum class SettingsLockResult {
  Taken,
  // The lock file cannot be made at all (no folder, no right to write there).
  CannotCreate,
  // The lock was left behind and cannot be removed.
  LeftBehind,
};

// The lock of one settings file, held from construction to destruction when taken. Taking it
// waits as long as a copy of the program on this machine holds it; the lock of a copy that died
// is taken over at once, and one left behind otherwise after the wait of its kind.
class SettingsLock {
 public:
  SettingsLock(const QString& settingsPath, const SettingsLockWaits& waits);
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

  SettingsLockResult Result() const { return result_; }

 private:
  SettingsLockResult Take(const QString& settingsPath, const SettingsLockWaits& waits);

  QLockFile lock_;
  SettingsLockResult result_;
};

}  // namespace vantrel
