#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vantrel {

// An open file descriptor, closed with the object.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

// Writes a set of files below a target folder so that either all of them are in place or,
// after Rollback, none is: replaced files get their earlier contents back, a replaced link its
// link, and new files and the folders made for them go. Nothing is written through a symbolic
// link: the folders below the target are entered without following links, so a linked folder
// fails the write instead of leading out of the target, and a link standing where a file goes
// is replaced by the file.
class FileTransaction {
 public:
  // The target folder, with its parents, is made when the first file is written, if missing.
  explicit FileTransaction(const QString& targetFolder) : target_(targetFolder) {}

  // Writes the file at the path below the target ("/" between folders) atomically and gives
  // it the date when one is known. A replaced file keeps its permissions; a new one that is a
  // program (an ELF file, or a script starting with "#!") may be run.
  bool Write(const QString& relativePath, const QByteArray& bytes, const QDateTime& date);
  void Rollback();
  // Whether the target folder was made by this transaction.
  bool MadeTarget() const { return !madeAbove_.isEmpty(); }

 private:
  enum class Earlier { Nothing, File, Link };
  struct Written {
    std::shared_ptr<Descriptor> Folder;
    QByteArray Name;
    Earlier Kind = Earlier::Nothing;
    QByteArray Contents;  // an earlier file's bytes, or a link's target
    unsigned Mode = 0;
  };
  struct MadeFolder {
    std::shared_ptr<Descriptor> Parent;
    QByteArray Name;
  };

  // The folder below the target ("" is the target), made when missing; null when it cannot be
  // made or opened, or is a link.
  std::shared_ptr<Descriptor> Folder(const QString& relativeFolder);
  std::shared_ptr<Descriptor> OpenTarget();

  QString target_;
  QHash<QString, std::shared_ptr<Descriptor>> folders_;
  std::vector<Written> written_;
  std::vector<MadeFolder> madeBelow_;  // outermost first
  QStringList madeAbove_;              // the target and its parents that were made, outermost first
};

// Deletes the file at the path below the folder without following a link on the way. True
// when it is gone, also when it was not there.
bool RemoveFileBelow(const QString& folder, const QString& relativePath);

// Removes the folder at the path below the folder, then its parents, as long as each is empty;
// never the folder itself, and never through a link.
void RemoveEmptyFoldersBelow(const QString& folder, const QString& relativeFolder);

}  // namespace vantrel
