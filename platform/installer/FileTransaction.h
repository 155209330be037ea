#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vantrel {

// Writes a set of files so that either all of them are in place or, after Rollback, none is:
// replaced files get their earlier contents back, new files and the folders made for them go.
class FileTransaction {
 public:
  // Writes the file atomically and gives it the date when one is known.
  bool Write(const QString& path, const QByteArray& bytes, const QDateTime& date);
  void Rollback();

 private:
  struct Written {
    QString Path;
    std::optional<QByteArray> Earlier;
  };

  bool MakeFolder(const QString& folder);

  std::vector<Written> written_;
  QStringList madeFolders_;  // outermost first
};

// Removes the folder and then its parents up to and including the stop folder, as long as each
// is empty.
void RemoveEmptyFolders(const QString& folder, const QString& stopFolder);

}  // namespace vantrel
