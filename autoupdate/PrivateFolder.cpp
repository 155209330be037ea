#include "autoupdate/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vantrel::autoupdate {

QString CreatePrivateUpdateFolder() {
  QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/VantrelUpdate-XXXXXX"));
  if (!folder.isValid()) return {};
  folder.setAutoRemove(false);
  // QTemporaryDir makes its folders owner-only; saying so keeps that true wherever it runs.
  if (!QFile::setPermissions(folder.path(),
                             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    folder.remove();
    return {};
  }
  return folder.path();
}

}  // namespace vantrel::autoupdate
