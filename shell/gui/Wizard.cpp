/*
 * Drives the wizard from one page to the next. ShowStep hides every page and sets the Back, Next
 * and Start Over buttons from CurrentStep's place in the step order. It then sets the caption and
 * lets EnterStep fill the page from the shared PuzzleSession before the page is shown and entered.
 * On the generation step, ShowStep also builds the puzzle through GenerateAndGoOn, which then
 * moves on or sends the user back to the page whose input caused the failure. ShowStepAt is the
 * only way here to change CurrentStep and display it in one call.
 */
#include "shell/gui/Wizard.h"

#include "controls/NavBar.h"
#include "engine/GenerationDriver.h"
#include "engine/PuzzleSize.h"
#include "shell/LayoutReport.h"
#include "shell/Settings.h"
#include "shell/gui/DefaultPrinter.h"
#include "shell/gui/GenerationProgress.h"
#include "shell/gui/MainForm.h"
#include "shell/gui/PuzzleSummary.h"
#include "shell/gui/WordListEditor.h"
#include "shell/gui/pages/FinalPage.h"
#include "shell/gui/pages/NamePage.h"
#include "shell/gui/pages/PreviewPage.h"
#include "shell/gui/pages/PrimaryWordPage.h"
#include "shell/gui/pages/SizePage.h"
#include "shell/gui/pages/SummaryPage.h"
#include "shell/gui/pages/WordListSourcePage.h"

namespace vantrel {

namespace {

// The caption of each page; the preview page is captioned with the puzzle's name.
QString StepCaption(WizardStep step) {
  // Preview gets an empty caption here because EnterStep replaces it with the puzzle's title, and
  // it runs after ShowCaption.
  switch (step) {
    case WizardStep::Welcome:
      return QStringLiteral("Welcome to the VantrelCrossword puzzle creation wizard!");
    case WizardStep::WordListSource:
      return QStringLiteral("Step 1 \u2014 Create or select a word list");
    case WizardStep::WordList:
      return QStringLiteral("Step 2 \u2014 Create or modify a word list");
    case WizardStep::PrimaryWord:
      return QStringLiteral("Step 3 \u2014 Choose a primary word");
    case WizardStep::Name:
      return QStringLiteral("Step 4 \u2014 Name this crossword");
    case WizardStep::Size:
      return QStringLiteral("Step 5 \u2014 Define crossword size");
    case WizardStep::Summary:
      return QStringLiteral("Step 6 \u2014 Ready to begin");
    case WizardStep::Generation:
      return QStringLiteral("Generating crossword...");
    case WizardStep::Final:
      return QStringLiteral("Save or print this crossword");
    case WizardStep::Preview:
      break;
  }
  return {};
}

}  // namespace

Wizard::Wizard(MainForm& form) : form_(form) {}

void Wizard::ShowStep() {
  const WizardPages& pages = form_.Pages();
  // Hiding every page first leaves at most one visible, because the loop below shows only the page
  // of CurrentStep.
  for (WizardPage* page : pages.All()) page->hide();
  Log(QStringLiteral("Displaying step %1").arg(StepNumber(CurrentStep)), true);
  NavBar& nav = *form_.Nav;
  // Back is hidden on the first page and while generating; Next is hidden while generating and on
  // the last page. Start Over relies on the enum order, so it shows on Preview (8) and Final (9)
  // only.
  nav.SetShowBack(CurrentStep != kFirstStep && CurrentStep != WizardStep::Generation);
  nav.SetShowNext(CurrentStep != WizardStep::Generation && CurrentStep != kLastStep);
  nav.SetShowStartOver(CurrentStep >= WizardStep::Preview);
  // The order matters: EnterStep may set its own caption over this one, as the preview step does.
  form_.ShowCaption(StepCaption(CurrentStep));
  // Entry work fills the page's controls before the page is shown and its own Enter runs.
  EnterStep();
  WizardPage* page = pages.Of(CurrentStep);
  // The generation step may have no page, so a null result simply shows nothing.
  if (page != nullptr) {
    page->show();
    page->Enter();
  }
  // Generation runs inside this call, and GenerateAndGoOn may itself show another step. In that
  // case the log line below reports the step that was reached, not the generation step.
  if (CurrentStep == WizardStep::Generation) {
    GenerateAndGoOn();
    // When the window is closing during generation, nothing more is done, not even the completion
    // log.
    if (form_.Session().Flags.ClosingDown) return;
  }
  Log(QStringLiteral("<b>Displaying step %1 completed successfully.</b>")
          .arg(StepNumber(CurrentStep)));
}

void Wizard::ShowStepAt(WizardStep step) {
  CurrentStep = step;
  ShowStep();
}

void Wizard::EnterStep() {
  const WizardPages& pages = form_.Pages();
  const Crossword& puzzle = form_.Session().Puzzle;
  switch (CurrentStep) {
    case WizardStep::Welcome:
      Log(QStringLiteral("Adjusted main window for your current language"));
      // Runs on every visit to the welcome page.
      form_.UpdateFont(-1);
      break;
    case WizardStep::WordList:
      // Starting a new list also drops the title typed for the last puzzle, so the name page comes
      // up without it.
      if (pages.ListSource->StartsNewWordList()) pages.Naming->ClearTitle();
      Log(QStringLiteral("Cleared and filled word list"));
      // Rebuilds the list box from the session's words and empties the word and clue boxes.
      form_.Editor().FillWordList();
      break;
    case WizardStep::PrimaryWord:
      Log(QStringLiteral("Filled word list"));
      pages.PrimaryChoice->ShowWords(puzzle.Words);
      break;
    case WizardStep::Name:
      pages.Naming->ShowNames({puzzle.CrosswordTitle, puzzle.AuthorName, puzzle.CopyrightText});
      break;
    case WizardStep::Size:
      EnterSizeStep();
      break;
    case WizardStep::Summary:
      Log(QStringLiteral("Displayed a summary"));
      // PrimaryWord is a 1-based index into the words, and 0 means none was chosen.
      pages.Summary->ShowSummary(PuzzleSummaryText(puzzle, form_.Session().PrimaryWord));
      break;
    case WizardStep::Preview:
      // An untitled puzzle gets a fixed caption rather than an empty one.
      form_.ShowCaption(puzzle.CrosswordTitle.isEmpty() ? QStringLiteral("Finished crossword")
                                                        : puzzle.CrosswordTitle);
      Log(QStringLiteral("Prepared the crossword preview"));
      pages.Preview->ShowPuzzle(puzzle);
      break;
    case WizardStep::Final:
      Log(QStringLiteral("Got the name of the currently active printer"));
      pages.Final->ShowPrintingInfo(PrintingInfoText(DefaultPrinterName()));
      break;
    case WizardStep::WordListSource:
    case WizardStep::Generation:
      break;
  }
}

void Wizard::EnterSizeStep() {
  PuzzleSession& session = form_.Session();
  const Crossword& puzzle = session.Puzzle;
  Log(QStringLiteral("Calculated which word was longest"));
  // The minimum is stored in the session because NextFromSize checks the typed width and height
  // against it.
  session.MinimumSize = MinimumSize(puzzle.Words);
  Log(QStringLiteral("Suggested a good puzzle size"));
  // A size counts as chosen only when both sides are nonzero. For example, a width of 15 with a
  // height of 0 shows the suggested size in both boxes.
  const bool sizeChosen = puzzle.GridWidth != 0 && puzzle.GridHeight != 0;
  const int suggested = SuggestedPuzzleSize(puzzle.Words);
  form_.Pages().Sizing->ShowSizes(session.MinimumSize, sizeChosen ? puzzle.GridWidth : suggested,
                                  sizeChosen ? puzzle.GridHeight : suggested);
}

void Wizard::GenerateAndGoOn() {
  PuzzleSession& session = form_.Session();
  const MainFormServices& services = form_.Services();
  NavBar& nav = *form_.Nav;
  // Repainting now draws the generation page before the generating call below takes control.
  form_.repaint();
  // About and Options stay hidden for the length of generation and come back only if the window is
  // not closing.
  nav.SetShowAbout(false);
  nav.SetShowOptions(false);
  Log(QStringLiteral("Beginning to create the puzzle..."));
  GenerationContext context{services.Options.Pairs,
                            {session.CodePages.ActiveCodePage, services.Options.RightToLeftSetting},
                            services.GenerationSettings,
                            form_.Progress(),
                            session.Flags,
                            services.Random};
  // The call blocks until it finishes, fails or is abandoned. The session's Flags go into the
  // context, which is how ClosingDown is seen afterwards.
  const GenerationOutcome outcome = GenerateCrossword(session.Puzzle, session.PrimaryWord, context);
  Log(QStringLiteral("...the puzzle was completed."));
  // Leaves the navigation bar as generation left it, because the window is going away.
  if (session.Flags.ClosingDown) return;
  nav.SetShowAbout(true);
  nav.SetShowOptions(true);
  switch (outcome) {
    case GenerationOutcome::Finished:
      // GoNext from the generation step leads to Preview through StepAfter.
      GoNext();
      break;
    case GenerationOutcome::NoWordPlaced:
      // Only a primary word that shares no letter with the others leaves nothing to show.
      ShowStepAt(WizardStep::PrimaryWord);
      // The page is shown before the message, so the user reads it on the page where the choice is
      // made.
      Refuse(PrimaryWordCannotCrossText());
      break;
    case GenerationOutcome::GridTooSmall:
      // The size page's entry work runs again, so it shows the stored width and height with the
      // recomputed minimum.
      ShowStepAt(WizardStep::Size);
      Refuse(QStringLiteral("The dimensions you have entered are too small.  ") +
             form_.Pages().Sizing->MinimumSizeText());
      break;
    case GenerationOutcome::Abandoned:
      // No page change is made here.
      break;
  }
}

}  // namespace vantrel
