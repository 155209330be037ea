/*
 * Installs files below a target folder through descriptor-relative POSIX calls that never follow a
 * symbolic link, and records enough to undo each write. Write resolves the file's folder through
 * Folder, which caches descriptors and makes missing folders. It then records what stood at the
 * name and places the new bytes through a temporary entry and one rename. Rollback walks that
 * record backwards, restoring earlier files and links or deleting new ones, then removes the
 * folders it made, innermost first. RemoveFileBelow and RemoveEmptyFoldersBelow reuse the same
 * link-free walk for deletion.
 */
#include "platform/installer/FileTransaction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>

namespace vantrel {

namespace {

// Every folder is opened read-only and closed on exec. O_DIRECTORY makes a name that is not a
// folder fail.
constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// A folder inside the parent, entered only when it is a folder itself and not a link. errno
// tells why not.
std::shared_ptr<Descriptor> OpenInside(int parent, const QByteArray& name) {
  // With O_NOFOLLOW, a link at the name makes openat fail instead of entering what it points to.
  const int folder = openat(parent, name.constData(), kOpenFolder | O_NOFOLLOW);
  return folder < 0 ? nullptr : std::make_shared<Descriptor>(folder);
}

// A name that stays in its folder.
bool IsPlainName(const QString& name) { return !name.isEmpty() && name != u"." && name != u".."; }

// The folder at the path below the top folder, reached without following links or climbing out.
std::shared_ptr<Descriptor> OpenBelow(const QString& top, const QStringList& parts) {
  // Empty, "." and ".." parts are refused before anything is opened, so the walk cannot climb
  // above top.
  if (!std::all_of(parts.begin(), parts.end(), IsPlainName)) {
    errno = EINVAL;
    return nullptr;
  }
  // The top folder is opened without O_NOFOLLOW; only the parts below it are checked for links.
  const int topFolder = open(QFile::encodeName(top).constData(), kOpenFolder);
  if (topFolder < 0) return nullptr;
  auto folder = std::make_shared<Descriptor>(topFolder);
  for (const QString& part : parts) {
    // Reassigning the shared pointer closes the previous folder's descriptor once its child is
    // open.
    folder = OpenInside(folder->Get(), QFile::encodeName(part));
    if (!folder) return nullptr;
  }
  return folder;
}

bool IsProgram(const QByteArray& bytes) {
  return bytes.startsWith(
             "\x7f"
             "ELF") ||
         bytes.startsWith("#!");
}

bool WriteAll(int file, const QByteArray& bytes) {
  qsizetype written = 0;
  // write may store fewer bytes than asked, so the loop goes on from the new offset. EINTR
  // retries, and a zero or failed write gives false.
  while (written < bytes.size()) {
    const ssize_t count = write(file, bytes.constData() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += count;
  }
  return true;
}

bool SetDate(int file, const QDateTime& date) {
  // An invalid date means none is known, and the file's times are left alone.
  if (!date.isValid()) return true;
  // UTIME_OMIT leaves the access time unchanged; the modification time is set in whole seconds.
  const struct timespec times[2] = {{0, UTIME_OMIT},
                                    {static_cast<time_t>(date.toSecsSinceEpoch()), 0}};
  return futimens(file, times) == 0;
}

QByteArray TemporaryName(const QByteArray& name) {
  // For "a.txt" this gives ".a.txt.<random>.tmp". The leading dot hides the entry, and the random
  // 64-bit number in base 36 makes a clash unlikely; ReplaceEntry retries if one happens.
  return '.' + name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36) +
         ".tmp";
}

// Puts a new entry in place of the name in one rename, which replaces a link rather than
// following it. make creates the entry under the temporary name it is given and returns 0, or
// the error that stopped it (having removed whatever it made).
template <typename Make>
bool ReplaceEntry(int folder, const QByteArray& name, Make make) {
  // Up to 16 fresh names are tried; only EEXIST, a taken name, leads to another try.
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const QByteArray temporary = TemporaryName(name);
    const int error = make(temporary);
    if (error == EEXIST) continue;
    if (error != 0) return false;
    // A rename inside one folder replaces the destination in one step, so the name holds either
    // the old entry or the new one.
    if (renameat(folder, temporary.constData(), folder, name.constData()) == 0) return true;
    // After a failed rename the temporary entry is removed so that nothing is left behind.
    unlinkat(folder, temporary.constData(), 0);
    return false;
  }
  return false;
}

// The file's bytes with the mode and date given, every write checked and synced to disk.
bool PlaceFile(int folder, const QByteArray& name, const QByteArray& bytes, mode_t mode,
               bool exactMode, const QDateTime& date) {
  return ReplaceEntry(folder, name, [&](const QByteArray& temporary) {
    // O_CREAT with O_EXCL fails with EEXIST on a taken name, and that error drives the retry in
    // ReplaceEntry.
    const int file = openat(folder, temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (file < 0) return errno;
    // The mode passed to openat is reduced by the umask, so fchmod reapplies it exactly when
    // exactMode is set. fsync runs before the rename so that the bytes are on disk first.
    const bool written = WriteAll(file, bytes) && (!exactMode || fchmod(file, mode) == 0) &&
                         SetDate(file, date) && fsync(file) == 0;
    if (close(file) == 0 && written) return 0;
    unlinkat(folder, temporary.constData(), 0);
    // Any failure in writing or closing reports EIO, not EEXIST, so no further name is tried.
    return EIO;
  });
}

bool PlaceLink(int folder, const QByteArray& name, const QByteArray& target) {
  return ReplaceEntry(folder, name, [&](const QByteArray& temporary) {
    // symlinkat also fails with EEXIST on a taken name, so links get the same retries.
    return symlinkat(target.constData(), folder, temporary.constData()) == 0 ? 0 : errno;
  });
}

std::optional<QByteArray> ReadInside(int folder, const QByteArray& name) {
  // O_NOFOLLOW refuses to read through a link. Write calls this only after fstatat found a regular
  // file.
  const int file = openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  QFile reader;
  // With AutoCloseHandle the QFile owns the descriptor once open succeeds; if open fails, it is
  // closed here.
  if (!reader.open(file, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    close(file);
    return std::nullopt;
  }
  return reader.readAll();
}

std::optional<QByteArray> LinkTarget(int folder, const QByteArray& name) {
  // readlinkat adds no terminator, and a result that fills the whole PATH_MAX buffer may be cut
  // short, so it is refused.
  QByteArray target(PATH_MAX, '\0');
  const ssize_t length = readlinkat(folder, name.constData(), target.data(), target.size());
  if (length < 0 || length >= target.size()) return std::nullopt;
  target.truncate(length);
  return target;
}

}  // namespace

Descriptor::~Descriptor() {
  // A default-made Descriptor holds -1 and closes nothing.
  if (descriptor_ >= 0) close(descriptor_);
}

std::shared_ptr<Descriptor> FileTransaction::OpenTarget() {
  QStringList missing;
  // Climbs from the target to the first existing ancestor and prepends each missing path, so they
  // are made outermost first. isRoot ends the climb at the filesystem root.
  for (QFileInfo info(target_); !info.exists(); info = QFileInfo(info.absolutePath())) {
    missing.prepend(info.absoluteFilePath());
    if (info.isRoot()) break;
  }
  for (const QString& path : missing) {
    // If one mkdir fails, the folders made before it stay in madeAbove_, so Rollback can still
    // remove them.
    if (!QDir().mkdir(path)) return nullptr;
    madeAbove_.append(path);
  }
  // With no parts, OpenBelow opens just the target itself.
  return OpenBelow(target_, {});
}

std::shared_ptr<Descriptor> FileTransaction::Folder(const QString& relativeFolder) {
  // Each folder is opened once per transaction, and later writes reuse the cached descriptor until
  // Rollback clears the cache.
  if (const auto known = folders_.constFind(relativeFolder); known != folders_.cend()) {
    return *known;
  }
  std::shared_ptr<Descriptor> folder;
  if (relativeFolder.isEmpty()) {
    folder = OpenTarget();
  } else {
    const qsizetype slash = relativeFolder.lastIndexOf(u'/');
    // The parent is resolved first by recursion, so "a/b/c" opens the target, then "a", "a/b" and
    // "a/b/c".
    const std::shared_ptr<Descriptor> parent =
        Folder(slash < 0 ? QString() : relativeFolder.left(slash));
    if (!parent) return nullptr;
    const QByteArray name = QFile::encodeName(relativeFolder.sliced(slash + 1));
    folder = OpenInside(parent->Get(), name);
    // Only a missing name (ENOENT) is made. A link or a file there leaves another errno, and null
    // is returned. The new folder is then opened again through OpenInside.
    if (!folder && errno == ENOENT && mkdirat(parent->Get(), name.constData(), 0777) == 0) {
      // The entry holds the parent's descriptor, so Rollback can remove the folder relative to it.
      madeBelow_.push_back({parent, name});
      folder = OpenInside(parent->Get(), name);
    }
  }
  // Failures are not cached, so a later call tries again.
  if (folder) folders_.insert(relativeFolder, folder);
  return folder;
}

bool FileTransaction::Write(const QString& relativePath, const QByteArray& bytes,
                            const QDateTime& date) {
  const qsizetype slash = relativePath.lastIndexOf(u'/');
  Written entry;
  entry.Folder = Folder(slash < 0 ? QString() : relativePath.left(slash));
  // With no slash, slash is -1 and the whole path is the name.
  entry.Name = QFile::encodeName(relativePath.sliced(slash + 1));
  if (!entry.Folder) return false;
  const int folder = entry.Folder->Get();
  // A new file is made with 0777 or 0666 before the umask; a replaced regular file keeps its own
  // permission bits instead.
  mode_t mode = IsProgram(bytes) ? 0777 : 0666;
  struct stat status {};
  // AT_SYMLINK_NOFOLLOW describes a link itself rather than its target.
  if (fstatat(folder, entry.Name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    std::optional<QByteArray> earlier;
    if (S_ISREG(status.st_mode)) {
      earlier = ReadInside(folder, entry.Name);
      entry.Kind = Earlier::File;
      entry.Mode = status.st_mode & 0777;
      mode = entry.Mode;
    } else if (S_ISLNK(status.st_mode)) {
      earlier = LinkTarget(folder, entry.Name);
      entry.Kind = Earlier::Link;
    }
    // A name that is neither a file nor a link, such as a folder, leaves earlier empty and fails
    // the write. An earlier file that cannot be read does the same.
    if (!earlier) return false;
    entry.Contents = *earlier;
  } else if (errno != ENOENT) {
    return false;
  }
  // exactMode is set only when a regular file is replaced, so its recorded mode is restored
  // whatever the umask.
  if (!PlaceFile(folder, entry.Name, bytes, mode, entry.Kind == Earlier::File, date)) return false;
  // The entry is recorded only after success, so Rollback touches only names this transaction
  // changed.
  written_.push_back(std::move(entry));
  return true;
}

void FileTransaction::Rollback() {
  // Newest first, so a name written twice ends with the contents it had before its first write.
  for (auto it = written_.rbegin(); it != written_.rend(); ++it) {
    const int folder = it->Folder->Get();
    switch (it->Kind) {
      case Earlier::Nothing:
        unlinkat(folder, it->Name.constData(), 0);
        break;
      case Earlier::File:
        // No date is given, so the restored file's modification time is the time of the rollback.
        PlaceFile(folder, it->Name, it->Contents, it->Mode, true, {});
        break;
      case Earlier::Link:
        PlaceLink(folder, it->Name, it->Contents);
        break;
    }
  }
  written_.clear();
  // Reversing madeBelow_ removes folders innermost first. AT_REMOVEDIR removes only empty folders,
  // so one still holding other files stays.
  for (auto it = madeBelow_.crbegin(); it != madeBelow_.crend(); ++it) {
    unlinkat(it->Parent->Get(), it->Name.constData(), AT_REMOVEDIR);
  }
  madeBelow_.clear();
  // Clearing the cache closes descriptors that are no longer shared before the folders above the
  // target are removed.
  folders_.clear();
  // QDir::rmdir removes only empty folders, so the target and its made parents go innermost first,
  // and only when nothing else is in them.
  for (auto it = madeAbove_.crbegin(); it != madeAbove_.crend(); ++it) QDir().rmdir(*it);
  madeAbove_.clear();
}

bool RemoveFileBelow(const QString& folder, const QString& relativePath) {
  QStringList parts = relativePath.split(u'/', Qt::SkipEmptyParts);
  // SkipEmptyParts ignores doubled or leading slashes. The file name itself must not be empty, "."
  // or "..".
  if (parts.isEmpty() || !IsPlainName(parts.last())) return false;
  const QByteArray name = QFile::encodeName(parts.takeLast());
  const std::shared_ptr<Descriptor> parent = OpenBelow(folder, parts);
  // A folder missing on the way means the file is already gone, which counts as success; other
  // errors give false.
  if (!parent) return errno == ENOENT;
  return unlinkat(parent->Get(), name.constData(), 0) == 0 || errno == ENOENT;
}

void RemoveEmptyFoldersBelow(const QString& folder, const QString& relativeFolder) {
  QStringList parts = relativeFolder.split(u'/', Qt::SkipEmptyParts);
  while (!parts.isEmpty()) {
    const QByteArray name = QFile::encodeName(parts.takeLast());
    const std::shared_ptr<Descriptor> parent = OpenBelow(folder, parts);
    // Example: for "a/b" it removes "a/b", then "a". It stops at the first folder that is not
    // empty, is missing or cannot be opened, and the parts never name the top folder itself.
    if (!parent || unlinkat(parent->Get(), name.constData(), AT_REMOVEDIR) != 0) return;
  }
}

}  // namespace vantrel
