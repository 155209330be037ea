#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/PrivateFolder.h"

namespace vantrel {

// What the update library hands over to the helper: four lines of text in the system's ANSI
// code page.
struct HandOff {
  QString TargetFolder;
  QString PackagePath;
  QString RestartCommand;       // may be empty
  QStringList OldProductCodes;  // line 4 split at every ",", empty parts included
  bool HasOldProducts = false;  // line 4 is not empty
};

// The hand-off as read, with the private folder it came from.
struct ReceivedHandOff {
  HandOff Lines;
  PrivateFolder Folder;
};

// Reads the hand-off file and deletes it; a missing line reads as empty. Only the user may have
// written it: it must be a file of the user's own, not a link, in a folder of the user's that
// nobody else may write, or anyone else could make the helper install and run a program of
// theirs. Nothing, and the file left alone, when it cannot be read or is not such a file.
std::optional<ReceivedHandOff> TakeHandOff(const QString& path);

// Whether the package lies directly in the hand-off's private folder, the only place the
// update library puts it.
bool IsInFolder(const QString& path, const PrivateFolder& folder);

}  // namespace vantrel
