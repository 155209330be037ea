
/*
 * Carries out Next and the file openings it can lead to. GoNext lets the current page check
 * itself, and NextFromCurrentStep then hands off to the handler for that step. A handler copies
 * the page's input into the PuzzleSession and returns the step to show, or returns nothing to stay
 * put. Advance displays the step that was returned. Handlers that display a page themselves, such
 * as opening a crossword, return nothing so that no second step is shown. OpenCrosswordFile and
 * OpenWordListFile are shared with the command-line path.
 */
#include "engine/Crossword.h"
#include "files/CrosswordFile.h"
#include "files/FileNames.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "shell/Settings.h"
#include "shell/SharedCharacter.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/PuzzleFileCommands.h"
#include "shell/gui/SizeEntry.h"
#include "shell/gui/Wizard.h"
#include "shell/gui/pages/NamePage.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/PrimaryWordPage.h"
#include "shell/gui/pages/SizePage.h"
#include "shell/gui/pages/WelcomePage.h"
#include "shell/gui/pages/WordListSourcePage.h"

namespace vantrel {

namespace {

QString AskOpenPath(FileDialogs& dialogs, const FileDialogText& text) {
  // An empty result means the dialog gave no path, and callers treat that as staying on the page.
  return dialogs.ShowOpenDialog(QString::fromLatin1(text.Filter), QString::fromLatin1(text.Title));
}

}  // namespace

void Wizard::GoNext() {
  // The last page has nowhere to go.
  if (CurrentStep >= kLastStep) return;
  Log(QStringLiteral("Checking to see if we can move to the next step"), true);
  // Steps with no page skip this check. A page's refusal text is shown and stops Next before any
  // handler runs.
  if (const WizardPage* page = form_.Pages().Of(CurrentStep)) {
    if (const std::optional<QString> refusal = page->Validate()) {
      Refuse(*refusal);
      return;
    }
  }
  // An empty result keeps the current page, so Advance runs only when a handler named a step.
  if (const NextStep next = NextFromCurrentStep()) Advance(*next);
}

Wizard::NextStep Wizard::NextFromCurrentStep() {
  switch (CurrentStep) {
    case WizardStep::Welcome:
      return NextFromWelcome();
    case WizardStep::WordListSource:
      return NextFromWordListSource();
    case WizardStep::WordList:
      return NextFromWordList();
    case WizardStep::PrimaryWord:
      return NextFromPrimaryWord();
    case WizardStep::Name:
      return NextFromName();
    case WizardStep::Size:
      return NextFromSize();
    case WizardStep::Summary:
    case WizardStep::Generation:
    case WizardStep::Preview:
    case WizardStep::Final:
      break;
  }
  // The remaining steps just move one on: Summary (6) goes to Generation (7), and Generation goes
  // to Preview (8). Final never gets here because of GoNext's first test.
  return StepAfter(CurrentStep);
}

void Wizard::Advance(WizardStep step) {
  Log(QStringLiteral("It's okay to move to step %1").arg(StepNumber(step)));
  Log(QStringLiteral("Preparing to display the next step..."));
  ShowStepAt(step);
}

Wizard::NextStep Wizard::NextFromWelcome() {
  PuzzleSession& session = form_.Session();
  const WizardPages& pages = form_.Pages();
  if (pages.Welcome->OpensCrossword()) {
    Log(QStringLiteral("Showed the Open dialog box"));
    // The chosen path is stored even when it is empty, which clears any earlier file name.
    session.CrosswordFileName = AskOpenPath(form_.Services().Dialogs, OpenCrosswordDialog);
    if (!session.CrosswordFileName.isEmpty()) {
      Log(QStringLiteral("Opened the puzzle file"));
      if (OpenCrosswordFile(session.CrosswordFileName)) {
        Log(QStringLiteral("...the puzzle file was valid"));
        // OpenCrosswordFile has set CurrentStep to Preview, so the preview is shown here directly.
        ShowStep();
      }
    }
    // Opening a crossword never goes through Advance, whether it worked or not.
    return std::nullopt;
  }
  // A new puzzle starts without the file name, title or signature of a puzzle that was opened
  // before.
  session.CrosswordFileName.clear();
  session.Puzzle.CrosswordTitle.clear();
  session.Puzzle.PuzzleSignature.clear();
  pages.Preview->ShowLoadedPuzzleFrame(false);
  return WizardStep::WordListSource;
}

Wizard::NextStep Wizard::NextFromWordListSource() {
  PuzzleSession& session = form_.Session();
  // The list is forgotten every time Next leaves this page, including when the open dialog is then
  // cancelled or the file fails.
  ForgetWordList();
  session.WordListFileName.clear();
  // Choosing to create a list goes to an empty word list page.
  if (!form_.Pages().ListSource->OpensWordList()) return WizardStep::WordList;
  Log(QStringLiteral("Showed the Open dialog box"));
  const QString path = AskOpenPath(form_.Services().Dialogs, OpenWordListDialog);
  if (path.isEmpty()) return std::nullopt;
  session.WordListFileName = path;
  if (OpenWordListFile(path)) {
    Log(QStringLiteral("Opened the word list file"));
    return WizardStep::WordList;
  }
  // A file that gave no words leaves no file name behind, and the page stays.
  session.WordListFileName.clear();
  return std::nullopt;
}

Wizard::NextStep Wizard::NextFromWordList() {
  PuzzleSession& session = form_.Session();
  const MainFormServices& services = form_.Services();
  WordList& words = session.Puzzle.Words;
  // One word cannot cross anything, so lists of zero or one word are refused.
  if (words.WordCount() < 2) {
    Refuse(QStringLiteral(
        "You must have at least two words in the word list before you can continue."));
    return std::nullopt;
  }
  Log(QStringLiteral("Checked to see if the words could create a crossword puzzle"));
  // The check uses the letter pairs from the options and the list's code page, so it matches how
  // words are compared when the puzzle is built.
  if (!WordsShareCharacter(words, services.Options.Pairs, session.ListCodePage())) {
    Refuse(QStringLiteral(
        "None of the words in this list share any letters, and thus there would be no way to "
        "intersect any of them.  Add more words to the list that use some of the same letters as "
        "the words that are already in the list."));
    return std::nullopt;
  }
  Log(QStringLiteral("...they can"));
  // The question is asked only for changed lists. Its wording depends on whether the list came
  // from a file.
  if (words.WordListChanged) {
    const QString question =
        session.WordListFileName.isEmpty()
            ? QStringLiteral(
                  "Do you want to save this word list for future use before "
                  "continuing?")
            : QStringLiteral(
                  "You have made changes to this word list.  Do you want to save it "
                  "before continuing?");
    if (services.Prompts.Ask(question, PromptIcon::Question, PromptButtons::YesNo,
                             PromptAnswer::Yes) == PromptAnswer::Yes) {
      Log(QStringLiteral("Showed the Save As dialog box"));
      const QString path = form_.Files().AskWordListPath();
      // Cancelling the Save As dialog keeps the word list page. Answering No goes on without
      // saving.
      if (path.isEmpty()) return std::nullopt;
      Log(QStringLiteral("Saved the word list"));
      form_.Files().WriteWordList(path);
    }
  }
  if (!services.Options.ShowOptionalSteps) {
    Log(QStringLiteral("Skipped the Primary Word step"));
    // Word indices may have moved while the list was edited; an old choice must not name
    // another word now.
    session.PrimaryWord = 0;
    return WizardStep::Name;
  }
  return WizardStep::PrimaryWord;
}

Wizard::NextStep Wizard::NextFromPrimaryWord() {
  // The choice is read only when leaving by Next; going Back does not store it.
  form_.Session().PrimaryWord = form_.Pages().PrimaryChoice->ChosenWord();
  return WizardStep::Name;
}

Wizard::NextStep Wizard::NextFromName() {
  Crossword& puzzle = form_.Session().Puzzle;
  Log(QStringLiteral("Retrieved the name, author, and copyright information"));
  // The typed names overwrite the puzzle's fields, including an empty title.
  const NamePage::Names names = form_.Pages().Naming->TypedNames();
  puzzle.CrosswordTitle = names.Title;
  puzzle.AuthorName = names.Author;
  puzzle.CopyrightText = names.Copyright;
  Log(QStringLiteral("...successfully"));
  return WizardStep::Size;
}

Wizard::NextStep Wizard::NextFromSize() {
  PuzzleSession& session = form_.Session();
  Crossword& puzzle = session.Puzzle;
  const SizePage& page = *form_.Pages().Sizing;
  Log(QStringLiteral("Tested the puzzle size entered"));
  const std::optional<double> width = WholeSizeFromText(page.WidthText());
  const std::optional<double> height = WholeSizeFromText(page.HeightText());
  // A box that does not read as a whole number refuses both sizes, and neither is stored.
  if (!width || !height) {
    Refuse(QStringLiteral("Please enter only numbers in the width and height boxes."));
    return std::nullopt;
  }
  // Kept even when refused, so that the page shows what was typed when it comes back.
  puzzle.GridWidth = StoredSize(*width);
  puzzle.GridHeight = StoredSize(*height);
  // Checked on the parsed values rather than the stored ones.
  if (ExceedsMaximumSize(*width) || ExceedsMaximumSize(*height)) {
    Refuse(
        QStringLiteral("This crossword is too big.  The maximum size of crossword that "
                       "VantrelCrossword allows is 120 by 120."));
    return std::nullopt;
  }
  // MinimumSize was set when the size page was entered, from the longest word.
  if (*width < session.MinimumSize || *height < session.MinimumSize) {
    Refuse(QStringLiteral("The dimensions you have entered are too small.  ") +
           page.MinimumSizeText());
    return std::nullopt;
  }
  Log(QStringLiteral("...they were okay"));
  // An unchanged puzzle is shown again rather than made anew; the summary is shown only before
  // the first puzzle.
  int skipped = 0;
  if (puzzle.PuzzleSignature == MakePuzzleSignature(puzzle)) ++skipped;
  if (!form_.Services().Options.ShowOptionalSteps || puzzle.NumberCount() > 0) ++skipped;
  return StepAfter(WizardStep::Summary, skipped);
}

bool Wizard::OpenCrosswordFile(const QString& path) {
  PuzzleSession& session = form_.Session();
  const CrosswordRead read = form_.Files().ReadCrossword(path);
  // A file read as a word list goes to the word list page at once, with a notice. It returns false
  // so that callers do not show the preview.
  if (read.OpenedAsWordList) {
    session.PrimaryWord = 0;
    session.CrosswordFileName.clear();
    ShowStepAt(WizardStep::WordList);
    const CommandMessage notice = OpenedAsWordListNotice();
    form_.Services().Prompts.Tell(notice.Text, notice.Icon);
    return false;
  }
  // A failed read returns false and leaves CurrentStep and the session fields here as they were.
  if (!read.Result.Succeeded()) return false;
  session.PrimaryWord = 0;
  // The form's font follows the code page of the puzzle that was loaded.
  form_.UpdateFont(session.Puzzle.PuzzleCodePage);
  form_.Pages().Preview->ShowLoadedPuzzleFrame(true);
  // Only CurrentStep is set; the caller shows the step.
  CurrentStep = WizardStep::Preview;
  return true;
}

bool Wizard::OpenWordListFile(const QString& path) {
  // The old primary word is dropped before reading, because the new list's indices refer to other
  // words.
  form_.Session().PrimaryWord = 0;
  return form_.Files().ReadWordList(path, false);
}

}  // namespace vantrel
