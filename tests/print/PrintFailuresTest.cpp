#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PrintTestSupport.h"

namespace vantrel::testing {
namespace {

using Refusal = std::function<bool(const PrintOperation&)>;

Refusal RefuseKind(PrintOperation::Kind kind) {
  return [kind](const PrintOperation& op) { return op.Op == kind; };
}

// Refuses to print the header's title from its nth time on.
Refusal RefuseTitleFrom(int nth) {
  auto count = std::make_shared<int>(0);
  return [count, nth](const PrintOperation& op) {
    return op.Op == PrintOperation::Print && op.Text == QStringLiteral("Test puzzle") &&
           ++*count >= nth;
  };
}

struct FailureCase {
  const char* Name;
  Refusal Refuse;
  PrintResult Result;
  int EndDocCalls;
  bool CluesPrinted;
  // Clues running over to a second page, instead of the grid and clues on a page each.
  bool LongClue = false;
};

TEST(PrintFailures, OnlyTheJobSettingsTheFirstHeaderAndTheEndFailAJob) {
  const FailureCase cases[] = {
      {"copies", RefuseKind(PrintOperation::Copies), PrintResult::Failed, 1, false},
      {"transparent text", RefuseKind(PrintOperation::FontTransparent), PrintResult::Failed, 1,
       false},
      {"orientation", RefuseKind(PrintOperation::Portrait), PrintResult::Failed, 1, false},
      {"the first header's title", RefuseTitleFrom(1), PrintResult::Failed, 1, false},
      {"ending the document", RefuseKind(PrintOperation::EndDoc), PrintResult::Failed, 2, true},
      {"lines", RefuseKind(PrintOperation::Line), PrintResult::Printed, 1, true},
      {"rectangles", RefuseKind(PrintOperation::Rectangle), PrintResult::Printed, 1, true},
      {"font sizes", RefuseKind(PrintOperation::FontSize), PrintResult::Printed, 1, true},
      // A section that starts a page checks its header; a clue running over does not.
      {"a new section's header", RefuseTitleFrom(2), PrintResult::Failed, 1, false},
      {"a continuation page's header", RefuseTitleFrom(2), PrintResult::Printed, 1, true, true},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    PublishOptions options;
    options.PrintSkeleton = false;
    options.GridOnSeparatePage = true;
    RecordingPrintSurface surface = c.LongClue
                                        ? RecordingPrintSurface(kShortPageWidth, kShortPageHeight)
                                        : RecordingPrintSurface();
    surface.Refuse = c.Refuse;
    const PrintResult result = c.LongClue ? PrintOn(surface, kCluesOnly, LongCluePuzzle(), options)
                                          : PrintOn(surface, kGridAndClues, SmallPuzzle(), options);

    EXPECT_EQ(result, c.Result);

    int endDocCalls = 0;
    for (const Entry& entry : surface.Entries)
      endDocCalls += entry.Operation.Op == PrintOperation::EndDoc;
    EXPECT_EQ(endDocCalls, c.EndDocCalls);
    EXPECT_EQ(surface.Entries.back().Operation.Op, PrintOperation::EndDoc);
    // A failed job ends as failed, so that a file of it is never written.
    EXPECT_EQ(surface.Entries.back().Operation.Flag, c.Result == PrintResult::Failed);
    EXPECT_EQ(FindText(surface, QStringLiteral("Short")) != nullptr ||
                  FindText(surface, QStringLiteral("Pets that purr")) != nullptr,
              c.CluesPrinted);
  }
}

TEST(PrintFailures, NoPrinterPrintsNothing) {
  EXPECT_EQ(PrintPuzzle(nullptr, kGridAndClues, {}, SmallPuzzle(), PublishOptions{}),
            PrintResult::NoPrinter);
}

TEST(PrintFailures, ALineTooHighForThePageFailsInsteadOfPrintingForever) {
  // A label printer's paper, where the bottom limit lies above where the text starts, and a font
  // whose lines are higher than a whole page.
  PublishOptions hugeFont;
  hugeFont.PuzzleFontSize = 400;
  const struct {
    const char* Name;
    double PageHeight;
    PublishOptions Options;
  } pages[] = {{"label paper", 2880, {}}, {"a huge font", 15840, hugeFont}};
  for (const auto& page : pages) {
    for (const PrintParts& parts : {kCluesOnly, PrintParts{false, false, true, false}}) {
      SCOPED_TRACE(page.Name);
      RecordingPrintSurface surface(5760, page.PageHeight);
      EXPECT_EQ(PrintOn(surface, parts, SmallPuzzle(), page.Options), PrintResult::LineDoesNotFit);
      EXPECT_LT(surface.Operations(PrintOperation::NewPage).size(), 3u);
      // Refused before the document starts: nothing of it reaches a printer or a file.
      EXPECT_TRUE(surface.Operations(PrintOperation::Print).empty());
      EXPECT_TRUE(surface.Operations(PrintOperation::EndDoc).empty());
    }
  }
}

}  // namespace
}  // namespace vantrel::testing
