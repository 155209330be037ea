#pragma once

#include <QString>
#include <optional>

namespace vantrel {

// A folder of the user's own that nobody else may write, remembered by its identity on disk so
// that a folder put in its place later is told apart from it. Updates keep the programs and
// packages they are about to run in such folders: whoever could swap one could run a program
// of theirs with the user's rights.
class PrivateFolder {
 public:
  // Makes a new folder, named prefix and an unpredictable ending, that only its owner may
  // enter, under the first of these that is safe: TMPDIR, XDG_RUNTIME_DIR, and
  // XDG_CACHE_HOME/VantrelCrossword (by default ~/.cache/VantrelCrossword, made when missing).
  // Nothing when none is safe or the folder cannot be made.
  static std::optional<PrivateFolder> Create(const QString& prefix);

  // The folder as it is now, when it is a folder itself (not a link), belongs to the user and
  // nobody else may write into it; otherwise nothing.
  static std::optional<PrivateFolder> Open(const QString& path);

  const QString& Path() const { return path_; }

  // Still the same folder as when it was made or opened, still the user's, still closed to
  // everybody else.
  bool IsIntact() const;

  // Deletes the folder with everything in it, unless it is no longer intact: then it is not
  // ours any more and stays.
  void Remove() const;

 private:
  PrivateFolder(QString path, quint64 device, quint64 inode)
      : path_(std::move(path)), device_(device), inode_(inode) {}

  QString path_;
  quint64 device_ = 0;
  quint64 inode_ = 0;
};

// A folder nobody else can change: neither it nor any folder on the way to it from the root
// (links resolved) may be writable by others, unless it has the sticky bit, and each belongs
// to the system administrator or to the user.
bool IsSafeFolder(const QString& folder);

}  // namespace vantrel
