#pragma once

#include <QString>

namespace vantrel {

// What the open and save dialogs of the word-list and crossword files show. Filters are
// "description|pattern|..." pairs; the default extension has no dot and is empty for opening.
struct FileDialogText {
  const char* Filter;
  const char* Title;
  const char* DefaultExtension;
};

inline constexpr FileDialogText OpenCrosswordDialog{
    "Crossword puzzles (*.vcw;*.ipuz;*.puz)|*.vcw;*.ipuz;*.puz|All files (*.*)|*.*",
    "Open crossword...", ""};
inline constexpr FileDialogText OpenWordListDialog{
    "Word lists (*.vwl)|*.vwl;*.vcw;*.txt|All files (*.*)|*.*", "Open word list...", ""};
inline constexpr FileDialogText SaveWordListDialog{"Word lists (*.vwl)|*.vwl|All files (*.*)|*.*",
                                                   "Save word list...", "vwl"};
inline constexpr FileDialogText SaveCrosswordDialog{
    "Crossword files (*.vcw)|*.vcw|All files (*.*)|*.*", "Save crossword...", "vcw"};

// The name a word list is saved under: a chosen name ending in ".vcw" (any case) ends in ".vwl"
// instead, so that a word list never overwrites a crossword under the crossword's extension.
QString WordListSaveName(const QString& chosenName);

// The name a crossword is saved under: ".vwl" (any case) becomes ".vcw", the other way round.
QString CrosswordSaveName(const QString& chosenName);

}  // namespace vantrel
