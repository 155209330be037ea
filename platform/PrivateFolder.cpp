/*
 * Chooses a parent folder from the environment, checks folders on Unix by walking every path
 * component with lstat, and makes private folders that are remembered by device and inode. Create
 * takes the first acceptable parent among TMPDIR, XDG_RUNTIME_DIR and the cache folder, makes a
 * folder in it and hands it to Open, which records its identity; IsIntact and Remove later compare
 * against that identity. On other systems the checks come down to whether the path is a directory,
 * and the identity is zero.
 */
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#else
#include <QFileInfo>
#include <QRandomGenerator>
#endif

namespace vantrel {

namespace {

#ifdef Q_OS_UNIX
// Root ownership passes as well as the user's, so that system folders on the way, such as /, can
// pass.
bool IsOursOrTheSystems(const struct stat& status) {
  return status.st_uid == 0 || status.st_uid == geteuid();
}

bool OthersMayWrite(const struct stat& status) {
  return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Stricter than the walk's test: the folder must be owned by the effective user, not root, and the
// sticky bit does not excuse group or other write permission.
bool IsClosedToOthers(const struct stat& status) {
  return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && !OthersMayWrite(status);
}

// lstat does not follow a final link, so a link in the folder's place reports itself as a link and
// fails the S_ISDIR checks.
std::optional<struct stat> LinkStatus(const QString& path) {
  struct stat status {};
  if (lstat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return status;
}

// realpath allocates its result with malloc, hence std::free. An empty result means the path could
// not be resolved, for example because it does not exist.
QString ResolvedPath(const QString& path) {
  char* resolved = realpath(QFile::encodeName(path).constData(), nullptr);
  if (!resolved) return {};
  const QString result = QFile::decodeName(resolved);
  std::free(resolved);
  return result;
}
#endif

QString Environment(const char* name) { return qEnvironmentVariable(name); }

// Where the cache fallback lives; made when missing, closed to others as XDG asks.
QString CacheFolder() {
  QString cache = Environment("XDG_CACHE_HOME");
  if (cache.isEmpty()) {
    const QString home = Environment("HOME");
    if (home.isEmpty()) return {};
    cache = home + QStringLiteral("/.cache");
  }
  const QString folder = cache + QStringLiteral("/VantrelCrossword");
  if (!QDir().mkpath(folder)) return {};
  // Sets owner-only permissions every time, also when the folder already existed.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder;
}

QString SafeParent() {
  for (const QString& candidate : {Environment("TMPDIR"), Environment("XDG_RUNTIME_DIR")}) {
    if (!candidate.isEmpty() && IsSafeFolder(candidate)) return candidate;
  }
  const QString cache = CacheFolder();
  return !cache.isEmpty() && IsSafeFolder(cache) ? cache : QString();
}

}  // namespace

bool IsSafeFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  const QString resolved = ResolvedPath(folder);
  if (resolved.isEmpty()) return false;
  QString current;
  const QStringList parts = resolved.split(u'/', Qt::SkipEmptyParts);
  // Index -1 checks the root before any component is added, so /tmp/x checks /, /tmp and /tmp/x in
  // turn.
  for (qsizetype index = -1; index < parts.size(); ++index) {
    current += u'/';
    if (index >= 0) current += parts[index];
    const std::optional<struct stat> status = LinkStatus(current);
    if (!status || !S_ISDIR(status->st_mode) || !IsOursOrTheSystems(*status)) return false;
    // A folder that others may write passes only when it has the sticky bit, under which others
    // cannot remove or rename entries they do not own.
    if (OthersMayWrite(*status) && (status->st_mode & S_ISVTX) == 0) return false;
  }
  return true;
#else
  return QFileInfo(folder).isDir();
#endif
}

std::optional<PrivateFolder> PrivateFolder::Create(const QString& prefix) {
  const QString parent = SafeParent();
  if (parent.isEmpty()) return std::nullopt;
#ifdef Q_OS_UNIX
  // The parent is resolved again so that the new path contains no links. mkdtemp replaces the six
  // X's in place, so afterwards pattern holds the name of the folder it made.
  QByteArray pattern = QFile::encodeName(ResolvedPath(parent) + u'/' + prefix) + "XXXXXX";
  // mkdtemp makes the folder for its owner alone (mode 0700).
  if (!mkdtemp(pattern.data())) return std::nullopt;
  return Open(QFile::decodeName(pattern));
#else
  const QString path =
      parent + u'/' + prefix + QString::number(QRandomGenerator::system()->generate64(), 36);
  if (!QDir().mkdir(path)) return std::nullopt;
  return Open(path);
#endif
}

std::optional<PrivateFolder> PrivateFolder::Open(const QString& path) {
  // cleanPath normalizes the path without resolving links; the lstat that follows is what rejects
  // a link.
  const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
#ifdef Q_OS_UNIX
  const std::optional<struct stat> status = LinkStatus(absolute);
  if (!status || !IsClosedToOthers(*status)) return std::nullopt;
  return PrivateFolder(absolute, status->st_dev, status->st_ino);
#else
  if (!QFileInfo(absolute).isDir()) return std::nullopt;
  return PrivateFolder(absolute, 0, 0);
#endif
}

// Device and inode must match those recorded by Open, so a different folder moved to the same path
// fails even when it is the user's own.
bool PrivateFolder::IsIntact() const {
#ifdef Q_OS_UNIX
  const std::optional<struct stat> status = LinkStatus(path_);
  return status && IsClosedToOthers(*status) && status->st_dev == device_ &&
         status->st_ino == inode_;
#else
  return QFileInfo(path_).isDir();
#endif
}

void PrivateFolder::Remove() const {
  if (IsIntact()) QDir(path_).removeRecursively();
}

}  // namespace vantrel
