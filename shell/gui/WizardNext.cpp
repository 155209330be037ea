#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "engine/Crossword.h"
#include "files/CrosswordFile.h"
#include "files/FileNames.h"
#include "files/WordListFile.h"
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
#include "shell/gui/pages/WordListPage.h"
#include "shell/gui/pages/WordListSourcePage.h"

namespace vantrel {

namespace {

QString AskOpenPath(FileDialogs& dialogs, const FileDialogText& text) {
  return dialogs.ShowOpenDialog(QString::fromLatin1(text.Filter), QString::fromLatin1(text.Title));
}

}  // namespace

void Wizard::GoNext() {
  // The last page has nowhere to go.
  if (CurrentStep >= 9) return;
  Log(QStringLiteral("Checking to see if we can move to the next step"), true);
  NextStep next = NextStep::Advance;
  switch (CurrentStep) {
    case 0:
      next = NextFromWelcome();
      break;
    case 1:
      next = NextFromWordListSource();
      break;
    case 2:
      next = NextFromWordList();
      break;
    case 3:
      next = NextFromPrimaryWord();
      break;
    case 4:
      next = NextFromName();
      break;
    case 5:
      next = NextFromSize();
      break;
    default:
      break;
  }
  if (next == NextStep::Advance) Advance();
}

void Wizard::Advance() {
  Log(QStringLiteral("It's okay to move to step %1").arg(CurrentStep + 1));
  ++CurrentStep;
  Log(QStringLiteral("Preparing to display the next step..."));
  ShowStep();
}

Wizard::NextStep Wizard::NextFromWelcome() {
  PuzzleSession& session = form_.Session();
  if (form_.Welcome->OpenCrosswordOption->isChecked()) {
    Log(QStringLiteral("Showed the Open dialog box"));
    session.CrosswordFileName = AskOpenPath(form_.Services().Dialogs, OpenCrosswordDialog);
    if (!session.CrosswordFileName.isEmpty()) {
      Log(QStringLiteral("Opened the puzzle file"));
      if (OpenCrosswordFile(session.CrosswordFileName)) {
        Log(QStringLiteral("...the puzzle file was valid"));
        ShowStep();
      }
    }
    return NextStep::Stay;
  }
  session.CrosswordFileName.clear();
  session.Puzzle.CrosswordTitle.clear();
  session.Puzzle.PuzzleSignature.clear();
  form_.Preview->LoadedPuzzleFrame->hide();
  return NextStep::Advance;
}

Wizard::NextStep Wizard::NextFromWordListSource() {
  PuzzleSession& session = form_.Session();
  ForgetWordList();
  session.WordListFileName.clear();
  if (!form_.ListSource->OpenWordListOption->isChecked()) return NextStep::Advance;
  Log(QStringLiteral("Showed the Open dialog box"));
  const QString path = AskOpenPath(form_.Services().Dialogs, OpenWordListDialog);
  if (path.isEmpty()) return NextStep::Stay;
  session.WordListFileName = path;
  if (OpenWordListFile(path)) {
    Log(QStringLiteral("Opened the word list file"));
    return NextStep::Advance;
  }
  session.WordListFileName.clear();
  return NextStep::Stay;
}

Wizard::NextStep Wizard::NextFromWordList() {
  PuzzleSession& session = form_.Session();
  const MainFormServices& services = form_.Services();
  const WordListPage& page = *form_.ListEditing;
  WordList& words = session.Puzzle.Words;
  if (!page.NewWordBox->text().isEmpty() || !page.NewClueBox->toPlainText().isEmpty()) {
    Refuse(
        QStringLiteral("Before you continue, please either click the Add button or the Clear "
                       "button, depending on whether or not you want to save this word."));
    return NextStep::Stay;
  }
  if (words.WordCount() < 2) {
    Refuse(QStringLiteral(
        "You must have at least two words in the word list before you can continue."));
    return NextStep::Stay;
  }
  Log(QStringLiteral("Checked to see if the words could create a crossword puzzle"));
  if (!WordsShareCharacter(words, services.Options.Pairs, session.ListCodePage())) {
    Refuse(QStringLiteral(
        "None of the words in this list share any letters, and thus there would be no way to "
        "intersect any of them.  Add more words to the list that use some of the same letters as "
        "the words that are already in the list."));
    return NextStep::Stay;
  }
  Log(QStringLiteral("...they can"));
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
      if (path.isEmpty()) return NextStep::Stay;
      Log(QStringLiteral("Saved the word list"));
      form_.Files().WriteWordList(path);
    }
  }
  if (!services.Options.ShowOptionalSteps) {
    Log(QStringLiteral("Skipped the Primary Word step"));
    // Word indices may have moved while the list was edited; an old choice must not name
    // another word now.
    session.PrimaryWord = 0;
    ++CurrentStep;
  }
  return NextStep::Advance;
}

Wizard::NextStep Wizard::NextFromPrimaryWord() {
  const PrimaryWordPage& page = *form_.PrimaryChoice;
  int& primaryWord = form_.Session().PrimaryWord;
  if (page.ChoosePrimaryOption->isChecked()) {
    const QList<QListWidgetItem*> selected = page.PrimaryWordBox->selectedItems();
    if (selected.isEmpty()) {
      Refuse(QStringLiteral(
          "Please choose the word that you would like to be the primary word from the list to "
          "the left.  If you have changed your mind and do not want to choose a primary word, "
          "please choose the first option."));
      return NextStep::Stay;
    }
    primaryWord = selected.front()->data(Qt::UserRole).toInt();
  } else {
    primaryWord = 0;
  }
  return NextStep::Advance;
}

Wizard::NextStep Wizard::NextFromName() {
  Crossword& puzzle = form_.Session().Puzzle;
  const NamePage& page = *form_.Naming;
  Log(QStringLiteral("Retrieved the name, author, and copyright information"));
  puzzle.CrosswordTitle = page.CrosswordNameBox->text().trimmed();
  puzzle.AuthorName = page.UserNameBox->text().trimmed();
  puzzle.CopyrightText = page.CopyrightBox->text().trimmed();
  Log(QStringLiteral("...successfully"));
  return NextStep::Advance;
}

Wizard::NextStep Wizard::NextFromSize() {
  PuzzleSession& session = form_.Session();
  Crossword& puzzle = session.Puzzle;
  const SizePage& page = *form_.Sizing;
  Log(QStringLiteral("Tested the puzzle size entered"));
  const std::optional<double> width = WholeSizeFromText(page.WidthBox->text());
  const std::optional<double> height = WholeSizeFromText(page.HeightBox->text());
  if (!width || !height) {
    Refuse(QStringLiteral("Please enter only numbers in the width and height boxes."));
    return NextStep::Stay;
  }
  // Kept even when refused, so that the page shows what was typed when it comes back.
  puzzle.GridWidth = StoredSize(*width);
  puzzle.GridHeight = StoredSize(*height);
  if (ExceedsMaximumSize(*width) || ExceedsMaximumSize(*height)) {
    Refuse(
        QStringLiteral("This crossword is too big.  The maximum size of crossword that "
                       "VantrelCrossword allows is 120 by 120."));
    return NextStep::Stay;
  }
  if (*width < session.MinimumSize || *height < session.MinimumSize) {
    Refuse(QStringLiteral("The dimensions you have entered are too small.  ") +
           page.MinimumSizeLabel->text());
    return NextStep::Stay;
  }
  Log(QStringLiteral("...they were okay"));
  // An unchanged puzzle is shown again rather than made anew; the summary is shown only before
  // the first puzzle.
  if (puzzle.PuzzleSignature == MakePuzzleSignature(puzzle)) ++CurrentStep;
  if (!form_.Services().Options.ShowOptionalSteps || puzzle.NumberCount() > 0) ++CurrentStep;
  return NextStep::Advance;
}

bool Wizard::OpenCrosswordFile(const QString& path) {
  PuzzleSession& session = form_.Session();
  const MainFormServices& services = form_.Services();
  switch (ReadCrosswordFile(path, session.Puzzle, services.Options.Pairs, session.ListCodePage(),
                            services.Prompts)) {
    case CrosswordReadResult::Loaded:
      session.PrimaryWord = 0;
      form_.UpdateFont(session.Puzzle.PuzzleCodePage);
      form_.Preview->LoadedPuzzleFrame->show();
      CurrentStep = 8;
      return true;
    case CrosswordReadResult::OpenedAsWordList:
      session.PrimaryWord = 0;
      session.CrosswordFileName.clear();
      CurrentStep = 2;
      ShowStep();
      TellOpenedAsWordList(services.Prompts);
      return false;
    case CrosswordReadResult::Failed:
      break;
  }
  return false;
}

bool Wizard::OpenWordListFile(const QString& path) {
  PuzzleSession& session = form_.Session();
  const MainFormServices& services = form_.Services();
  session.PrimaryWord = 0;
  return ReadWordListFile(path, false, session.Puzzle, services.Options.Pairs,
                          session.ListCodePage(), services.Prompts);
}

}  // namespace vantrel
