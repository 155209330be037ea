#include "shell/gui/Wizard.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "controls/NavBar.h"
#include "controls/VantrelLink.h"
#include "engine/GenerationDriver.h"
#include "engine/PuzzleSize.h"
#include "publish/preview/PreviewView.h"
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
#include "shell/gui/pages/WordListPage.h"
#include "shell/gui/pages/WordListSourcePage.h"

namespace vantrel {

namespace {

constexpr int kLastStep = 9;
constexpr int kGenerationStep = 7;
constexpr int kPreviewStep = 8;

// The caption of each page; the preview page is captioned with the puzzle's name.
QString StepCaption(int step) {
  switch (step) {
    case 0:
      return QStringLiteral("Welcome to the VantrelCrossword puzzle creation wizard!");
    case 1:
      return QStringLiteral("Step 1 \u2014 Create or select a word list");
    case 2:
      return QStringLiteral("Step 2 \u2014 Create or modify a word list");
    case 3:
      return QStringLiteral("Step 3 \u2014 Choose a primary word");
    case 4:
      return QStringLiteral("Step 4 \u2014 Name this crossword");
    case 5:
      return QStringLiteral("Step 5 \u2014 Define crossword size");
    case 6:
      return QStringLiteral("Step 6 \u2014 Ready to begin");
    case 7:
      return QStringLiteral("Generating crossword...");
    case 9:
      return QStringLiteral("Save or print this crossword");
    default:
      return {};
  }
}

QString UnusedWordsCaption(int unplacedCount) {
  if (unplacedCount == 1) return QStringLiteral("1 word not used");
  if (unplacedCount > 1) return QStringLiteral("%1 words not used").arg(unplacedCount);
  return {};
}

}  // namespace

Wizard::Wizard(MainForm& form) : form_(form) {}

void Wizard::ShowStep() {
  for (int step = 0; step <= kLastStep; ++step) {
    if (QWidget* page = form_.ContentPanel(step)) page->hide();
  }
  Log(QStringLiteral("Displaying step %1").arg(CurrentStep), true);
  NavBar& nav = *form_.Nav;
  nav.SetShowBack(CurrentStep != 0 && CurrentStep != kGenerationStep);
  nav.SetShowNext(CurrentStep != kGenerationStep && CurrentStep != kLastStep);
  nav.SetShowStartOver(CurrentStep >= kPreviewStep);
  form_.CaptionLabel->setText(StepCaption(CurrentStep));
  EnterStep();
  if (QWidget* page = form_.ContentPanel(CurrentStep)) page->show();
  FocusStep();
  if (CurrentStep == kGenerationStep) {
    GenerateAndGoOn();
    if (form_.Session().Flags.ClosingDown) return;
  }
  Log(QStringLiteral("<b>Displaying step %1 completed successfully.</b>").arg(CurrentStep));
}

void Wizard::EnterStep() {
  switch (CurrentStep) {
    case 0:
      Log(QStringLiteral("Adjusted main window for your current language"));
      form_.UpdateFont(-1);
      break;
    case 2:
      EnterWordListStep();
      break;
    case 3:
      EnterPrimaryWordStep();
      break;
    case 4: {
      const Crossword& puzzle = form_.Session().Puzzle;
      form_.Naming->CrosswordNameBox->setText(puzzle.CrosswordTitle);
      form_.Naming->CopyrightBox->setText(puzzle.CopyrightText);
      form_.Naming->UserNameBox->setText(puzzle.AuthorName);
      break;
    }
    case 5:
      EnterSizeStep();
      break;
    case 6:
      Log(QStringLiteral("Displayed a summary"));
      form_.Summary->SummaryLabel->setText(
          PuzzleSummaryText(form_.Session().Puzzle, form_.Session().PrimaryWord));
      break;
    case kPreviewStep:
      EnterPreviewStep();
      break;
    case kLastStep:
      EnterFinalStep();
      break;
    default:
      break;
  }
}

void Wizard::EnterWordListStep() {
  if (form_.ListSource->NewWordListOption->isChecked()) {
    form_.Naming->CrosswordNameBox->clear();
  }
  Log(QStringLiteral("Cleared and filled word list"));
  form_.Editor().FillWordList();
}

void Wizard::EnterPrimaryWordStep() {
  QListWidget* list = form_.PrimaryChoice->PrimaryWordBox;
  list->clear();
  Log(QStringLiteral("Filled word list"));
  const WordList& words = form_.Session().Puzzle.Words;
  for (int i = 1; i <= words.WordCount(); ++i) {
    auto* item = new QListWidgetItem(words.Entry(i).Word);
    item->setData(Qt::UserRole, i);
    list->addItem(item);
  }
}

void Wizard::EnterSizeStep() {
  PuzzleSession& session = form_.Session();
  const Crossword& puzzle = session.Puzzle;
  Log(QStringLiteral("Calculated which word was longest"));
  session.MinimumSize = MinimumSize(puzzle.Words);
  form_.Sizing->MinimumSizeLabel->setText(
      QStringLiteral("This crossword puzzle must be at least %1 letters square.")
          .arg(session.MinimumSize));
  Log(QStringLiteral("Suggested a good puzzle size"));
  const bool sizeChosen = puzzle.GridWidth != 0 && puzzle.GridHeight != 0;
  const int suggested = SuggestedPuzzleSize(puzzle.Words);
  form_.Sizing->WidthBox->setText(QString::number(sizeChosen ? puzzle.GridWidth : suggested));
  form_.Sizing->HeightBox->setText(QString::number(sizeChosen ? puzzle.GridHeight : suggested));
}

void Wizard::EnterPreviewStep() {
  const Crossword& puzzle = form_.Session().Puzzle;
  PreviewPage& page = *form_.Preview;
  form_.CaptionLabel->setText(puzzle.CrosswordTitle.isEmpty() ? QStringLiteral("Finished crossword")
                                                              : puzzle.CrosswordTitle);
  const int unplacedCount = puzzle.Grid.UnplacedCount();
  page.UnusedWordsLabel->SetCaption(UnusedWordsCaption(unplacedCount));
  page.UnusedWordsLabel->setVisible(unplacedCount != 0);
  page.WordsUsedLabel->setText(PuzzleSizeText(puzzle));
  Log(QStringLiteral("Prepared the crossword preview"));
  page.CrosswordContainer->DrawPreview(puzzle);
}

void Wizard::EnterFinalStep() {
  Log(QStringLiteral("Got the name of the currently active printer"));
  form_.Final->PrintingInfoLabel->setText(PrintingInfoText(DefaultPrinterName()));
}

void Wizard::FocusStep() {
  switch (CurrentStep) {
    case 2:
      form_.ListEditing->NewWordBox->setFocus();
      break;
    case 4:
      form_.Naming->CrosswordNameBox->selectAll();
      form_.Naming->CrosswordNameBox->setFocus();
      break;
    case 5:
      form_.Sizing->WidthBox->setFocus();
      break;
    default:
      break;
  }
}

void Wizard::GenerateAndGoOn() {
  PuzzleSession& session = form_.Session();
  const MainFormServices& services = form_.Services();
  NavBar& nav = *form_.Nav;
  form_.repaint();
  nav.SetShowAbout(false);
  nav.SetShowOptions(false);
  Log(QStringLiteral("Beginning to create the puzzle..."));
  GenerationContext context{services.Options.Pairs,
                            {session.CodePages.ActiveCodePage, services.Options.RightToLeftSetting},
                            services.GenerationSettings,
                            form_.Progress(),
                            session.Flags,
                            services.Random};
  const GenerationOutcome outcome = GenerateCrossword(session.Puzzle, session.PrimaryWord, context);
  Log(QStringLiteral("...the puzzle was completed."));
  if (session.Flags.ClosingDown) return;
  nav.SetShowAbout(true);
  nav.SetShowOptions(true);
  switch (outcome) {
    case GenerationOutcome::Finished:
      GoNext();
      break;
    case GenerationOutcome::NoWordPlaced:
      // Only a primary word that shares no letter with the others leaves nothing to show.
      CurrentStep = 3;
      ShowStep();
      Refuse(PrimaryWordCannotCrossText());
      break;
    case GenerationOutcome::GridTooSmall:
      CurrentStep = 5;
      ShowStep();
      Refuse(QStringLiteral("The dimensions you have entered are too small.  ") +
             form_.Sizing->MinimumSizeLabel->text());
      break;
    case GenerationOutcome::Abandoned:
      break;
  }
}

}  // namespace vantrel
