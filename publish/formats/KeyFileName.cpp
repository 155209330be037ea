/*
 * Derives the puzzle path and the key path by removing every " (key)" and then adding one before
 * the last extension.
 */
#include "publish/formats/KeyFileName.h"

namespace vantrel {

KeyFilePaths MakeKeyFilePaths(const QString& chosenPath, const QString& keyExtension) {
  const QString keyMark = QStringLiteral(" (key)");
  QString puzzle = chosenPath;
  // For example, "Quiz (key).htm" with "htm" gives "Quiz.htm" and "Quiz (key).htm".
  puzzle.remove(keyMark);
  const qsizetype lastDot = puzzle.lastIndexOf(u'.');
  const QString key =
      lastDot < 0 ? puzzle + keyMark : puzzle.left(lastDot) + keyMark + u'.' + keyExtension;
  return {puzzle, key};
}

}  // namespace vantrel
