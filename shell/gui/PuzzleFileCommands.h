#pragma once

#include <QString>

namespace vantrel {

struct PuzzleSession;
struct Settings;
class Prompter;
class FileDialogs;

// Saving the puzzle and its word list, and merging another word list into the current one.
class PuzzleFileCommands {
 public:
  PuzzleFileCommands(PuzzleSession& session, const Settings& settings, Prompter& prompter,
                     FileDialogs& dialogs);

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
};

}  // namespace vantrel
