/*
 * Tests the export commands for the printable page, the RTF clues and the Across Lite text, and
 * the commands that copy and verify answers, through CommandFixture. The fixture stands in for the
 * save dialog, prompts, shell, clipboard and log: each test queues dialog paths or prompt answers,
 * runs a command, and checks the recorded calls, the files left in the test folder and the log
 * lines. Expected file contents are rebuilt with the same builders, the built-in templates and
 * code page 1252, so these tests check the commands' flow rather than the documents' text. Cases
 * that share the fixture clear the recorded prompts or dialogs between iterations, because later
 * checks read the newest calls.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "CommandFixture.h"
#include "TestPuzzles.h"
#include "publish/formats/AcrossLiteText.h"
#include "publish/formats/LanguageWarning.h"
#include "publish/formats/PrintablePage.h"
#include "publish/formats/RtfClues.h"
#include "publish/formats/Template.h"
#include "shell/commands/AnswerCommands.h"
#include "shell/commands/ExportCommand.h"

namespace vantrel {
namespace {

// The warnings are compared word for word, including the double spaces between sentences.
const QString kWebPageFailed = QStringLiteral(
    "There was a problem saving the web page.  You may be out of disk space, or you may not be "
    "allowed to save things here.");
const QString kCluesFailed = QStringLiteral(
    "There was a problem saving the crossword clues.  You may be out of disk space, or you may "
    "not be allowed to save things here.");
const QString kAcrossLiteFailed = QStringLiteral(
    "There was a problem saving the Across Lite puzzle.  You may be out of disk space, or you "
    "may not be allowed to save things here.");
const QString kPageLogLine = QStringLiteral("Created a non-interactive web page.");
const QString kRtfLogLine = QStringLiteral("Created a rich text file containing all of the clues.");

class PublishCommands : public testing::CommandFixture {
 protected:
  // Every test starts from SmallPuzzle; a test may replace Puzzle before exporting.
  PublishCommands() : CommandFixture(testing::SmallPuzzle()) {}

  // The optional is dereferenced directly, so these helpers need the built-in templates to load.
  QByteArray BuiltInPage(bool answerKey) const {
    return BuildPrintablePage(Puzzle, Options, *LoadTemplate("HtmlTemplate", {}), answerKey, 1252);
  }

  QByteArray BuiltInRtf(bool answerKey) const {
    return BuildRtfClues(Puzzle, Options, *LoadTemplate("RtfTemplate", {}), answerKey, 1252);
  }
};

TEST_F(PublishCommands, SavePrintablePagesAndOpenThemOnceWritten) {
  // The chosen extension leads the dialog's filter and becomes its default extension, as the
  // expected filter string shows.
  Options.HtmlFileExtension = QStringLiteral("php");
  for (const bool answerKey : {false, true}) {
    SCOPED_TRACE(answerKey ? "answer key" : "empty grid");
    const QString path = PathOf(answerKey ? QStringLiteral("key.php") : QStringLiteral("grid.php"));
    Dialogs.Answers = {path};
    QByteArray atOpen;
    // The file is read at the moment the shell opens it, which proves the page was fully written
    // before the open.
    Shell.OnOpen = [&](const QString& opened) { atOpen = Read(opened); };
    Export(ExportKind::PrintablePage, WithAnswers(answerKey));

    // Stops the case here so that back() is never called on an empty list.
    ASSERT_FALSE(Dialogs.Calls.empty());
    const auto& dialog = Dialogs.Calls.back();
    EXPECT_TRUE(dialog.Save);
    EXPECT_EQ(dialog.Filter,
              QStringLiteral("Web pages (*.php)|*.php;*.html;*.htm|All files (*.*)|*.*"));
    EXPECT_EQ(dialog.Title, QStringLiteral("Save web page..."));
    EXPECT_EQ(dialog.DefaultExtension, QStringLiteral("php"));
    // The page is opened at exactly the path the dialog returned.
    EXPECT_EQ(Shell.Opened.back(), path);
    EXPECT_EQ(atOpen, BuiltInPage(answerKey));
  }
  EXPECT_TRUE(Prompts.Calls.empty());
  // Each page export logs one line, two for the two runs.
  EXPECT_EQ(LogLines(), QStringList({kPageLogLine, kPageLogLine}));
}

TEST_F(PublishCommands, WriteNothingWhenTheDialogIsCancelled) {
  // No dialog path is queued in this test, so each save dialog comes back cancelled; only the
  // Across Lite command's status is checked.
  const std::function<void(CommandContext&)> commands[] = {
      [](CommandContext& c) { RunExport(c, ExportKind::PrintablePage, WithAnswers(false)); },
      [](CommandContext& c) { RunExport(c, ExportKind::PrintablePage, WithAnswers(true)); },
      [](CommandContext& c) { RunExport(c, ExportKind::RtfClues); },
      [](CommandContext& c) {
        EXPECT_EQ(RunExport(c, ExportKind::AcrossLiteText).Status, CommandStatus::Cancelled);
      },
  };
  for (const auto& command : commands) {
    CommandContext context = Context();
    command(context);
  }
  // Each of the four commands asked once for a path and did nothing after the cancel.
  EXPECT_EQ(Dialogs.Calls.size(), 4u);
  EXPECT_TRUE(WrittenFiles().isEmpty()) << WrittenFiles().join(' ').toStdString();
  EXPECT_TRUE(Shell.Opened.empty());
  EXPECT_TRUE(Prompts.Calls.empty());
  // A cancelled export logs nothing, while a failed save still logs its line.
  EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(PublishCommands, ReportAPageThatCannotBeSavedAndLeaveNothingBehind) {
  // A folder named like the page stands in the way, so that path cannot be written as a file.
  QDir(Folder.path()).mkdir(QStringLiteral("taken.html"));
  for (const QString& path :
       {PathOf(QStringLiteral("missing folder/page.html")), PathOf(QStringLiteral("taken.html"))}) {
    SCOPED_TRACE(path.toStdString());
    Prompts.Calls.clear();
    Dialogs.Answers = {path};
    Export(ExportKind::PrintablePage, WithAnswers(false));
    // Each failed save gives exactly one warning.
    ExpectOnlyWarnings(kWebPageFailed, 1);
    // The page is opened even so, as after any save.
    EXPECT_EQ(Shell.Opened.back(), path);
  }
  // Only the blocking folder is left in the test folder, and nothing was written inside it, so no
  // partial page remains.
  EXPECT_EQ(WrittenFiles(), QStringList({QStringLiteral("taken.html")}));
  EXPECT_TRUE(QDir(PathOf(QStringLiteral("taken.html"))).isEmpty());
  // Each attempt is logged even though its save failed.
  EXPECT_EQ(LogLines(), QStringList({kPageLogLine, kPageLogLine}));
}

TEST_F(PublishCommands, UseAReplacementTemplateFromTheTemplateFolder) {
  // The page template is found with an .htm extension and the RTF template with none; in the RTF
  // template the bare words AcrossWord and DownWord are replaced, not parenthesized names.
  AddTemplate(QStringLiteral("HtmlTemplate.htm"), "<p>(CrosswordName) (AuthorInfo)</p>");
  AddTemplate(QStringLiteral("RtfTemplate"), "{\\rtf1 AcrossWord DownWord}");
  WriteOne(ExportKind::PrintablePage, PathOf(QStringLiteral("page.html")), WithAnswers(false));
  WriteOne(ExportKind::RtfClues, PathOf(QStringLiteral("clues.rtf")), WithAnswers(false));
  // The page gains a trailing CRLF after the template's text, while the RTF keeps exactly the
  // template's bytes.
  EXPECT_EQ(Read(PathOf(QStringLiteral("page.html"))), "<p>Test puzzle by Ann Author</p>\r\n");
  EXPECT_EQ(Read(PathOf(QStringLiteral("clues.rtf"))), "{\\rtf1 Across Down}");
  EXPECT_TRUE(Prompts.Calls.empty());
}

TEST_F(PublishCommands, ReportAnUnreadableTemplateAfterLoggingAndWriteNothing) {
  AddUnreadableTemplate(QStringLiteral("HtmlTemplate.html"));
  AddUnreadableTemplate(QStringLiteral("RtfTemplate.rtf"));
  Dialogs.Answers = {PathOf(QStringLiteral("page.html"))};
  Export(ExportKind::PrintablePage, WithAnswers(false));
  // One warning for the page, but two for the RTF export, one for each of the two files it writes.
  ExpectOnlyWarnings(kWebPageFailed, 1);

  Prompts.Calls.clear();
  Dialogs.Answers = {PathOf(QStringLiteral("clues.rtf"))};
  Export(ExportKind::RtfClues);
  ExpectOnlyWarnings(kCluesFailed, 2);

  EXPECT_TRUE(WrittenFiles().isEmpty()) << WrittenFiles().join(' ').toStdString();
  // The log lines are present although nothing was written, so each line is logged before the
  // template is read.
  EXPECT_EQ(LogLines(), QStringList({kPageLogLine, kRtfLogLine, kRtfLogLine}));
}

TEST_F(PublishCommands, ExportRtfCluesWritesTheCluesAndTheKeyBesideThem) {
  Options.PrintLettersWithClues = true;
  // The path picked in the dialog gets the answer key, and a second file, "clues.rtf", gets the
  // clues without answers.
  Dialogs.Answers = {PathOf(QStringLiteral("clues (key).rtf"))};
  Export(ExportKind::RtfClues);

  ASSERT_EQ(Dialogs.Calls.size(), 1u);
  EXPECT_EQ(Dialogs.Calls[0].Filter,
            QStringLiteral("Rich text files (*.rtf)|*.rtf|All files (*.*)|*.*"));
  EXPECT_EQ(Dialogs.Calls[0].Title, QStringLiteral("Save rich text file..."));
  EXPECT_EQ(Dialogs.Calls[0].DefaultExtension, QStringLiteral("rtf"));
  EXPECT_EQ(WrittenFiles(),
            QStringList({QStringLiteral("clues (key).rtf"), QStringLiteral("clues.rtf")}));
  EXPECT_EQ(Read(PathOf(QStringLiteral("clues.rtf"))), BuiltInRtf(false));
  EXPECT_EQ(Read(PathOf(QStringLiteral("clues (key).rtf"))), BuiltInRtf(true));
  EXPECT_TRUE(Prompts.Calls.empty());
  // The RTF export never asks the shell to open its files.
  EXPECT_TRUE(Shell.Opened.empty());
  EXPECT_EQ(LogLines(), QStringList({kRtfLogLine, kRtfLogLine}));
}

TEST_F(PublishCommands, ExportRtfCluesReportsEachFileThatCannotBeSaved) {
  // The chosen path has no extension and lies in a missing folder; both files fail, each with its
  // own warning.
  Dialogs.Answers = {PathOf(QStringLiteral("missing folder/clues"))};
  Export(ExportKind::RtfClues);
  ExpectOnlyWarnings(kCluesFailed, 2);
  EXPECT_TRUE(WrittenFiles().isEmpty());
}

TEST_F(PublishCommands, AcrossLiteRefusesSpecialLanguageOptions) {
  struct Case {
    const char* Name;
    Crossword Puzzle;
  };
  const Case cases[] = {
      {"right to left", testing::RightToLeftPuzzle()},
      {"letter pairs", testing::LetterPairPuzzle()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompts.Calls.clear();
    Puzzle = c.Puzzle;
    // Right-to-left and letter-pair puzzles are refused before any dialog, with the
    // language-options warning as the only prompt.
    EXPECT_EQ(Export(ExportKind::AcrossLiteText).Status, CommandStatus::Refused);
    ExpectOnlyWarnings(LanguageOptionsWarningText(), 1);
  }
  EXPECT_TRUE(Dialogs.Calls.empty());
  EXPECT_TRUE(WrittenFiles().isEmpty());
}

TEST_F(PublishCommands, AcrossLiteOffersASmallerPuzzleWhenTooLarge) {
  const QString question = QStringLiteral(
      "Your puzzle may be too large for Across Lite to read.  Do you want to try to create a "
      "smaller puzzle instead?\r\n\r\n[Yes] - go back and make a smaller puzzle\r\n[No] - "
      "continue saving in Across Lite format");
  struct Case {
    int Width;
    std::vector<PromptAnswer> Answers;
    CommandStatus Status;
    bool Asked;
    bool MadeSmaller;
  };
  // At a height of 20, width 39 passes without the question and width 40 asks; "Yes" calls
  // MakeSmaller and cancels, "No" saves anyway.
  const Case cases[] = {
      {39, {}, CommandStatus::Done, false, false},
      {40, {PromptAnswer::No}, CommandStatus::Done, true, false},
      {40, {PromptAnswer::Yes}, CommandStatus::Cancelled, true, true},
  };
  int caseNumber = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(++caseNumber);
    Prompts.Calls.clear();
    Prompts.Answers.assign(c.Answers.begin(), c.Answers.end());
    Dialogs.Calls.clear();
    const QString path = PathOf(QStringLiteral("wide %1.txt").arg(caseNumber));
    Dialogs.Answers = {path};
    Puzzle = testing::WidePuzzle(c.Width, 20);
    bool madeSmaller = false;
    ExportChoices choices;
    // The command calls this back to go and make a smaller puzzle; the flag records whether it
    // did.
    choices.MakeSmaller = [&] { madeSmaller = true; };
    EXPECT_EQ(Export(ExportKind::AcrossLiteText, choices).Status, c.Status);
    EXPECT_EQ(madeSmaller, c.MadeSmaller);

    ASSERT_EQ(Prompts.Calls.size(), c.Asked ? 1u : 0u);
    if (c.Asked) {
      EXPECT_EQ(Prompts.Calls[0].Text, question);
      EXPECT_EQ(Prompts.Calls[0].Icon, PromptIcon::Warning);
      EXPECT_EQ(Prompts.Calls[0].Buttons, PromptButtons::YesNo);
    }
    const bool saved = c.Status == CommandStatus::Done;
    EXPECT_EQ(Dialogs.Calls.size(), saved ? 1u : 0u);
    // Without a save the file must not exist, which Read reports as "(missing)".
    EXPECT_EQ(Read(path), saved ? BuildAcrossLiteText(Puzzle, 1252) : QByteArray("(missing)"));
  }
}

TEST_F(PublishCommands, AcrossLiteSavesThroughTheDialogWithoutOpeningTheFile) {
  const QString path = PathOf(QStringLiteral("puzzle.txt"));
  Dialogs.Answers = {path};
  EXPECT_EQ(Export(ExportKind::AcrossLiteText).Status, CommandStatus::Done);
  ASSERT_EQ(Dialogs.Calls.size(), 1u);
  EXPECT_EQ(Dialogs.Calls[0].Filter,
            QStringLiteral("Across Lite TEXT puzzles (*.txt)|*.txt;*.puz|All files (*.*)|*.*"));
  EXPECT_EQ(Dialogs.Calls[0].Title, QStringLiteral("Save Across Lite TEXT puzzle..."));
  EXPECT_EQ(Dialogs.Calls[0].DefaultExtension, QStringLiteral("txt"));
  EXPECT_EQ(Read(path), BuildAcrossLiteText(Puzzle, 1252));
  EXPECT_TRUE(Prompts.Calls.empty());
  // Unlike the printable page, the Across Lite file is saved but not opened.
  EXPECT_TRUE(Shell.Opened.empty());
}

TEST_F(PublishCommands, AcrossLiteReportsAFileThatCannotBeSaved) {
  QDir(Folder.path()).mkdir(QStringLiteral("taken.txt"));
  for (const QString& path :
       {PathOf(QStringLiteral("missing folder/puzzle.txt")), PathOf(QStringLiteral("taken.txt"))}) {
    SCOPED_TRACE(path.toStdString());
    Prompts.Calls.clear();
    Dialogs.Answers = {path};
    // An unwritable path gives the Failed status and one warning.
    EXPECT_EQ(Export(ExportKind::AcrossLiteText).Status, CommandStatus::Failed);
    ExpectOnlyWarnings(kAcrossLiteFailed, 1);
  }
  EXPECT_EQ(WrittenFiles(), QStringList({QStringLiteral("taken.txt")}));
  EXPECT_TRUE(QDir(PathOf(QStringLiteral("taken.txt"))).isEmpty());
}

TEST_F(PublishCommands, CopyAnswersPutsTheAnswerTextOnTheClipboard) {
  CommandContext context = Context();
  CopyAnswers(context);
  // The clipboard receives SmallPuzzle's answer text exactly once, and the same text is quoted in
  // the information prompt.
  EXPECT_EQ(Clipboard.Written, std::vector<QString>({QStringLiteral("CATSOEWING")}));
  ASSERT_EQ(Prompts.Calls.size(), 1u);
  EXPECT_EQ(Prompts.Calls[0].Text,
            QStringLiteral("The answers to the puzzle have been placed on the clipboard:\r\n\r\n"
                           "CATSOEWING"));
  EXPECT_EQ(Prompts.Calls[0].Icon, PromptIcon::Information);
}

TEST_F(PublishCommands, VerifyAnswersComparesTheClipboardWithTheAnswers) {
  const QString correct = QStringLiteral("The answers on the clipboard are correct.");
  // Builds the "not correct" message around the answers as the command read them from the
  // clipboard.
  const auto notCorrect = [](const QString& found) {
    return QStringLiteral(
               "The answers on the clipboard are NOT correct.\r\n\r\n\r\nThese answers "
               "were found on the clipboard:\r\n\r\n") +
           found +
           QStringLiteral("\r\n\r\nThese are the correct answers:\r\n\r\nSICE+CREAMOEOLPLATET");
  };
  struct Case {
    QString Clipboard;
    QString Message;
    PromptIcon Icon;
  };
  // Lower case, a space for "+", and an "=" followed by a line break are all accepted as correct;
  // a wrong answer still uses the information icon, and only an empty clipboard gives a warning.
  const Case cases[] = {
      {"SICE+CREAMOEOLPLATET", correct, PromptIcon::Information},
      {"sice creamoeolplatet", correct, PromptIcon::Information},
      {"SICE CREAMOEOL=\r\nPLATET", correct, PromptIcon::Information},
      {"S I C E", notCorrect("S+I+C+E"), PromptIcon::Information},
      {" \r\n ", notCorrect(""), PromptIcon::Information},
      {"",
       "There is no text on the clipboard to verify.  Locate the email or other document that "
       "contains the answers you want to verify, highlight them, and press Control-C to copy "
       "them to the clipboard.",
       PromptIcon::Warning},
  };
  // Answers are checked against the ice-cream puzzle, whose answer text holds a "+".
  Puzzle = testing::IceCreamPuzzle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Clipboard.toStdString());
    Prompts.Calls.clear();
    Clipboard.Contents = c.Clipboard;
    CommandContext context = Context();
    VerifyAnswers(context);
    ASSERT_EQ(Prompts.Calls.size(), 1u);
    EXPECT_EQ(Prompts.Calls[0].Text, c.Message);
    EXPECT_EQ(Prompts.Calls[0].Icon, c.Icon);
  }
  // Verifying only reads the clipboard; nothing is ever written to it.
  EXPECT_TRUE(Clipboard.Written.empty());
}

}  // namespace
}  // namespace vantrel
