#pragma once

#include <QString>
#include <optional>

#include "shell/gui/WizardStep.h"

namespace vantrel {

class MainForm;
struct CommandLine;

// The wizard that leads through the main window's pages: which page is current, the entry work
// of each page, the checks before moving on and the ways back.
class Wizard {
 public:
  explicit Wizard(MainForm& form);

  WizardStep CurrentStep = kFirstStep;

  // Shows page CurrentStep and does its entry work; the generation step makes the puzzle and
  // goes on to the preview.
  void ShowStep();
  // Checks the current page and, when it passes, moves on.
  void GoNext();
  void GoBack();
  // Asks, then forgets the puzzle and its words and goes back to the first page.
  void StartOver();
  // False when the user would rather keep an unsaved, changed word list than close the window.
  bool ConfirmDiscardWordList();

  // RetryButton: a new layout of the same words, size and primary word.
  void MakeAnotherPuzzle();
  // RetryButton2: the same for a puzzle that was opened from a file.
  void RearrangeLoadedPuzzle();
  // JumpToWordListLink.
  void JumpToWordList();
  // Makes a new puzzle of the same words in a side x side grid.
  void RegenerateAt(int side);

  // UnusedWordsLabel: which words the layout left out, with an offer of hints.
  void ReportUnusedWords();

  // Opens the file the program was started with and shows its page: the puzzle of a crossword
  // file, the words of a word list, or the first page.
  void OpenFromCommandLine(const CommandLine& commandLine);

 private:
  // Where Next leads from a page: none keeps the page.
  using NextStep = std::optional<WizardStep>;

  void EnterStep();
  void EnterSizeStep();
  void GenerateAndGoOn();

  NextStep NextFromCurrentStep();
  NextStep NextFromWelcome();
  NextStep NextFromWordListSource();
  NextStep NextFromWordList();
  NextStep NextFromPrimaryWord();
  NextStep NextFromName();
  NextStep NextFromSize();
  void Advance(WizardStep step);
  void ShowStepAt(WizardStep step);

  // Opens a crossword file; true when the puzzle was loaded and the preview is the page to show.
  // A word list opened this way shows the word list page at once.
  bool OpenCrosswordFile(const QString& path);
  // Reads a word list in place of the current one; true when it gave words.
  bool OpenWordListFile(const QString& path);

  // The puzzle and its word list are gone: nothing may still point into them.
  void ForgetWordList();
  void Log(const QString& message, bool heading = false);
  void Refuse(const QString& message);

  MainForm& form_;
};

}  // namespace vantrel
