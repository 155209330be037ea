/*
 * Carries out the wizard's commands other than Next. These are Back, Start Over, the close check,
 * the retry and resize buttons, the unused-word report and opening a file named on the command
 * line. Each one changes the PuzzleSession reached through form_ and then displays a step with
 * ShowStepAt or ShowStep. The retry commands re-enter the generation step, so the puzzle is
 * rebuilt from whatever words, size and primary word the session holds. The private helpers for
 * forgetting the list, logging and refusing live here too.
 */
#include "engine/Crossword.h"
#include "platform/Prompter.h"
#include "shell/InputFile.h"
#include "shell/LayoutReport.h"
#include "shell/Settings.h"
#include "shell/gui/CommandLine.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/WelcomePage.h"
#include "shell/gui/pages/WordListSourcePage.h"
#include "shell/help/HelpWindows.h"

namespace vantrel {

namespace {

// Hints on getting more of the words into a puzzle.
constexpr int kMoreWordsHelpTopic = 208;

// A file named on the command line that is not there gets a message that says so, rather than
// the reader's, which would call it damaged.
bool IsThereToOpen(const QString& path, Prompter& prompter) {
  // An empty text means nothing stands in the way of opening the path.
  const QString unopenable = UnopenableInputText(path);
  if (unopenable.isEmpty()) return true;
  prompter.Tell(unopenable, PromptIcon::Warning);
  return false;
}

}  // namespace

void Wizard::GoBack() {
  // There is no page before the first one.
  if (CurrentStep == kFirstStep) return;
  // Only the word list page with unsaved changes asks first. Cancel is the default, and any answer
  // other than OK keeps the user on the page.
  if (CurrentStep == WizardStep::WordList && form_.Session().Puzzle.Words.WordListChanged &&
      form_.Services().Prompts.Ask(
          QStringLiteral("If you return to the previous page, your word list will be lost.  Are "
                         "you sure you want to do this?  Click Cancel if you want to return to "
                         "editing your word list."),
          PromptIcon::Warning, PromptButtons::OkCancel, PromptAnswer::Cancel) != PromptAnswer::Ok) {
    return;
  }
  // With the optional steps off, Next from the word list skips the primary word page, so Back from
  // the name page skips it as well.
  if (CurrentStep == WizardStep::Name && !form_.Services().Options.ShowOptionalSteps) {
    ShowStepAt(WizardStep::WordList);
  } else if (CurrentStep == WizardStep::Preview) {
    // Past the summary and the generation page: going back never makes a new puzzle.
    ShowStepAt(WizardStep::Size);
  } else {
    // Otherwise Back moves one step in enum order: Size (5) goes to Name (4), and Final (9) goes
    // to Preview (8).
    ShowStepAt(StepBefore(CurrentStep));
  }
}

void Wizard::StartOver() {
  const PromptAnswer answer = form_.Services().Prompts.Ask(
      QStringLiteral("This will take you back to the first page, where you can create a totally "
                     "new crossword puzzle.  If you have not saved this puzzle, it will be "
                     "lost.\r\n\r\nClick OK to start over, or Cancel to return to this puzzle."),
      PromptIcon::Warning, PromptButtons::OkCancel, PromptAnswer::Cancel);
  // Declining leaves the puzzle and the page untouched.
  if (answer != PromptAnswer::Ok) return;
  Crossword& puzzle = form_.Session().Puzzle;
  // The author and the copyright note stay for the next puzzle, and so does whether the words
  // were changed: the first pages decide afresh about the list.
  Crossword fresh;
  fresh.AuthorName = puzzle.AuthorName;
  fresh.CopyrightText = puzzle.CopyrightText;
  fresh.Words.WordListChanged = puzzle.Words.WordListChanged;
  // Everything else goes with the move: words, title, grid size and signature.
  puzzle = std::move(fresh);
  // 0 is no word's index because entries count from 1, so this clears the primary word choice.
  form_.Session().PrimaryWord = 0;
  form_.Pages().Preview->ShowLoadedPuzzleFrame(false);
  // Setting WordListSource and then going Back lands on the step before it, the welcome page.
  // Because CurrentStep is not WordList, the lost-list question is not asked a second time.
  CurrentStep = WizardStep::WordListSource;
  GoBack();
}

bool Wizard::ConfirmDiscardWordList() {
  // Nothing can be lost except on the word list page with changes, so closing goes ahead there
  // without a question.
  if (CurrentStep != WizardStep::WordList || !form_.Session().Puzzle.Words.WordListChanged)
    return true;
  // Only an explicit Cancel keeps the window open; OK or any other answer counts as permission to
  // discard.
  return form_.Services().Prompts.Ask(
             QStringLiteral("You have not saved your word list.  If you close VantrelCrossword "
                            "at this time, it will be lost.  Click Cancel if you do not wish to "
                            "close VantrelCrossword at this time, or click OK to discard your "
                            "word list."),
             PromptIcon::Question, PromptButtons::OkCancel,
             PromptAnswer::Cancel) != PromptAnswer::Cancel;
}

// Showing the generation step runs generation inside ShowStep with the session's current words,
// grid size and PrimaryWord.
void Wizard::MakeAnotherPuzzle() { ShowStepAt(WizardStep::Generation); }

void Wizard::RearrangeLoadedPuzzle() {
  // The loaded-puzzle frame is hidden first, so the new layout is not presented as the file's.
  form_.Pages().Preview->ShowLoadedPuzzleFrame(false);
  MakeAnotherPuzzle();
}

void Wizard::JumpToWordList() { ShowStepAt(WizardStep::WordList); }

void Wizard::RegenerateAt(int side) {
  Crossword& puzzle = form_.Session().Puzzle;
  // No range check happens here. A grid too small for the words comes back as GridTooSmall and
  // leads to the size page.
  puzzle.GridWidth = side;
  puzzle.GridHeight = side;
  MakeAnotherPuzzle();
}

void Wizard::ReportUnusedWords() {
  const QString lineBreak = QStringLiteral("\r\n");
  const QString report = UnusedWordsText(form_.Session().Puzzle, lineBreak);
  // An empty report means there is nothing to tell, so no question is asked.
  if (report.isEmpty()) return;
  const PromptAnswer answer = form_.Services().Prompts.Ask(
      report + lineBreak + lineBreak +
          QStringLiteral("Would you like some hints on ways to improve this?"),
      PromptIcon::Information, PromptButtons::YesNo, PromptAnswer::Yes);
  if (answer == PromptAnswer::Yes) {
    // Only a Yes opens help; the report itself has already been seen either way.
    form_.Services().Help.OpenHelpTopic(kMoreWordsHelpTopic, QStringLiteral("Mini"));
  }
}

void Wizard::OpenFromCommandLine(const CommandLine& commandLine) {
  PuzzleSession& session = form_.Session();
  switch (commandLine.Kind) {
    case CommandLine::FileKind::Crossword:
      // The welcome page's choice is set first so that it matches the file being opened.
      form_.Pages().Welcome->ChooseOpenCrossword(true);
      // The name is recorded before the existence check, so it stays set even when the file is
      // missing.
      session.CrosswordFileName = commandLine.FilePath;
      if (IsThereToOpen(commandLine.FilePath, form_.Services().Prompts)) {
        // On success CurrentStep becomes Preview. For a file read as a word list, CurrentStep has
        // become WordList. Otherwise it is left as it was.
        OpenCrosswordFile(commandLine.FilePath);
      }
      break;
    case CommandLine::FileKind::WordList:
      form_.Pages().Welcome->ChooseOpenCrossword(false);
      form_.Pages().ListSource->ChooseOpenWordList();
      session.CrosswordFileName.clear();
      // The word list page is chosen only when the file exists and reading it gave words.
      if (IsThereToOpen(commandLine.FilePath, form_.Services().Prompts) &&
          OpenWordListFile(commandLine.FilePath)) {
        CurrentStep = WizardStep::WordList;
      }
      break;
    case CommandLine::FileKind::None:
      break;
  }
  // Runs in every case, so a missing or failed file shows whatever CurrentStep holds, which is the
  // first page at start-up.
  ShowStep();
}

void Wizard::ForgetWordList() {
  PuzzleSession& session = form_.Session();
  // Clearing the changed flag means no prompt will warn about a list that is already gone.
  session.Puzzle.Words.Clear();
  session.Puzzle.Words.WordListChanged = false;
  // Resetting the primary word keeps it from naming an entry of the list that was just cleared.
  session.PrimaryWord = 0;
}

// The heading flag is passed through unchanged to the form's debug log.
void Wizard::Log(const QString& message, bool heading) { form_.DebugWriteLog(message, heading); }

void Wizard::Refuse(const QString& message) {
  // Every refusal is shown as information, not as a warning.
  form_.Services().Prompts.Tell(message, PromptIcon::Information);
}

}  // namespace vantrel
