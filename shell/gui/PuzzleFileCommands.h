#pragma once

#include <QString>

#include "files/CrosswordFile.h"

class QWidget;

namespace vantrel {

struct PuzzleSession;
struct Settings;
class Prompter;
class FileDialogs;

// Opening and saving the puzzle and its word list, and merging another word list into the
// current one. What the files held is shown over the window.
class PuzzleFileCommands {
 public:
  PuzzleFileCommands(PuzzleSession& session, const Settings& settings, Prompter& prompter,
                     FileDialogs& dialogs, QWidget& window);

  // Reads a crossword file into the puzzle and shows what reading it told, except the notice
  // that a word list was taken for a new puzzle, which belongs over the word list page.
  CrosswordRead ReadCrossword(const QString& path);

  // Reads a word list into the puzzle's list (replacing it unless append), with a progress bar
  // while a long one loads, and shows what reading it told. True when the list was read.
  bool ReadWordList(const QString& path, bool append);

  // SaveCrosswordButton: asks for a name and saves the puzzle there.
  void SaveCrossword();

  // SaveWordListButton and the Tools menu's "Save word list": asks for a name and saves.
  void SaveWordList();
  // The name a word list is to be saved under, empty when the user cancelled. A name ending in
  // ".vcw" is turned into ".vwl": a word list never takes a crossword's place.
  QString AskWordListPath();
  // Saves the word list under path, which becomes the list's file.
  void WriteWordList(const QString& path);

  // The Tools menu's "Open word list": adds the words of a chosen list to the current ones.
  // True when the list was read; the list then has a file of its own only when it had none.
  bool MergeWordList();

 private:
  PuzzleSession& session_;
  const Settings& settings_;
  Prompter& prompter_;
  FileDialogs& dialogs_;
  QWidget& window_;
};

}  // namespace vantrel
