#include "platform/SettingsLock.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSysInfo>
#include <QThread>
#include <optional>

namespace vantrel {

Q_LOGGING_CATEGORY(SettingsStoreLog, "vantrel.settings")

namespace {

using std::chrono::milliseconds;

// A short pause between attempts keeps waiting writers quick.
constexpr unsigned long kRetryMilliseconds = 5;

// A lock as a waiting writer sees it: its holder as the file names it, and when the file was
// written, which tells one lock of a holder from its next.
struct LockSighting {
  bool Identified = false;
  qint64 Pid = 0;
  QString Host;
  QString Application;
  qint64 Modified = 0;  // milliseconds since the epoch

  bool operator==(const LockSighting&) const = default;
};

LockSighting Sight(QLockFile& lock, const QString& lockPath) {
  LockSighting sighting;
  sighting.Identified = lock.getLockInfo(&sighting.Pid, &sighting.Host, &sighting.Application);
  sighting.Modified = QFileInfo(lockPath).lastModified().toMSecsSinceEpoch();
  return sighting;
}

// How long the same lock may be seen before it counts as left behind; nothing for the lock of a
// copy on this machine, which is waited for as long as it runs (the lock of one that died is
// taken over by QLockFile itself).
std::optional<milliseconds> LeftBehindAfter(const LockSighting& sighting,
                                            const SettingsLockWaits& waits) {
  if (!sighting.Identified) return waits.UnknownHolder;
  if (!sighting.Host.isEmpty() && sighting.Host != QSysInfo::machineHostName()) {
    return waits.OtherHost;
  }
  return std::nullopt;
}

// The locks this process could not remove. A later write that finds the same lock tries again
// at once instead of waiting again, so that the program keeps its pace while the lock stays.
class UnremovableLocks {
 public:
  bool Contains(const QString& lockPath, const LockSighting& sighting) {
    QMutexLocker locker(&mutex_);
    const auto found = locks_.constFind(lockPath);
    return found != locks_.constEnd() && *found == sighting;
  }

  void Remember(const QString& lockPath, const LockSighting& sighting) {
    QMutexLocker locker(&mutex_);
    locks_.insert(lockPath, sighting);
  }

 private:
  QMutex mutex_;
  QHash<QString, LockSighting> locks_;
};

UnremovableLocks& Unremovable() {
  static UnremovableLocks locks;
  return locks;
}

// Follows the lock a writer waits for and tells when it has stayed the same long enough to count
// as left behind.
class LeftBehindWatch {
 public:
  LeftBehindWatch(QLockFile& lock, QString lockPath, const SettingsLockWaits& waits)
      : lock_(lock), lockPath_(std::move(lockPath)), waits_(waits) {}

  // The lock as seen now, when it counts as left behind.
  std::optional<LockSighting> LeftBehind() {
    const LockSighting now = Sight(lock_, lockPath_);
    if (now != sighting_) {
      sighting_ = now;
      age_.start();
    }
    std::optional<milliseconds> patience = LeftBehindAfter(now, waits_);
    if (patience && Unremovable().Contains(lockPath_, now)) patience = milliseconds(0);
    if (!patience || age_.elapsed() < patience->count()) return std::nullopt;
    return now;
  }

 private:
  QLockFile& lock_;
  const QString lockPath_;
  const SettingsLockWaits& waits_;
  std::optional<LockSighting> sighting_;
  QElapsedTimer age_;
};

void NoteLongWait(QLockFile& lock, const QString& settingsPath) {
  qint64 pid = 0;
  QString hostName;
  QString application;
  lock.getLockInfo(&pid, &hostName, &application);
  qCWarning(SettingsStoreLog, "Still waiting for %s (%s, process %lld) to finish with %s",
            qUtf8Printable(application), qUtf8Printable(hostName), pid,
            qUtf8Printable(settingsPath));
}

QString LockPathOf(const QString& settingsPath) { return settingsPath + QStringLiteral(".lock"); }

}  // namespace

SettingsLock::SettingsLock(const QString& settingsPath, const SettingsLockWaits& waits)
    : lock_(LockPathOf(settingsPath)), result_(Take(settingsPath, waits)) {}

SettingsLockResult SettingsLock::Take(const QString& settingsPath, const SettingsLockWaits& waits) {
  const QString lockPath = LockPathOf(settingsPath);
  // QLockFile then takes over by itself only the lock of a process here that died; the watch
  // judges every other lock by how long it stays the same.
  lock_.setStaleLockTime(0);
  LeftBehindWatch watch(lock_, lockPath, waits);
  QElapsedTimer waiting;
  waiting.start();
  bool waitNoted = false;
  while (!lock_.tryLock(0)) {
    if (lock_.error() != QLockFile::LockFailedError) return SettingsLockResult::CannotCreate;
    if (const std::optional<LockSighting> leftBehind = watch.LeftBehind()) {
      // A lock that changed meanwhile is another writer's, to be waited for anew.
      if (!lock_.removeStaleLockFile() && Sight(lock_, lockPath) == *leftBehind) {
        Unremovable().Remember(lockPath, *leftBehind);
        return SettingsLockResult::LeftBehind;
      }
      continue;
    }
    if (!waitNoted && waiting.elapsed() >= waits.LongWaitNotice.count()) {
      NoteLongWait(lock_, settingsPath);
      waitNoted = true;
    }
    QThread::msleep(kRetryMilliseconds);
  }
  return SettingsLockResult::Taken;
}

}  // namespace vantrel
