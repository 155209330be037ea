/*
 * Builds a crossword from the command line, following the window's steps without the window.
 * RunCliMaker loads the stored settings, then seeds the program's random generator. It reads
 * either a saved crossword or a word list; a word list also passes the word and size checks. Then
 * come the option texts, the layout search for word lists only, the saves and the printed puzzle,
 * and finally RunCliExports. Each refusal is told through the prompter, and any refused or failed
 * step returns kExitRefused at once, so later steps never run on a half-made puzzle.
 */
#include "cli/CliMaker.h"

#include <QDate>

#include "cli/CliExports.h"
#include "cli/ConsolePrompter.h"
#include "cli/PuzzleText.h"
#include "cli/TerminalProgress.h"
#include "engine/Crossword.h"
#include "engine/GenerationDriver.h"
#include "engine/PuzzleSize.h"
#include "engine/Random.h"
#include "files/CrosswordFile.h"
#include "files/FileNames.h"
#include "files/WordListFile.h"
#include "platform/AnsiCodePage.h"
#include "platform/Prompter.h"
#include "platform/VantrelRegistry.h"
#include "shell/ActiveCharset.h"
#include "shell/InputFile.h"
#include "shell/LayoutReport.h"
#include "shell/LoadSettings.h"
#include "shell/Settings.h"
#include "shell/SharedCharacter.h"
#include "shell/StoredGenerationSettings.h"

namespace vantrel {

namespace {

// The stored settings, except for a time limit given on the command line and packing asked for
// there.
class CliGenerationSettings : public StoredGenerationSettings {
 public:
  // An empty seconds means the stored time limit applies; a given value, even 0, replaces it.
  CliGenerationSettings(std::optional<int> seconds, bool pack) : seconds_(seconds), pack_(pack) {}
  int TimeoutSeconds() override {
    return seconds_ ? *seconds_ : StoredGenerationSettings::TimeoutSeconds();
  }
  // --pack can only switch packing on; without it the stored setting decides.
  bool PackInMoreWords() override { return pack_ || StoredGenerationSettings::PackInMoreWords(); }

 private:
  std::optional<int> seconds_;
  bool pack_;
};

void Refuse(Prompter& prompter, const QString& text) {
  prompter.Tell(text, PromptIcon::Information);
}

// The size step's checks: whole numbers, at most 120, at least the longest word. Without a size
// the suggested one is checked alike, as a list holding a word longer than 120 letters would
// suggest a grid no layout can be made in.
bool ChooseSize(const CliOptions& options, Crossword& puzzle, Prompter& prompter) {
  // The suggested size is one number used for both sides, so a run without --size gets a square
  // grid.
  const int minimumSize = MinimumSize(puzzle.Words);
  qlonglong width = SuggestedPuzzleSize(puzzle.Words);
  qlonglong height = width;
  if (options.HasSize) {
    bool widthIsNumber = false;
    bool heightIsNumber = false;
    width = options.WidthText.toLongLong(&widthIsNumber);
    height = options.HeightText.toLongLong(&heightIsNumber);
    // Both texts are parsed before either is judged, so "15xabc" is refused here with the numbers
    // message.
    if (!widthIsNumber || !heightIsNumber) {
      Refuse(prompter, QStringLiteral("Please enter only numbers in the width and height boxes."));
      return false;
    }
  }
  // Checked before the minimum, so a grid that is both too big and too small gets the too-big
  // message.
  if (width > MaximumPuzzleSize || height > MaximumPuzzleSize) {
    Refuse(prompter, QStringLiteral("This crossword is too big.  The maximum size of crossword "
                                    "that VantrelCrossword allows is 120 by 120."));
    return false;
  }
  // Negative or zero sizes fall below the minimum and are refused here.
  if (width < minimumSize || height < minimumSize) {
    Refuse(prompter, QStringLiteral("The dimensions you have entered are too small.  This "
                                    "crossword puzzle must be at least %1 letters square.")
                         .arg(minimumSize));
    return false;
  }
  // Both values now lie between the minimum size and 120, so the casts to int keep them whole.
  puzzle.GridWidth = static_cast<int>(width);
  puzzle.GridHeight = static_cast<int>(height);
  return true;
}

// The word list step's checks.
bool CheckWords(const Crossword& puzzle, const LetterPairs& pairs, int codePage,
                Prompter& prompter) {
  // Zero or one word is refused before the sharing check.
  if (puzzle.Words.WordCount() < 2) {
    Refuse(prompter, QStringLiteral("You must have at least two words in the word list before "
                                    "you can continue."));
    return false;
  }
  // The check is made with the code page the list was read with.
  if (!WordsShareCharacter(puzzle.Words, pairs, codePage)) {
    Refuse(prompter,
           QStringLiteral("None of the words in this list share any letters, and thus there "
                          "would be no way to intersect any of them.  Add more words to the list "
                          "that use some of the same letters as the words that are already in "
                          "the list."));
    return false;
  }
  return true;
}

bool LayOut(const CliOptions& options, Crossword& puzzle, const Settings& settings,
            Prompter& prompter) {
  // 0 stands for no primary word; a name that IndexOf cannot find also yields 0, which is refused
  // below rather than silently laying out with no primary.
  int primaryWord = 0;
  if (!options.PrimaryWord.isEmpty()) {
    primaryWord = puzzle.Words.IndexOf(CleanWord(options.PrimaryWord));
    if (primaryWord == 0) {
      Refuse(prompter, QStringLiteral("The primary word %1 is not in the word list.")
                           .arg(CleanWord(options.PrimaryWord)));
      return false;
    }
  }
  // Built before the progress display so that the display shows the same time limit the search
  // will use.
  CliGenerationSettings generationSettings(options.Seconds, options.Pack);
  // Progress goes to standard error, so it never mixes with the puzzle text written to out.
  QTextStream terminal(stderr);
  TerminalProgress progress(puzzle, NormalizedTimeoutSeconds(generationSettings.TimeoutSeconds()),
                            terminal);
  GenerationObserver quietObserver;
  GenerationFlags flags;
  // The quiet observer is used for --quiet and also whenever standard error is not a terminal,
  // such as when it is redirected to a file.
  GenerationContext context{
      settings.Pairs,
      {ResolveActiveCharset(settings.CodePageSetting), settings.RightToLeftSetting},
      generationSettings,
      options.Quiet || !StandardErrorIsTerminal() ? quietObserver : progress,
      flags,
      ProgramRandom()};
  const GenerationOutcome outcome = GenerateCrossword(puzzle, primaryWord, context);
  // Only the case where not even the first word could be placed gets its own message; any other
  // outcome that is not Finished returns false silently.
  if (outcome == GenerationOutcome::NoWordPlaced) {
    Refuse(prompter, PrimaryWordCannotCrossText());
    return false;
  }
  return outcome == GenerationOutcome::Finished;
}

void PrintPuzzle(const Crossword& puzzle, const Settings& settings, QTextStream& out) {
  // The title is followed by one blank line, and is left out when empty.
  if (!puzzle.CrosswordTitle.isEmpty()) out << puzzle.CrosswordTitle << "\n\n";
  out << PuzzleGridText(puzzle) << '\n';
  out << PuzzleCluesText(puzzle, settings.AcrossTitle, settings.DownTitle) << '\n';
  out << PuzzleSizeText(puzzle) << '\n';
  const QString unused = UnusedWordsText(puzzle);
  // The unused words line appears only when some words were left out.
  if (!unused.isEmpty()) out << unused << '\n';
  out.flush();
}

}  // namespace

int RunCliMaker(const CliOptions& options, QTextStream& out, ConsolePrompter& prompter) {
  Settings settings;
  {
    // The registry object lives only for the load.
    VantrelRegistry registry;
    LoadSettings(settings, registry);
  }
  const int activeCharset = ResolveActiveCharset(settings.CodePageSetting);
  const int listCodePage = FileCodePage(-1, activeCharset);
  // A given seed makes the layouts repeatable; otherwise each run is seeded from the clock.
  if (options.Seed) {
    ProgramRandom().Seed(*options.Seed);
  } else {
    ProgramRandom().SeedFromClock();
  }

  Crossword puzzle;
  puzzle.CopyrightText = QStringLiteral("\u00a9 %1").arg(QDate::currentDate().year());
  const QString unopenable = UnopenableInputText(options.InputPath);
  if (!unopenable.isEmpty()) {
    Refuse(prompter, unopenable);
    return kExitRefused;
  }
  // Nothing is printed or written when the answers to check cannot even be read.
  if (!options.VerifyPath.isEmpty() && !AnswersFileReadable(options.VerifyPath, prompter)) {
    return kExitRefused;
  }
  // A saved crossword is taken as laid out, so it skips the word checks, the size step and the
  // layout search.
  if (IsCrosswordPath(options.InputPath)) {
    const CrosswordRead read =
        ReadCrosswordFile(options.InputPath, puzzle, settings.Pairs, listCodePage);
    if (!ShowMessages(read.Result, prompter).Succeeded()) return kExitRefused;
  } else {
    const CommandResult read =
        ReadWordListFile(options.InputPath, false, puzzle, settings.Pairs, listCodePage);
    // The checks run in order and stop at the first refusal: read, words, then size.
    if (!ShowMessages(read, prompter).Succeeded() ||
        !CheckWords(puzzle, settings.Pairs, listCodePage, prompter) ||
        !ChooseSize(options, puzzle, prompter)) {
      return kExitRefused;
    }
  }
  // Option texts are trimmed and override what the file or the defaults gave.
  if (options.Title) puzzle.CrosswordTitle = options.Title->trimmed();
  if (options.Author) puzzle.AuthorName = options.Author->trimmed();
  if (options.Copyright) puzzle.CopyrightText = options.Copyright->trimmed();

  // Word lists only; a saved crossword already has its layout.
  if (!IsCrosswordPath(options.InputPath) && !LayOut(options, puzzle, settings, prompter)) {
    return kExitRefused;
  }

  if (!options.SavePath.isEmpty()) {
    const CommandResult saved =
        WriteCrosswordFile(CrosswordSaveName(options.SavePath), puzzle, listCodePage);
    if (!ShowMessages(saved, prompter).Succeeded()) return kExitRefused;
  }
  if (!options.SaveWordsPath.isEmpty()) {
    const CommandResult saved =
        WriteWordListFile(WordListSaveName(options.SaveWordsPath), puzzle.Words, listCodePage);
    if (!ShowMessages(saved, prompter).Succeeded()) return kExitRefused;
  }
  // With --answers the puzzle text is left out; RunCliExports prints the answers line instead.
  if (!options.PrintAnswers) PrintPuzzle(puzzle, settings, out);
  // The export code page starts from the puzzle's own code page, so it can differ from the one
  // used to read the list.
  const int exportCodePage = FileCodePage(puzzle.PuzzleCodePage, activeCharset);
  return RunCliExports(options, puzzle, settings, exportCodePage, out, prompter) ? kExitSuccess
                                                                                 : kExitRefused;
}

}  // namespace vantrel
