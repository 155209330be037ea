/*
 * Tests the print and save-as-PDF commands against a recording printer. Print hands
 * PrintSelectedParts a factory that asks RecordingPrinter for a "key" or "puzzle" surface, and the
 * messages that come back go through ShowMessages to Prompts, where the tests read the warnings.
 * RecordingPrinter keeps each job's recorded entries after the command destroys its surface, so
 * tests can check the order of jobs, their document names, copies and content.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "CommandFixture.h"
#include "PrintTestSupport.h"
#include "TestPuzzles.h"
#include "shell/commands/PrintCommands.h"

namespace vantrel::testing {
namespace {

const QString kNoPrinter = QStringLiteral(
    "VantrelCrossword could not find a printer to use.  To set up a printer, open the system's "
    "printer settings.  VantrelCrossword will print to the printer that you choose as the "
    "default printer.");
const QString kPrintFailed = QStringLiteral("There was a problem printing the crossword.");

// Hands out recording surfaces and keeps what each recorded once the command lets it go.
struct RecordingPrinter {
  // A deque, since emplace_back keeps references to earlier elements valid, and each KeptSurface
  // holds one.
  std::deque<RecordingPrintSurface> Jobs;
  std::vector<QString> OpenedFor;
  bool Present = true;
  // Copied into every surface opened; returning true makes that surface refuse the operation.
  std::function<bool(const PrintOperation&)> Refuse;

  std::unique_ptr<PrintSurface> Open(const QString& what) {
    OpenedFor.push_back(what);
    // With no printer nothing is added to Jobs, though the request still counts in OpenedFor.
    if (!Present) return nullptr;
    Jobs.emplace_back();
    auto surface = std::make_unique<KeptSurface>(Jobs.back());
    surface->Refuse = Refuse;
    return surface;
  }

 private:
  class KeptSurface : public RecordingPrintSurface {
   public:
    explicit KeptSurface(RecordingPrintSurface& kept) : kept_(kept) {}
    // Copies the entries into the deque element when the command lets the surface go, which is
    // when a job's record becomes readable.
    ~KeptSurface() override { kept_.Entries = Entries; }

   private:
    RecordingPrintSurface& kept_;
  };
};

class PrintCommands : public CommandFixture {
 protected:
  PrintCommands() : CommandFixture(SmallPuzzle()) {}

  void Print(const PrintRequest& request) {
    CommandContext context = Context();
    const auto open = [this](bool answerKey) {
      return Printer.Open(answerKey ? QStringLiteral("key") : QStringLiteral("puzzle"));
    };
    ShowMessages(PrintSelectedParts(context, request, open), Prompts);
  }

  static QString DocumentName(const RecordingPrintSurface& job) {
    const auto names = job.Operations(PrintOperation::DocumentName);
    // Empty when the job never named its document.
    return names.empty() ? QString() : names[0].Operation.Text;
  }

  RecordingPrinter Printer;
};

TEST_F(PrintCommands, PrintsTheAnswerKeyFirstThenThePuzzleWithTheCopiesAsked) {
  PrintRequest request;
  request.Copies = 3;
  request.ProgramName = QStringLiteral("VantrelCrossword");
  Print(request);

  ASSERT_EQ(Printer.OpenedFor, (std::vector<QString>{"key", "puzzle"}));
  EXPECT_EQ(DocumentName(Printer.Jobs[0]), QStringLiteral("Test puzzle (answer key)"));
  EXPECT_EQ(DocumentName(Printer.Jobs[1]), QStringLiteral("Test puzzle"));
  for (const RecordingPrintSurface& job : Printer.Jobs) {
    ASSERT_EQ(job.Operations(PrintOperation::Copies).size(), 1u);
    EXPECT_EQ(job.Operations(PrintOperation::Copies)[0].Operation.Value, 3);
  }
  // The key has the grid with letters and no clues; the puzzle the empty grid and the clues.
  EXPECT_NE(FindText(Printer.Jobs[0], QStringLiteral("C")), nullptr);
  EXPECT_EQ(FindText(Printer.Jobs[0], QStringLiteral("Across")), nullptr);
  EXPECT_EQ(FindText(Printer.Jobs[1], QStringLiteral("C")), nullptr);
  EXPECT_NE(FindText(Printer.Jobs[1], QStringLiteral("Across")), nullptr);
  EXPECT_TRUE(Prompts.Calls.empty());
}

TEST_F(PrintCommands, AJobWithNothingCheckedIsLeftOut) {
  PrintRequest request;
  request.KeyGrid = false;
  Print(request);
  EXPECT_EQ(Printer.OpenedFor, std::vector<QString>{"puzzle"});

  Printer.OpenedFor.clear();
  // Resetting the request turns the key grid back on, so only clearing both puzzle parts leaves
  // the key alone.
  request = {};
  request.EmptyGrid = request.Clues = false;
  Print(request);
  EXPECT_EQ(Printer.OpenedFor, std::vector<QString>{"key"});
}

TEST_F(PrintCommands, AFailedAnswerKeyStopsThePuzzleJob) {
  struct Case {
    const char* Name;
    bool Present;
    QString Message;
  };
  for (const Case& c :
       {Case{"no printer", false, kNoPrinter}, Case{"the printer fails", true, kPrintFailed}}) {
    SCOPED_TRACE(c.Name);
    Prompts.Calls.clear();
    // A fresh printer for each case, so OpenedFor and Jobs start empty.
    Printer = {};
    Printer.Present = c.Present;
    // With a printer present the key job fails at its end; with none, Open returns null. Either
    // way the puzzle job is never opened and one warning is shown.
    Printer.Refuse = [](const PrintOperation& op) { return op.Op == PrintOperation::EndDoc; };

    Print(PrintRequest{});

    EXPECT_EQ(Printer.OpenedFor, std::vector<QString>{"key"});
    ExpectOnlyWarnings(c.Message, 1);
  }
}

// The answer key went to the printer; the warning says that the puzzle did not.
TEST_F(PrintCommands, APuzzleJobFailingAfterTheKeySaysTheKeyAloneWasPrinted) {
  struct Case {
    const char* Name;
    int FontSize;
    bool RefuseSecondEnd;
    QString Message;
  };
  const QString keyOnly = QStringLiteral("  The answer key was printed, but the puzzle was not.");
  for (const Case& c :
       {Case{"the printer fails", 9, true, kPrintFailed + keyOnly},
        Case{"a line cannot fit", 400, false,
             QStringLiteral("The font size is too large for a line to fit on the page.") +
                 keyOnly}}) {
    SCOPED_TRACE(c.Name);
    Prompts.Calls.clear();
    Printer = {};
    // 400 makes a line too high for the page, which fails the puzzle job but leaves the key's grid
    // alone.
    Options.PuzzleFontSize = c.FontSize;
    // Shared by every copy of the lambda, one per surface, so the count runs across both jobs: the
    // key's end is the first, the puzzle's the second.
    auto endings = std::make_shared<int>(0);
    Printer.Refuse = [endings, c](const PrintOperation& op) {
      return c.RefuseSecondEnd && op.Op == PrintOperation::EndDoc && ++*endings == 2;
    };

    Print(PrintRequest{});

    EXPECT_EQ(Printer.OpenedFor, (std::vector<QString>{"key", "puzzle"}));
    ExpectOnlyWarnings(c.Message, 1);
  }
}

TEST_F(PrintCommands, SavesBothJobsAsPdfFilesUnderTheKeyNamingRule) {
  // The queued dialog answer; the key goes to "class (key).pdf" before the puzzle goes to the
  // chosen name.
  Dialogs.Answers.push_back(PathOf(QStringLiteral("class.pdf")));
  std::vector<QString> paths;
  CommandContext context = Context();
  SaveSelectedPartsAsPdf(context, PrintRequest{}, [&](const QString& path) {
    paths.push_back(path);
    return std::make_unique<RecordingPrintSurface>();
  });

  ASSERT_EQ(Dialogs.Calls.size(), 1u);
  EXPECT_EQ(Dialogs.Calls[0].Filter,
            QStringLiteral("PDF documents (*.pdf)|*.pdf|All files (*.*)|*.*"));
  EXPECT_EQ(Dialogs.Calls[0].DefaultExtension, QStringLiteral("pdf"));
  EXPECT_EQ(paths, (std::vector<QString>{PathOf(QStringLiteral("class (key).pdf")),
                                         PathOf(QStringLiteral("class.pdf"))}));
  EXPECT_TRUE(Prompts.Calls.empty());
}

TEST_F(PrintCommands, NothingIsSavedWhenTheDialogIsCancelled) {
  bool opened = false;
  CommandContext context = Context();
  // No answer is queued, so the dialog comes back as cancelled and the factory must not be called.
  SaveSelectedPartsAsPdf(context, PrintRequest{}, [&](const QString&) {
    opened = true;
    return std::make_unique<RecordingPrintSurface>();
  });
  EXPECT_FALSE(opened);
  EXPECT_EQ(Dialogs.Calls.size(), 1u);
}

}  // namespace
}  // namespace vantrel::testing
