#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <optional>

namespace vantrel::testing {

// Things in a folder that are not regular files, which a save must leave alone.
enum class SpecialFile { Fifo, CharacterDevice };

// Whether the process may make kind; the reason to skip a test when not.
inline std::optional<const char*> CannotMake(SpecialFile kind) {
  if (kind == SpecialFile::CharacterDevice && ::geteuid() != 0) {
    return "making a character device needs root";
  }
  return std::nullopt;
}

// A character device is made with the numbers of the null device, so writing to it loses
// nothing.
inline bool MakeSpecialFile(SpecialFile kind, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  if (kind == SpecialFile::Fifo) return ::mkfifo(name.constData(), 0644) == 0;
  return ::mknod(name.constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}

// What stat tells of the thing at path itself (not of what a link names), enough to show that
// nothing replaced it: the same node, of the same kind, for the same device.
struct NodeIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  mode_t Mode = 0;
  dev_t SpecialDevice = 0;
  off_t Size = 0;

  bool operator==(const NodeIdentity&) const = default;
};

inline std::optional<NodeIdentity> IdentityOf(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return NodeIdentity{status.st_dev, status.st_ino, status.st_mode, status.st_rdev, status.st_size};
}

}  // namespace vantrel::testing
