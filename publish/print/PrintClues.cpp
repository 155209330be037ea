/*
 * Builds the printed clue lines and lays them out in two columns on the print surface.
 * MakeClueLines returns a flat list with a title line before each direction. PrintClueColumns
 * walks that list with an index that moves on only after a title or a whole clue. A clue cut by
 * PrintWrapped is resumed from printedOfLine in the next column or on a new page. Breaks are
 * counted for each line, so a line that fits nowhere ends the job instead of looping.
 */
#include "publish/print/PrintClues.h"

#include <cmath>

#include "engine/Crossword.h"
#include "platform/PrintSurface.h"
#include "publish/formats/ClueList.h"
#include "publish/formats/PublishOptions.h"
#include "publish/print/PrintJob.h"
#include "publish/print/PrintText.h"

namespace vantrel {
namespace {

constexpr double kTitleSize = 16;
constexpr int kNumberIndent = 540;  // half the left margin
// A line that still does not fit after moving to the second column and then to a new page
// never will.
constexpr int kMostBreaksForOneLine = 2;

// std::lrint uses the current rounding mode, which by default rounds halves to even.
int Round(double value) { return static_cast<int>(std::lrint(value)); }

QString ClueText(const Crossword& puzzle, const PublishOptions& options, int wordIndex,
                 bool answerKey) {
  const WordEntry& entry = puzzle.Words.Entry(wordIndex);
  QString text = answerKey ? entry.Word + QStringLiteral(" \u2014 ") + entry.Clue : entry.Clue;
  // The length as typed, so a letter pair counts as two letters.
  if (options.PrintLettersWithClues) text += QStringLiteral("  (%1)").arg(entry.Word.size());
  return text;
}

void AddDirection(std::vector<ClueLine>& lines, const Crossword& puzzle,
                  const PublishOptions& options, bool answerKey, const QString& title,
                  WordDirection direction) {
  lines.push_back({ClueLine::Title, title});
  for (const NumberedClue& clue : CluesInDirection(puzzle, direction)) {
    lines.push_back({clue.Number, ClueText(puzzle, options, clue.WordIndex, answerKey)});
  }
}

}  // namespace

std::vector<ClueLine> MakeClueLines(const Crossword& puzzle, const PublishOptions& options,
                                    bool answerKey) {
  std::vector<ClueLine> lines;
  // One line for each word plus the two titles.
  lines.reserve(puzzle.Words.WordCount() + 2);
  AddDirection(lines, puzzle, options, answerKey, options.AcrossTitle, Across);
  AddDirection(lines, puzzle, options, answerKey, options.DownTitle, Down);
  return lines;
}

bool PrintClueColumns(PrintJob& job, std::vector<ClueLine> lines) {
  PrintSurface& surface = job.Surface;
  const int bottom = job.Layout.Bottom;
  // "Wg" covers both ascender and descender, giving a full line's height.
  const double lineHeight = surface.TextHeight(QStringLiteral("Wg"));
  const int halfLine = Round(lineHeight) / 2;
  const int clueRoom = Round(2 * lineHeight);
  const double textSize = surface.Font().Size;
  surface.SetFontSize(kTitleSize);
  // A title needs its own height plus room for two clue lines, so it is not left alone at a
  // column's foot. The font size is switched to measure it, then restored rounded.
  const int titleRoom = Round(surface.TextHeight(QStringLiteral("Wg")) + 2 * clueRoom);
  surface.SetFontSize(std::nearbyint(textSize));

  // Example: paper 12240 wide gives columns of 4140, the second starting at 6300.
  const int columnWidth = (job.Layout.PaperWidth - 3960) / 2;
  const int columnLeft[2] = {PrintLayout::Left, columnWidth + 2160};
  int column = 0;
  int columnTop = Round(surface.CurrentY());
  // Starts half a line higher, because every title first moves down half a line.
  surface.SetCurrentY(surface.CurrentY() - halfLine);
  QString sectionTitle;
  int breaksForThisLine = 0;
  qsizetype printedOfLine = 0;  // a clue cut at the bottom of a column goes on from here

  for (std::size_t i = 0; i < lines.size();) {
    ClueLine& line = lines[i];
    const bool isTitle = line.Number == ClueLine::Title;
    if (bottom < surface.CurrentY() + (isTitle ? titleRoom : clueRoom)) {
      // The third break in a row for the same line gives up: second column, new page, then nothing
      // more to try.
      if (++breaksForThisLine > kMostBreaksForOneLine) return false;
      if (column == 0) {
        column = 1;
        surface.SetCurrentY(columnTop);
      } else {
        column = 0;
        surface.NewPage();
        PrintPageHeader(job);
        columnTop = Round(surface.CurrentY());
        surface.SetCurrentX(columnLeft[0]);
        // A clue line opening a page repeats its section's title; a title line prints its own.
        if (!isTitle) PrintSectionTitle(job, sectionTitle);
      }
    }
    surface.SetCurrentX(columnLeft[column]);
    if (isTitle) {
      sectionTitle = line.Text;
      surface.SetCurrentY(surface.CurrentY() + halfLine);
      PrintSectionTitle(job, line.Text);
      ++i;
      breaksForThisLine = 0;
      continue;
    }
    // A continued clue has Number 0, so its number is not printed again.
    if (line.Number > 0) surface.Print(QString::number(line.Number) + u'.', false);
    surface.SetCurrentX(columnLeft[column] + kNumberIndent);
    // PrintWrapped returns how many characters it printed; the text resumes after those already
    // printed.
    const qsizetype printed = PrintWrapped(job, surface.CurrentX(), columnWidth, bottom,
                                           QStringView(line.Text).mid(printedOfLine), 1.0);
    // Any progress shows the line can fit, so the break count starts over.
    if (printed > 0) breaksForThisLine = 0;
    printedOfLine += printed;
    if (printedOfLine < line.Text.size()) {
      // The rest goes on at the top of the next column, without the number.
      line.Number = 0;
      continue;
    }
    surface.SetCurrentY(surface.CurrentY() + halfLine);
    ++i;
    breaksForThisLine = 0;
    printedOfLine = 0;
  }
  return true;
}

}  // namespace vantrel
