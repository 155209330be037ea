/*
 * Drives the applet-page export command through the CommandFixture's recording dialogs, prompts,
 * shell and log, with a temporary settings store, and checks what lands on disk, what the user is
 * asked and what is logged. Save gives the fake save dialog one path and runs the export with a
 * help opener that records topics. BuiltInPage and BuiltInApplet rebuild the expected bytes from
 * the shipped templates, so the checks follow any change to them. "Saved applet" and "Java disable
 * cheating" are read and set directly in the store to watch and steer the one-time question and
 * the solving option. Each test gets a fresh fixture holding the fruit puzzle.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>
#include <vector>

#include "CommandFixture.h"
#include "WebPuzzles.h"
#include "platform/VantrelRegistry.h"
#include "publish/formats/AppletPage.h"
#include "publish/formats/LanguageWarning.h"
#include "publish/formats/Template.h"
#include "shell/SettingsKeys.h"
#include "shell/commands/ExportCommand.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel {
namespace {

// The one warning shown whichever step of this export fails: writing the page, reading the page
// template or reading the applet.
const QString kSaveFailed = QStringLiteral(
    "There was a problem saving the interactive web page.  You may be out of disk space, or you "
    "may not be allowed to save things here.");
// The one-time question asked after an applet is saved; CRLF pairs separate its paragraphs.
const QString kAppletQuestion = QStringLiteral(
    "In addition to your web page, the file VantrelCrossword.class has been saved.  This file "
    "must be uploaded along with your web page.\r\n\r\nWould you like more information?  (This "
    "message will not be shown again.)");
// Counted by LogLineCount: one line per save that gets a path, including a save whose page fails,
// and none when the puzzle is refused.
const QByteArray kLogLine = "Created a web page using the Java applet.";

class AppletPageCommands : public testing::CommandFixture {
 protected:
  AppletPageCommands() : CommandFixture(testing::FruitPuzzle()) {}

  // Creates the subfolder before naming the page, so a page can be written into a new folder; with
  // no folder given, mkpath(".") names Folder itself and changes nothing. Expectations call it
  // too, so the folder exists whenever a test names it.
  QString PagePath(const QString& folder = QString()) const {
    QDir(Folder.path()).mkpath(folder.isEmpty() ? QStringLiteral(".") : folder);
    return PathOf(folder.isEmpty() ? QStringLiteral("puzzle.html") : folder + "/puzzle.html");
  }
  // Unlike PagePath it creates nothing; the applet always has the same fixed name and sits beside
  // its page.
  QString AppletPath(const QString& folder = QString()) const {
    return PathOf(folder.isEmpty() ? QStringLiteral("VantrelCrossword.class")
                                   : folder + "/VantrelCrossword.class");
  }

  // The fake dialog returns this path, and an empty one, as in CancelledDialogSavesNothing, ends
  // the command at the dialog. The help opener is what lets the command ask its question:
  // WriteOne, which passes none, asks nothing.
  void Save(const QString& path) {
    Dialogs.Answers = {path};
    ExportChoices choices;
    choices.OpenHelpTopic = [this](int topic) { HelpTopics.push_back(topic); };
    Export(ExportKind::AppletPage, choices);
  }

  // The expected page at code page 1252 from the built-in template; value() throws if the template
  // is missing, so the test fails instead of comparing empty bytes.
  QByteArray BuiltInPage(bool solvingAllowed) const {
    const std::optional<QByteArray> text = LoadTemplate(QStringLiteral("HtmlTemplateJava"), {});
    return BuildAppletPage(Puzzle, text.value(), solvingAllowed, 1252);
  }

  static QByteArray BuiltInApplet() {
    return LoadTemplate(QStringLiteral("VantrelCrossword.class"), {}).value();
  }

  // Opens a new registry at SettingsKeyPath on each call, so it reads what the command has just
  // written; the failure tests expect 0 where nothing was written.
  static qint32 StoredNumber(const QString& name) {
    VantrelRegistry registry;
    registry.SetRootPath(SettingsKeyPath);
    return registry.ValueLong(name);
  }

  static void SetStoredNumber(const QString& name, qint32 number) {
    VantrelRegistry registry;
    registry.SetRootPath(SettingsKeyPath);
    registry.SetValueLong(name, number);
  }

  // Counts every occurrence of the log line in the whole log file, so repeated saves add up.
  qsizetype LogLineCount() const { return Read(Log.Path()).count(kLogLine); }

  testing::TemporaryRegistry TemporaryStore;
  // The topics the help opener received, in call order.
  std::vector<int> HelpTopics;
};

// Each case sets one cause alone: the second resets RightToLeft to false, and the first clears any
// letter pairs. Prompts are cleared so each case counts its own single warning, given before any
// dialog, file, browser call or log line.
TEST_F(AppletPageCommands, RefusesRightToLeftAndLetterPairPuzzles) {
  struct Case {
    bool RightToLeft;
    QString Pairs;
  };
  for (const Case& c : {Case{true, QString()}, Case{false, QStringLiteral("IJ")}}) {
    Puzzle.PuzzleRightToLeft = c.RightToLeft;
    Puzzle.Pairs.ParseCombineSetting(c.Pairs);
    Prompts.Calls.clear();
    Save(PagePath());
    ExpectOnlyWarnings(LanguageOptionsWarningText(), 1);
    EXPECT_TRUE(Dialogs.Calls.empty());
    EXPECT_TRUE(Shell.Opened.empty());
    EXPECT_TRUE(WrittenFiles().isEmpty());
    EXPECT_EQ(LogLineCount(), 0);
  }
}

// The filter lists the chosen extension first, then html and htm, so "htm" appears twice; after
// the cancel nothing is asked or written.
TEST_F(AppletPageCommands, CancelledDialogSavesNothing) {
  Options.HtmlFileExtension = QStringLiteral("htm");
  Save(QString());
  ASSERT_EQ(Dialogs.Calls.size(), 1u);
  EXPECT_EQ(Dialogs.Calls[0].Filter,
            QStringLiteral("Web pages (*.htm)|*.htm;*.html;*.htm|All files (*.*)|*.*"));
  EXPECT_EQ(Dialogs.Calls[0].Title, QStringLiteral("Save web page..."));
  EXPECT_TRUE(Prompts.Calls.empty());
  EXPECT_TRUE(Shell.Opened.empty());
  EXPECT_TRUE(WrittenFiles().isEmpty());
}

// The first page ever brings the question; Yes opens the help on the applet. Later pages, in a
// new folder too, get their applet without a word.
TEST_F(AppletPageCommands, SavesThePageAndTheAppletAndAsksOnceEver) {
  Prompts.Answers = {PromptAnswer::Yes};
  QByteArray pageWhenOpened;
  // Reads the page at the moment the browser is asked to open it, which proves the page is
  // complete by then.
  Shell.OnOpen = [&](const QString& path) { pageWhenOpened = Read(path); };
  Save(PagePath());
  EXPECT_EQ(pageWhenOpened, BuiltInPage(true));
  EXPECT_EQ(Read(AppletPath()), BuiltInApplet());
  ASSERT_EQ(Prompts.Calls.size(), 1u);
  EXPECT_EQ(Prompts.Calls[0].Text, kAppletQuestion);
  EXPECT_EQ(Prompts.Calls[0].Icon, PromptIcon::Question);
  EXPECT_EQ(Prompts.Calls[0].Buttons, PromptButtons::YesNo);
  // Yes leads to exactly one help topic.
  EXPECT_EQ(HelpTopics, std::vector<int>{7});
  // -1 records that the question was asked, so the second save below asks nothing.
  EXPECT_EQ(StoredNumber(QStringLiteral("Saved applet")), -1);

  // A new folder gets its own copy of the applet even though the question is not repeated.
  Save(PagePath(QStringLiteral("second")));
  EXPECT_EQ(Read(AppletPath(QStringLiteral("second"))), BuiltInApplet());
  EXPECT_EQ(Prompts.Calls.size(), 1u);
  EXPECT_EQ(Shell.Opened, (std::vector<QString>{PagePath(), PagePath(QStringLiteral("second"))}));
  EXPECT_EQ(LogLineCount(), 2);
}

// No is recorded just as Yes is: the second save of the same page asks nothing, and no help opens.
TEST_F(AppletPageCommands, NoToTheQuestionOpensNoHelpAndItIsNotAskedAgain) {
  Prompts.Answers = {PromptAnswer::No};
  Save(PagePath());
  Save(PagePath());
  EXPECT_EQ(Prompts.Calls.size(), 1u);
  EXPECT_TRUE(HelpTopics.empty());
}

// The store is read at each save, so the Options dialog applies to the next page.
TEST_F(AppletPageCommands, ForbiddenSolvingReachesThePageThroughTheChecksum) {
  // 1 counts as already asked, like the -1 the command writes, so no prompt interrupts the loop.
  SetStoredNumber(QStringLiteral("Saved applet"), 1);
  // Trace: 1 and -1 both forbid solving and only 0 allows it, matching BuiltInPage(disableCheating
  // == 0).
  for (const qint32 disableCheating : {1, 0, -1}) {
    SetStoredNumber(QStringLiteral("Java disable cheating"), disableCheating);
    Save(PagePath());
    EXPECT_EQ(Read(PagePath()), BuiltInPage(disableCheating == 0)) << disableCheating;
  }
  EXPECT_TRUE(Prompts.Calls.empty());
}

// One applet serves every page of a folder, and the user's own may be newer.
TEST_F(AppletPageCommands, KeepsAnAppletAlreadyInTheFolderAndTakesAReplacementApplet) {
  // The user's applet is in place before the first save; the "other" folder has none.
  QFile own(AppletPath());
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("the user's applet");
  own.close();
  // Replacement templates take the place of the built-in applet and page for both saves.
  AddTemplate(QStringLiteral("VantrelCrossword.class"), "replacement applet");
  AddTemplate(QStringLiteral("HtmlTemplateJava.html"), "(CrosswordName) (AuthorInfo)");
  Save(PagePath());
  Save(PagePath(QStringLiteral("other")));
  // The applet already in the folder is left as it was; only the folder without one receives the
  // replacement.
  EXPECT_EQ(Read(AppletPath()), QByteArray("the user's applet"));
  EXPECT_EQ(Read(AppletPath(QStringLiteral("other"))), QByteArray("replacement applet"));
  // The replacement page has its tokens filled, AuthorInfo with "by " before the name, and a CRLF
  // added after its last line.
  EXPECT_EQ(Read(PagePath()), QByteArray("Fruit salad by Ann Author\r\n"));
}

// Nothing after the failing step happens; the browser is still asked to open the path.
TEST_F(AppletPageCommands, AFailedPageWritesNoAppletAndAsksNothing) {
  // The folder is missing and the command does not create it, so writing the page fails.
  const QString path = PathOf(QStringLiteral("no such folder/puzzle.html"));
  Save(path);
  ExpectOnlyWarnings(kSaveFailed, 1);
  EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("no such folder"))));
  // 0 means no question was recorded, because the applet step never ran.
  EXPECT_EQ(StoredNumber(QStringLiteral("Saved applet")), 0);
  EXPECT_EQ(Shell.Opened, std::vector<QString>{path});
  // The log line is written although the page failed.
  EXPECT_EQ(LogLineCount(), 1);
}

// The page is written before the applet template is read, so the page stays while the applet and
// the question are skipped.
TEST_F(AppletPageCommands, AnAppletThatCannotBeReadIsReportedAndNothingIsAsked) {
  AddUnreadableTemplate(QStringLiteral("VantrelCrossword.class"));
  Save(PagePath());
  ExpectOnlyWarnings(kSaveFailed, 1);
  EXPECT_EQ(Read(PagePath()), BuiltInPage(true));
  EXPECT_FALSE(QFile::exists(AppletPath()));
  EXPECT_EQ(StoredNumber(QStringLiteral("Saved applet")), 0);
}

TEST_F(AppletPageCommands, KeepsAnEarlierPageWhenTheTemplateCannotBeRead) {
  // With the page template unreadable, the earlier page keeps its bytes and no applet is written.
  AddUnreadableTemplate(QStringLiteral("HtmlTemplateJava"));
  QFile earlier(PagePath());
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier page");
  earlier.close();
  Save(PagePath());
  ExpectOnlyWarnings(kSaveFailed, 1);
  EXPECT_EQ(Read(PagePath()), QByteArray("earlier page"));
  EXPECT_FALSE(QFile::exists(AppletPath()));
}

// Without anyone to answer (the command-line maker), the page and applet are written and the
// one-time question waits for the program.
TEST_F(AppletPageCommands, WithoutAHelpOpenerNothingIsAsked) {
  // WriteOne skips the dialog and passes no help opener; "Saved applet" stays 0, so the question
  // is still due at the next save through the dialog.
  WriteOne(ExportKind::AppletPage, PagePath(), WithAnswers(true));
  EXPECT_TRUE(Prompts.Calls.empty());
  EXPECT_EQ(Read(AppletPath()), BuiltInApplet());
  EXPECT_EQ(StoredNumber(QStringLiteral("Saved applet")), 0);
}

}  // namespace
}  // namespace vantrel
