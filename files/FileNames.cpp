/*
 * Gives a chosen save name the extension of the kind of file being saved, swapping only ".vcw" and
 * ".vwl" in any case and leaving any other name unchanged.
 */
#include "files/FileNames.h"

namespace vantrel {

namespace {

QString ReplaceExtension(const QString& name, QLatin1StringView from, QLatin1StringView to) {
  if (!name.endsWith(from, Qt::CaseInsensitive)) return name;
  // For example "Puzzle.VCW" loses its four extension characters and becomes "Puzzle.vwl".
  return name.chopped(from.size()) + to;
}

}  // namespace

QString WordListSaveName(const QString& chosenName) {
  return ReplaceExtension(chosenName, QLatin1StringView(".vcw"), QLatin1StringView(".vwl"));
}

QString CrosswordSaveName(const QString& chosenName) {
  return ReplaceExtension(chosenName, QLatin1StringView(".vwl"), QLatin1StringView(".vcw"));
}

}  // namespace vantrel
