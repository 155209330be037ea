#include "platform/RegistryFile.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <optional>

#include "platform/AtomicFile.h"

namespace vantrel {

namespace {

// File times advance in steps of up to this length. A file read at least this long after its
// last change cannot change again without a new time, so its size and time alone tell whether
// it changed; one read sooner must be compared by content.
constexpr qint64 kTimeStepMilliseconds = 2000;

// Empty for a file that does not exist yet; nothing when it exists but cannot be read, so that a
// writer never replaces settings it could not see.
std::optional<QByteArray> ReadWhole(const QString& path) {
  QFile file(path);
  if (!file.exists()) return QByteArray();
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

}  // namespace

struct RegistryFileStamp {
  bool Exists = false;
  qint64 Size = 0;
  qint64 Modified = 0;  // milliseconds since the epoch

  bool operator==(const RegistryFileStamp&) const = default;
};

// The file as it was last read, shared by every registry object of the process: most objects
// live for one or two reads, and parsing a large settings file for each would cost far more
// than the reads themselves.
struct RegistryFileSnapshot {
  RegistryFileStamp Stamp;
  qint64 ReadAt = 0;  // milliseconds since the epoch
  QByteArray Bytes;
  std::shared_ptr<const RegistryDocument> Document;

  bool StillCurrent(const RegistryFileStamp& now) const {
    return now == Stamp && ReadAt - Stamp.Modified >= kTimeStepMilliseconds;
  }
};

namespace {

// One stat and the raw time in whole seconds: the generator checks its settings before every
// layout attempt, and QFileInfo would ask the file system several times and convert the time to
// local time on each. Whole seconds are fine grained enough, as a file read within a time step of
// its change is compared by content.
RegistryFileStamp StampOf(const QByteArray& encodedPath) {
  struct stat status {};
  if (::stat(encodedPath.constData(), &status) != 0) return {};
  return {true, static_cast<qint64>(status.st_size), static_cast<qint64>(status.st_mtime) * 1000};
}

class SnapshotCache {
 public:
  std::shared_ptr<const RegistryFileSnapshot> Find(const QString& path) {
    QMutexLocker locker(&mutex_);
    return snapshots_.value(path);
  }

  // The snapshot of bytes just read at stamp; the document is parsed again only when the bytes
  // differ from the last ones seen.
  std::shared_ptr<const RegistryFileSnapshot> Remember(const QString& path,
                                                       const RegistryFileStamp& stamp,
                                                       qint64 readAt, const QByteArray& bytes) {
    const auto earlier = Find(path);
    auto document = earlier && earlier->Bytes == bytes
                        ? earlier->Document
                        : std::make_shared<const RegistryDocument>(RegistryDocument::Parse(bytes));
    return Store(path, RegistryFileSnapshot{stamp, readAt, bytes, std::move(document)});
  }

  std::shared_ptr<const RegistryFileSnapshot> Store(const QString& path,
                                                    RegistryFileSnapshot snapshot) {
    auto shared = std::make_shared<const RegistryFileSnapshot>(std::move(snapshot));
    QMutexLocker locker(&mutex_);
    snapshots_.insert(path, shared);
    return shared;
  }

 private:
  QMutex mutex_;
  QHash<QString, std::shared_ptr<const RegistryFileSnapshot>> snapshots_;
};

SnapshotCache& Snapshots() {
  static SnapshotCache cache;
  return cache;
}

// Why a change cannot go on; null when the lock was taken.
const char* LockFailureReason(SettingsLockResult result) {
  switch (result) {
    case SettingsLockResult::Taken:
      return nullptr;
    case SettingsLockResult::CannotCreate:
      return "its lock file cannot be created";
    case SettingsLockResult::LeftBehind:
      return "its lock file was left behind and cannot be removed";
  }
  return nullptr;
}

}  // namespace

RegistryFile::RegistryFile(QString path, SettingsLockWaits lockWaits)
    : path_(std::move(path)), encodedPath_(QFile::encodeName(path_)), lockWaits_(lockWaits) {}

const RegistryDocument& RegistryFile::Document() {
  if (auto current = CurrentDocument()) document_ = std::move(current);
  return *document_;
}

std::shared_ptr<const RegistryDocument> RegistryFile::CurrentDocument() {
  const auto current = CurrentSnapshot(false);
  return current ? current->Document : nullptr;
}

std::shared_ptr<const RegistryFileSnapshot> RegistryFile::CurrentSnapshot(bool compareContents) {
  const RegistryFileStamp stamp = StampOf(encodedPath_);
  if (!compareContents) {
    if (snapshot_ && snapshot_->StillCurrent(stamp)) return snapshot_;
    if (auto known = Snapshots().Find(path_); known && known->StillCurrent(stamp)) {
      return snapshot_ = std::move(known);
    }
  }
  const qint64 readAt = QDateTime::currentMSecsSinceEpoch();
  const std::optional<QByteArray> bytes = ReadWhole(path_);
  if (!bytes) return nullptr;
  return snapshot_ = Snapshots().Remember(path_, stamp, readAt, *bytes);
}

bool RegistryFile::Change(const std::function<void(RegistryDocument&)>& change) {
  const auto dropped = [this](const char* reason) {
    qCWarning(SettingsStoreLog, "A setting was not saved to %s: %s", qUtf8Printable(path_), reason);
    return false;
  };
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
    return dropped("its folder cannot be created");
  }
  const SettingsLock lock(path_, lockWaits_);
  if (const char* reason = LockFailureReason(lock.Result())) return dropped(reason);
  // Under the lock the file is compared by content: another copy may have changed it a moment ago.
  const auto current = CurrentSnapshot(true);
  if (!current) return dropped("the file cannot be read");
  document_ = current->Document;
  RegistryDocument changed = *document_;
  change(changed);
  if (changed == *document_) return true;
  const QByteArray newBytes = changed.Serialize();
  if (!WriteFileAtomically(path_, newBytes)) {
    return dropped("the file cannot be written (is the disk full?); it was left as it was");
  }
  document_ = std::make_shared<const RegistryDocument>(std::move(changed));
  snapshot_ = Snapshots().Store(
      path_, {StampOf(encodedPath_), QDateTime::currentMSecsSinceEpoch(), newBytes, document_});
  return true;
}

}  // namespace vantrel
