/*
 * Drives the interactive-page export command through the CommandFixture's recording dialogs,
 * prompts, shell and log, with a temporary settings store. Export runs with the fake save dialog
 * answering from Dialogs.Answers, while WriteOne writes straight to a given path. Expected bytes
 * come from BuildInteractivePage with the built-in template and the fixture's Options, so the
 * checks follow both the template and the settings. The stored "Java disable cheating" number
 * decides whether the answers go into the page.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "CommandFixture.h"
#include "WebPuzzles.h"
#include "platform/VantrelRegistry.h"
#include "publish/formats/InteractivePage.h"
#include "publish/formats/LanguageWarning.h"
#include "publish/formats/Template.h"
#include "shell/SettingsKeys.h"
#include "shell/commands/ExportCommand.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel {
namespace {

const QString kSaveFailed = QStringLiteral(
    "There was a problem saving the interactive web page.  You may be out of disk space, or you "
    "may not be allowed to save things here.");
// Counted by LogLineCount: one line per save that gets a path, failed ones included, and none when
// the puzzle is refused or the dialog cancelled.
const QByteArray kLogLine = "Created an interactive dHTML web page.";

class InteractivePageCommands : public testing::CommandFixture {
 protected:
  InteractivePageCommands() : CommandFixture(testing::FruitPuzzle()) {}

  QString PagePath() const { return PathOf(QStringLiteral("puzzle.html")); }

  qsizetype LogLineCount() const { return Read(Log.Path()).count(kLogLine); }

  // Uses the fixture's Options, so a setting a test changes, such as OnlyCheckOnce, reaches the
  // expected page too; value() throws if the template is missing.
  QByteArray BuiltInPage(bool includeAnswers) const {
    const std::optional<QByteArray> text = LoadTemplate(QStringLiteral("HtmlTemplateDhtml"), {});
    return BuildInteractivePage(Puzzle, Options, text.value(), includeAnswers, 1252);
  }

  // A new registry at SettingsKeyPath writes into the store the command reads at its next save.
  void SetStoredNumber(const QString& name, qint32 number) {
    VantrelRegistry registry;
    registry.SetRootPath(SettingsKeyPath);
    registry.SetValueLong(name, number);
  }

  testing::TemporaryRegistry Store;
};

// Each case sets one cause alone, and Prompts is cleared so each case counts exactly one warning,
// given before the save dialog; no page, browser call or log line follows.
TEST_F(InteractivePageCommands, RefusesRightToLeftAndLetterPairPuzzles) {
  struct Case {
    bool RightToLeft;
    QString Pairs;
  };
  for (const Case& c : {Case{true, QString()}, Case{false, QStringLiteral("IJ")}}) {
    Puzzle.PuzzleRightToLeft = c.RightToLeft;
    Puzzle.Pairs.ParseCombineSetting(c.Pairs);
    Prompts.Calls.clear();
    Dialogs.Answers = {PagePath()};
    Export(ExportKind::InteractivePage);
    ASSERT_EQ(Prompts.Calls.size(), 1u);
    EXPECT_EQ(Prompts.Calls[0].Text, LanguageOptionsWarningText());
    EXPECT_EQ(Prompts.Calls[0].Icon, PromptIcon::Warning);
    EXPECT_TRUE(Dialogs.Calls.empty());
    EXPECT_TRUE(Shell.Opened.empty());
    EXPECT_FALSE(QFile::exists(PagePath()));
    EXPECT_EQ(LogLineCount(), 0);
  }
}

// The chosen extension comes first in the filter and is the dialog's default; with no path
// answered, the folder stays without a single file.
TEST_F(InteractivePageCommands, CancelledDialogSavesNothing) {
  Options.HtmlFileExtension = QStringLiteral("php");
  Export(ExportKind::InteractivePage);
  ASSERT_EQ(Dialogs.Calls.size(), 1u);
  EXPECT_TRUE(Dialogs.Calls[0].Save);
  EXPECT_EQ(Dialogs.Calls[0].Filter,
            QStringLiteral("Web pages (*.php)|*.php;*.html;*.htm|All files (*.*)|*.*"));
  EXPECT_EQ(Dialogs.Calls[0].Title, QStringLiteral("Save web page..."));
  EXPECT_EQ(Dialogs.Calls[0].DefaultExtension, QStringLiteral("php"));
  EXPECT_TRUE(Prompts.Calls.empty());
  EXPECT_TRUE(Shell.Opened.empty());
  EXPECT_EQ(LogLineCount(), 0);
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{});
}

// The store is read at each save: a change in the Options dialog applies to the next page.
TEST_F(InteractivePageCommands, SavesLogsAndOpensThePageWithAnswersUnlessCheatingIsDisabled) {
  struct Case {
    std::optional<qint32> DisableCheating;
    bool IncludeAnswers;
  };
  // Trace: with the number unset or 0 the answers are included; 1 and -1 both leave them out.
  const Case cases[] = {{std::nullopt, true}, {1, false}, {0, true}, {-1, false}};
  for (const Case& c : cases) {
    if (c.DisableCheating)
      SetStoredNumber(QStringLiteral("Java disable cheating"), *c.DisableCheating);
    Dialogs.Answers = {PagePath()};
    QByteArray savedWhenOpened;
    // Reads the file when the browser is asked to open it, which proves the page is complete by
    // then.
    Shell.OnOpen = [&](const QString& path) { savedWhenOpened = Read(path); };
    Export(ExportKind::InteractivePage);
    EXPECT_EQ(savedWhenOpened, BuiltInPage(c.IncludeAnswers)) << c.DisableCheating.value_or(99);
    EXPECT_TRUE(Prompts.Calls.empty());
  }
  // Each of the four saves opens the same path and logs one line.
  EXPECT_EQ(Shell.Opened, std::vector<QString>(4, PagePath()));
  EXPECT_EQ(LogLineCount(), 4);
}

TEST_F(InteractivePageCommands, UsesAReplacementTemplateAndTheCheckOnceSetting) {
  // A replacement template takes the place of the built-in page; OnlyCheckOnce is written as
  // "true", and a CRLF ends the last line.
  AddTemplate(QStringLiteral("HtmlTemplateDhtml.htm"), "(CrosswordName): (OnlyCheckOnce)");
  Options.OnlyCheckOnce = true;
  WriteOne(ExportKind::InteractivePage, PagePath(), WithAnswers(true));
  EXPECT_EQ(Read(PagePath()), QByteArray("Fruit salad: true\r\n"));
}

// The browser is still asked to open the path, so the user sees what it holds.
TEST_F(InteractivePageCommands, ReportsAFailedSaveAndStillOpensThePath) {
  // The folder is missing, so the write fails; one warning, one browser call and one log line
  // follow.
  const QString path = Folder.filePath(QStringLiteral("no such folder/puzzle.html"));
  Dialogs.Answers = {path};
  Export(ExportKind::InteractivePage);
  ASSERT_EQ(Prompts.Calls.size(), 1u);
  EXPECT_EQ(Prompts.Calls[0].Text, kSaveFailed);
  EXPECT_EQ(Prompts.Calls[0].Icon, PromptIcon::Warning);
  EXPECT_EQ(Shell.Opened, std::vector<QString>{path});
  EXPECT_EQ(LogLineCount(), 1);
}

TEST_F(InteractivePageCommands, KeepsAnEarlierFileWhenTheTemplateCannotBeRead) {
  // A template that cannot be read leaves the earlier file with its bytes, and WriteOne reports it
  // with the same warning the dialog path uses.
  AddUnreadableTemplate(QStringLiteral("HtmlTemplateDhtml"));
  QFile earlier(PagePath());
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier page");
  earlier.close();
  WriteOne(ExportKind::InteractivePage, PagePath(), WithAnswers(true));
  ASSERT_EQ(Prompts.Calls.size(), 1u);
  EXPECT_EQ(Prompts.Calls[0].Text, kSaveFailed);
  EXPECT_EQ(Read(PagePath()), QByteArray("earlier page"));
}

}  // namespace
}  // namespace vantrel
