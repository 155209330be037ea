#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

// Only the user may have written the hand-off file: its folder must belong to the user and
// nobody else may write into it. Anyone else could otherwise make the helper install and run a
// program of theirs.
bool IsPrivateFolder(const QString& folder);

// Reads the hand-off file and deletes it; a missing line reads as empty. Nothing, and the file
// left alone, when it cannot be read or does not lie in a private folder.
std::optional<HandOff> TakeHandOff(const QString& path);

}  // namespace vantrel
