/*
 * Writes the word list as a banner followed by one "word:  clue" line per entry, saved in the
 * given code page; the changed flag clears only after the save succeeds.
 */
#include "engine/WordList.h"
#include "files/FileText.h"
#include "files/WordListFile.h"

namespace vantrel {

CommandResult WriteWordListFile(const QString& path, WordList& words, int codePage) {
  // An empty path cancels without writing anything or touching the changed flag.
  if (path.isEmpty()) return CommandResult::Cancelled();
  QStringList lines = FileBanner(QStringLiteral("; VantrelCrossword word list"));
  // Entries are numbered from 1 through WordCount inclusive.
  for (int i = 1; i <= words.WordCount(); ++i) {
    const WordEntry& entry = words.Entry(i);
    lines.append(entry.Word + QStringLiteral(":  ") + entry.Clue);
  }
  if (const SaveResult saved = SaveTextLines(path, lines, codePage); !saved) {
    return CommandResult::Failed(saved.FailureMessage(
        QStringLiteral("There was a problem saving the word list.  You may not have enough free "
                       "disk space, or you may not be allowed to save to that location.")));
  }
  words.WordListChanged = false;
  return CommandResult::Done();
}

}  // namespace vantrel
