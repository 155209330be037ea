/*
 * Runs one whole print job. It names the document, sets copies, transparent text and portrait, and
 * builds the PrintJob with its layout. It refuses early when a text line cannot fit on a page.
 * JobPrinter then prints the grid, the word bank and the clues in that order, and the document is
 * ended, or failed with the reason. JobPrinter tracks whether a page has begun, so the first
 * section prints the header without a NewPage. Each later section either follows below or starts a
 * new page.
 */
#include "publish/print/PrintPuzzle.h"

#include <QStringList>
#include <vector>

#include "engine/Crossword.h"
#include "platform/PrintSurface.h"
#include "publish/formats/PublishOptions.h"
#include "publish/print/PrintClues.h"
#include "publish/print/PrintGrid.h"
#include "publish/print/PrintJob.h"
#include "publish/print/PrintText.h"

namespace vantrel {
namespace {

constexpr PrintColor kBlack = PrintRgb(0, 0, 0);
constexpr int kSectionRoom = 2160;  // a section needs 1.5 in above the bottom limit
constexpr int kSectionGap = 360;
constexpr double kWordBankAdvance = 1.75;
const QString kWordSeparator = QStringLiteral("       ");

QString WordBankText(const Crossword& puzzle) {
  std::vector<QString> words;
  // Words are numbered from 1, and only those placed on the grid appear, sorted by SortVariants.
  for (int w = 1; w <= puzzle.Words.WordCount(); ++w) {
    if (puzzle.Grid.WordUsed(w)) words.push_back(puzzle.Words.Entry(w).Word);
  }
  SortVariants(words);
  return QStringList(words.begin(), words.end()).join(kWordSeparator);
}

class JobPrinter {
 public:
  JobPrinter(PrintJob& job, const PrintParts& parts) : job_(job), parts_(parts) {}

  // Printed, or why the job must fail.
  PrintResult PrintSections() {
    PrintSurface& surface = job_.Surface;
    if (parts_.Grid) {
      // The grid always opens its section on the current page, never forcing a new one.
      if (!StartSection(false)) return PrintResult::Failed;
      PrintGrid(job_, parts_.AnswerKey);
      surface.SetForeColor(kBlack);
      // The cursor goes below the grid and its band, so the next section measures room from there.
      surface.SetCurrentY(PrintLayout::GridTop + job_.Layout.Cell * job_.Puzzle.TrimHeight +
                          job_.Layout.Strip);
    }
    // Font size and face are set once here for both the word bank and the clues.
    surface.SetFontSize(job_.Options.PuzzleFontSize);
    SetPuzzleFontStyle(job_);
    if (parts_.WordBank) {
      if (!StartSection(job_.Options.GridOnSeparatePage)) return PrintResult::Failed;
      if (!PrintWordBank()) return PrintResult::LineDoesNotFit;
    }
    if (parts_.Clues) {
      // "Grid on separate page" forces a new page only for the first text section after the grid;
      // clues that follow a word bank continue below it.
      if (!StartSection(job_.Options.GridOnSeparatePage && !parts_.WordBank)) {
        return PrintResult::Failed;
      }
      if (!PrintClueColumns(job_, MakeClueLines(job_.Puzzle, job_.Options, parts_.AnswerKey))) {
        return PrintResult::LineDoesNotFit;
      }
    }
    return PrintResult::Printed;
  }

 private:
  // A section goes on a page of its own when it must or when too little room is left, and
  // otherwise a quarter inch below what came before.
  bool StartSection(bool separatePage) {
    PrintSurface& surface = job_.Surface;
    // Example: a 15840 high page has Bottom 14760, so a section starting below 12600 moves to a
    // new page.
    if (!pageStarted_ || separatePage || surface.CurrentY() > job_.Layout.Bottom - kSectionRoom) {
      // The job's first page needs no NewPage; the surface is already on it.
      if (pageStarted_) surface.NewPage();
      if (!PrintPageHeader(job_)) return false;
      pageStarted_ = true;
    } else {
      surface.SetCurrentY(surface.CurrentY() + kSectionGap);
    }
    return true;
  }

  // False when a new page cannot hold even one line of it.
  bool PrintWordBank() {
    PrintSurface& surface = job_.Surface;
    const QString& title = job_.Options.WordBankTitle;
    // The paper's width less both 1080 side margins.
    const double width = job_.Layout.PaperWidth - 2160;
    const QString text = WordBankText(job_.Puzzle);
    surface.SetCurrentX(PrintLayout::Left);
    PrintSectionTitle(job_, title);
    qsizetype printed =
        PrintWrapped(job_, PrintLayout::Left, width, job_.Layout.Bottom, text, kWordBankAdvance);
    // Each further page repeats the header and title. A page that takes none of the rest means no
    // line can fit.
    while (printed < text.size()) {
      surface.NewPage();
      PrintPageHeader(job_);
      surface.SetCurrentX(PrintLayout::Left);
      PrintSectionTitle(job_, title);
      const qsizetype more = PrintWrapped(job_, PrintLayout::Left, width, job_.Layout.Bottom,
                                          QStringView(text).mid(printed), kWordBankAdvance);
      if (more == 0) return false;
      printed += more;
    }
    return true;
  }

  PrintJob& job_;
  const PrintParts& parts_;
  bool pageStarted_ = false;
};

// The surface's document is closed as failed before the reason is returned.
PrintResult Fail(PrintSurface& surface, PrintResult why = PrintResult::Failed) {
  surface.EndFailedDoc();
  return why;
}

}  // namespace

PrintResult PrintPuzzle(PrintSurface* printer, const PrintParts& parts, const PrintSetup& setup,
                        const Crossword& puzzle, const PublishOptions& options) {
  if (!printer) return PrintResult::NoPrinter;
  PrintSurface& surface = *printer;
  // An untitled puzzle takes the program's name as the document name.
  QString name = puzzle.CrosswordTitle.isEmpty() ? setup.ProgramName : puzzle.CrosswordTitle;
  if (parts.AnswerKey) name += QStringLiteral(" (answer key)");
  surface.SetDocumentName(name);

  const bool copiesSet = surface.SetCopies(setup.Copies);
  const bool transparent = surface.SetFontTransparent(true);
  const bool portrait = surface.SetPortrait();
  // If any page setup call fails, the document is failed before anything is printed.
  if (!copiesSet || !transparent || !portrait) return Fail(surface);

  PrintJob job{
      surface,        puzzle,
      options,        setup.Charset,
      setup.CodePage, MakePrintLayout(puzzle, options, surface.PageWidth(), surface.PageHeight())};
  SetPuzzleFontStyle(job);
  // Refused before anything is drawn, so that neither a printer nor a file gets part of the job.
  if ((parts.WordBank || parts.Clues) && !TextLineFitsOnAPage(job)) {
    return PrintResult::LineDoesNotFit;
  }
  const PrintResult sections = JobPrinter(job, parts).PrintSections();
  // The reason from the sections is kept and returned after the document is failed.
  if (sections != PrintResult::Printed) return Fail(surface, sections);
  if (!surface.EndDoc()) return Fail(surface);
  return PrintResult::Printed;
}

int PrintCharset(const Crossword& puzzle, int activeCharset) {
  // A puzzle with a positive code page uses it; otherwise the active character set is used.
  return puzzle.PuzzleCodePage > 0 ? puzzle.PuzzleCodePage : activeCharset;
}

}  // namespace vantrel
