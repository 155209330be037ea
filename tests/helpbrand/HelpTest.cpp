/*
 * Tests how HelpWindows turns a topic number and a window name into a page shown in a Main or Mini
 * window. The tests cover reusing a window and its history, which widget owns each window, the
 * not-found page for unknown topics, and the prompt shown when the help folder is missing. Other
 * tests check the help folder itself: each topic in use must map to an existing page, each page
 * must have a title, and each link must lead to a page.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <memory>

#include "ScriptedPrompter.h"
#include "shell/help/HelpWindows.h"

namespace vantrel {
namespace {

using testing::ScriptedPrompter;

// Topic numbers checked by EveryTopicInUseHasAPage: each must map to a non-empty page name that
// exists as a file in DefaultHelpFolder.
const qint32 kTopicsInUse[] = {0, 2, 6, 7, 101, 102, 103, 104, 105, 106, 107, 108, 109, 208};

// prompter_ is declared before help_, so it is built first and can be handed to help_'s
// constructor. owner_ is a unique_ptr so a test can destroy it while help_ lives on.
class HelpTest : public ::testing::Test {
 protected:
  HelpTest() : owner_(std::make_unique<QWidget>()), help_(prompter_) {
    // The owner is set after construction, so every window help_ opens gets owner_ as its parent.
    help_.SetOwner(owner_.get());
  }

  ScriptedPrompter prompter_;
  std::unique_ptr<QWidget> owner_;
  HelpWindows help_;
};

TEST_F(HelpTest, TopicsOpenTheirPageInTheirWindow) {
  struct Case {
    qint32 Topic;
    const char* Window;
    HelpWindowKind Kind;
    const char* Page;
  };
  const Case cases[] = {
      {0, "", HelpWindowKind::Main, "index.html"},
      {2, "", HelpWindowKind::Main, "tutorial.html"},
      {6, "", HelpWindowKind::Main, "options.html"},
      {7, "", HelpWindowKind::Main, "applet-page.html"},
      {101, "Mini", HelpWindowKind::Mini, "step1-word-list-source.html"},
      {102, "Mini", HelpWindowKind::Mini, "step2-word-list.html"},
      {105, "Mini", HelpWindowKind::Mini, "step5-size.html"},
      {109, "Mini", HelpWindowKind::Mini, "step9-save-print.html"},
      {208, "Mini", HelpWindowKind::Mini, "more-words.html"},
  };
  for (const Case& c : cases) {
    // Each case gets its own prompter and HelpWindows, so a window opened by an earlier case
    // cannot make the other-kind check below fail.
    ScriptedPrompter prompter;
    HelpWindows help(prompter);
    help.SetOwner(owner_.get());
    help.OpenHelpTopic(c.Topic, QString::fromLatin1(c.Window));
    // A topic opens only its own kind of window, so the other kind must still be null.
    const HelpWindowKind other =
        c.Kind == HelpWindowKind::Main ? HelpWindowKind::Mini : HelpWindowKind::Main;
    ASSERT_NE(help.Window(c.Kind), nullptr) << c.Topic;
    EXPECT_EQ(help.Window(other), nullptr) << c.Topic;
    HelpWindow& window = *help.Window(c.Kind);
    EXPECT_EQ(window.CurrentPage(), QString::fromLatin1(c.Page)) << c.Topic;
    EXPECT_TRUE(window.isVisible()) << c.Topic;
    // Non-empty text shows that the page was actually loaded, not just named.
    EXPECT_FALSE(window.Browser()->toPlainText().isEmpty()) << c.Topic;
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - VantrelCrossword Help")))
        << window.windowTitle().toStdString();
    // A page that is found raises no prompt.
    EXPECT_TRUE(prompter.Calls.empty());
  }
}

TEST_F(HelpTest, TheSmallWindowIsSmallAndBelongsToTheOwner) {
  help_.OpenHelpTopic(103, QStringLiteral("Mini"));
  help_.OpenHelpTopic(2, QString());
  const HelpWindow* mini = help_.Window(HelpWindowKind::Mini);
  const HelpWindow* main = help_.Window(HelpWindowKind::Main);
  ASSERT_TRUE(mini && main);
  EXPECT_LT(mini->width(), main->width());
  EXPECT_EQ(mini->parentWidget(), owner_.get());
  EXPECT_EQ(main->parentWidget(), owner_.get());

  // Deleting the owner takes both child windows with it, and Window() must then report null rather
  // than a dangling pointer.
  owner_.reset();
  EXPECT_EQ(help_.Window(HelpWindowKind::Mini), nullptr);
  EXPECT_EQ(help_.Window(HelpWindowKind::Main), nullptr);
}

TEST_F(HelpTest, WindowIsReusedAndRemembersWhereItWas) {
  help_.OpenHelpTopic(102, QStringLiteral("Mini"));
  HelpWindow* first = help_.Window(HelpWindowKind::Mini);
  // The lower-case name still picks the Mini window, so names are matched without regard to case.
  help_.OpenHelpTopic(208, QStringLiteral("mini"));
  ASSERT_EQ(help_.Window(HelpWindowKind::Mini), first);
  EXPECT_EQ(first->CurrentPage(), QStringLiteral("more-words.html"));
  // Because the window is reused, its browser keeps its history, and going back returns to topic
  // 102's page.
  ASSERT_TRUE(first->Browser()->isBackwardAvailable());
  first->Browser()->backward();
  EXPECT_EQ(first->CurrentPage(), QStringLiteral("step2-word-list.html"));
}

TEST_F(HelpTest, UnknownTopicShowsThatTheHelpHasNoSuchPage) {
  // These numbers sit just beside the mapped ones: 1 falls between 0 and 2, 100 and 110 lie just
  // outside 101 to 109, 207 lies below 208, and -5 is negative.
  for (const qint32 topic : {1, 100, 110, 207, -5}) {
    help_.OpenHelpTopic(topic, QStringLiteral("Mini"));
    ASSERT_NE(help_.Window(HelpWindowKind::Mini), nullptr);
    EXPECT_EQ(help_.Window(HelpWindowKind::Mini)->CurrentPage(),
              QStringLiteral("topic-not-found.html"))
        << topic;
  }
  EXPECT_TRUE(prompter_.Calls.empty());
}

TEST_F(HelpTest, MissingHelpPagesAreReported) {
  // The second argument replaces the help folder with a resource path that holds no pages.
  HelpWindows help(prompter_, QStringLiteral(":/no-such-help"));
  help.OpenHelpTopic(2, QString());
  // Exactly one informational prompt, with text that depends on the platform, and no window is
  // opened.
  ASSERT_EQ(prompter_.Calls.size(), 1u);
#ifdef Q_OS_WIN
  EXPECT_EQ(prompter_.Calls[0].Text,
            QStringLiteral("VantrelCrossword was unable to display help.  To display help, you "
                           "must have Internet Explorer 4 or later installed on your computer."));
#else
  // No browser is involved here: the program's own viewer shows the pages installed with it.
  EXPECT_EQ(prompter_.Calls[0].Text,
            QStringLiteral("VantrelCrossword was unable to display help.  To display help, you "
                           "must have the VantrelCrossword help pages installed on your "
                           "computer."));
#endif
  EXPECT_EQ(prompter_.Calls[0].Icon, PromptIcon::Information);
  EXPECT_EQ(help.Window(HelpWindowKind::Main), nullptr);
}

TEST_F(HelpTest, HelpAskedForFromAModalDialogBelongsToTheDialog) {
  help_.OpenHelpTopic(0, QString());
  QDialog options(owner_.get());
  options.setWindowModality(Qt::ApplicationModal);
  options.show();
  // While an application-modal dialog is up, Qt blocks input to other windows, so help opened now
  // must have the dialog as its parent to stay usable.
  help_.OpenHelpTopic(6, QString());
  ASSERT_NE(help_.Window(HelpWindowKind::Main), nullptr);
  EXPECT_EQ(help_.Window(HelpWindowKind::Main)->parentWidget(), &options);
  EXPECT_TRUE(help_.Window(HelpWindowKind::Main)->isVisible());
  options.close();
}

TEST(HelpTopicsTest, WindowNames) {
  EXPECT_EQ(HelpWindowKindForName(QStringLiteral("Mini")), HelpWindowKind::Mini);
  EXPECT_EQ(HelpWindowKindForName(QStringLiteral("MINI")), HelpWindowKind::Mini);
  // An empty name selects the Main window.
  EXPECT_EQ(HelpWindowKindForName(QString()), HelpWindowKind::Main);
  EXPECT_EQ(HelpWindowKindForName(QStringLiteral("Main")), HelpWindowKind::Main);
}

TEST(HelpPagesTest, EveryTopicInUseHasAPage) {
  for (const qint32 topic : kTopicsInUse) {
    const QString page = HelpPageForTopic(topic);
    EXPECT_FALSE(page.isEmpty()) << topic;
    // Page names are relative to DefaultHelpFolder and are joined to it with '/'.
    EXPECT_TRUE(QFile::exists(DefaultHelpFolder + u'/' + page)) << topic;
  }
}

TEST(HelpPagesTest, EveryLinkLeadsToAPageAndEveryPageHasATitle) {
  const QDir folder(DefaultHelpFolder);
  const QStringList pages = folder.entryList({QStringLiteral("*.html")});
  // At least 15 pages are required, so an empty or wrong folder cannot pass the loops below
  // without checking anything.
  ASSERT_GE(pages.size(), 15);
  // Captures each href value, which must name a file in the same folder.
  static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
  // The title must contain at least one character.
  static const QRegularExpression title(QStringLiteral("<title>[^<]+</title>"));
  for (const QString& page : pages) {
    QFile file(folder.filePath(page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(title.match(html).hasMatch()) << page.toStdString();
    for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
      const QString target = match.captured(1);
      EXPECT_TRUE(folder.exists(target)) << page.toStdString() << " -> " << target.toStdString();
    }
  }
}

}  // namespace
}  // namespace vantrel
