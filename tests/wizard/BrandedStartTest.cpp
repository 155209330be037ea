/*
 * Checks what branding does at start-up and what the wizard shows for it. The fixture writes a
 * banner picture into a temporary program folder. Brand runs the external brand tool to write a
 * branding file, may edit it, then names the file in a temporary registry. Each test then calls
 * LoadSettingsAndBranding and builds a prompter and a WizardHarness from the Branding it returns.
 * Other tests cover a FIFO where a file is expected, long branded welcome texts and the greeting a
 * new user gets.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <chrono>
#include <future>

#include "WizardHarness.h"
#include "platform/gui/QtPrompter.h"
#include "shell/about/AboutForm.h"
#include "shell/gui/StartUp.h"
#include "shell/gui/pages/WelcomePage.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel::testing {
namespace {

const QString kProductName = QStringLiteral("VantrelCrossword");
const QString kTitle = QStringLiteral("Caf\u00e9 Puzzles");
const QString kWelcome1 = QStringLiteral("Puzzles for our guests, made at the counter.");
// A strong colour that is easy to tell apart; the banner is filled with it, so finding it at the
// form's corner pixel shows the banner was drawn.
const QColor kBannerColor(200, 30, 60);

// Runs the distributors' tool; true when it wrote the file.
bool RunBrandTool(const QStringList& arguments) {
  QProcess tool;
  // VANTREL_BRAND_TOOL is a compile-time string macro giving the tool's path.
  tool.start(QStringLiteral(VANTREL_BRAND_TOOL), arguments);
  // waitForFinished gives up after 30000 ms, so a hung tool fails the call instead of stalling the
  // run; a crash or any nonzero exit code also counts as failure.
  return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit &&
         tool.exitCode() == 0;
}

// What an installer leaves behind: the machine-wide setting naming the branding file.
void NameBrandingFile(const TemporaryRegistry& store, const QString& name) {
  // Replaces the whole system file with a REGEDIT4 text holding this one value, so no earlier
  // value survives. The name goes in as UTF-8 between quotes, and lines end in \r\n.
  TemporaryRegistry::Overwrite(
      store.SystemFile(),
      "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword]"
      "\r\n\"Customization\"=\"" +
          name.toUtf8() + "\"\r\n");
}

// None writes neither the file nor the setting; Made runs the tool; EditedAfterwards runs the tool
// and then changes one word in the file it wrote.
enum class BrandingFile { None, Made, EditedAfterwards };

// One row of the parameterised test. What names the case in output and in the test name, and
// Branded says whether the loaded branding should be active.
struct BrandedCase {
  const char* What;
  BrandingFile File;
  bool Branded;

  // Lets gtest print a case by its name instead of by its raw bytes.
  friend void PrintTo(const BrandedCase& c, std::ostream* out) { *out << c.What; }
};

// Each test gets its own temporary registry and program folder, so no setting or file carries over
// from one test to the next.
class BrandedStartTest : public ::testing::TestWithParam<BrandedCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programFolder_.isValid());
    // The banner sits in a subfolder, so the branding file has to name it by a relative path.
    ASSERT_TRUE(QDir(programFolder_.path()).mkdir(QStringLiteral("pictures")));
    // 40 x 20 pixels, large enough to cover the pixel at (2, 2) that the test samples.
    QImage banner(40, 20, QImage::Format_RGB32);
    banner.fill(kBannerColor);
    ASSERT_TRUE(banner.save(programFolder_.filePath(QStringLiteral("pictures/top.png"))));
  }

  // A branding file in the program folder, named by its bare name as installers do.
  void Brand(BrandingFile kind) {
    // Nothing is named, so loading finds no branding and the built-in texts are expected.
    if (kind == BrandingFile::None) return;
    // The tool gets the full path, but the registry below gets only the bare name, so the loader
    // has to find the file in the program folder.
    const QString path = programFolder_.filePath(QStringLiteral("brand.txt"));
    ASSERT_TRUE(
        RunBrandTool({QStringLiteral("--title"), kTitle, QStringLiteral("--welcome1"), kWelcome1,
                      QStringLiteral("--banner"), QStringLiteral("pictures\\top.png"), path}));
    if (kind == BrandingFile::EditedAfterwards) {
      // The assertion makes sure the word is really there, so the replace below always changes the
      // contents. With the file edited, BrandingActive is expected to be false.
      QByteArray text = TemporaryRegistry::Contents(path);
      ASSERT_TRUE(text.contains("guests"));
      TemporaryRegistry::Overwrite(path, text.replace("guests", "diners"));
    }
    // Written last, so the setting never names a file that does not exist yet.
    NameBrandingFile(store_, QStringLiteral("brand.txt"));
  }

  TemporaryRegistry store_;
  QTemporaryDir programFolder_;
};

TEST_P(BrandedStartTest, AnAcceptedFileRetitlesTheProgramAndReplacesTheWelcome) {
  const BrandedCase& c = GetParam();
  Brand(c.File);
  Settings settings;
  // Fills settings and returns the branding; both go to the harness below.
  const Branding branding = LoadSettingsAndBranding(settings, programFolder_.path());
  EXPECT_EQ(branding.BrandingActive, c.Branded);

  const QString title = c.Branded ? kTitle : kProductName;
  // The title comes from ApplicationTitle, so message boxes carry the brand's title only when
  // branding is active.
  const QtPrompter prompter(nullptr, ApplicationTitle(branding));
  EXPECT_EQ(prompter
                .MakeBox(QStringLiteral("Message"), PromptIcon::Information, PromptButtons::Ok,
                         PromptAnswer::Ok)
                ->windowTitle(),
            title);

  // A freshly built WelcomePage gives the built-in second text, which the unbranded cases should
  // still show.
  const QString designWelcome2 = WelcomePage(nullptr).WelcomeLabel2->text();
  WizardHarness wizard(settings, branding);
  wizard.Start();
  MainForm& form = wizard.Form();
  EXPECT_EQ(form.windowTitle(), title);
  if (c.Branded) {
    EXPECT_EQ(form.Pages().Welcome->WelcomeLabel1->text(), kWelcome1);
    // Both texts are replaced together, the one the file leaves out by nothing.
    EXPECT_EQ(form.Pages().Welcome->WelcomeLabel2->text(), QString());
  } else {
    EXPECT_TRUE(form.Pages().Welcome->WelcomeLabel1->text().startsWith(
        QStringLiteral("VantrelCrossword lets you easily create crosswords")));
    EXPECT_EQ(form.Pages().Welcome->WelcomeLabel2->text(), designWelcome2);
  }
  // The banner is drawn from the form's top-left corner, so pixel (2, 2) is the banner colour only
  // when a banner is shown.
  const QColor corner = form.grab().toImage().pixelColor(2, 2);
  EXPECT_EQ(corner == kBannerColor, c.Branded);

  // Queued before the click so that the modal About dialog closes at once and ClickNav returns;
  // Calls records the dialog's title.
  wizard.ModalDialogs.Actions.push_back([](QDialog& about) { about.close(); });
  wizard.ClickNav(NavBar::About);
  ASSERT_EQ(wizard.ModalDialogs.Calls.size(), 1u);
  EXPECT_EQ(wizard.ModalDialogs.Calls[0].Title, QStringLiteral("About ") + title);
}

// The three cases cover no file, a file as the tool wrote it, and a file edited afterwards; only
// the second is expected to be branded.
INSTANTIATE_TEST_SUITE_P(
    Files, BrandedStartTest,
    ::testing::Values(BrandedCase{"NoFileNamed", BrandingFile::None, false},
                      BrandedCase{"MadeWithTheTool", BrandingFile::Made, true},
                      BrandedCase{"EditedAfterTheCheck", BrandingFile::EditedAfterwards, false}),
    [](const ::testing::TestParamInfo<BrandedCase>& info) { return info.param.What; });

// Loads the settings and the branding on another thread, so that a load that waits for a
// writer to the FIFO fails the test instead of hanging it.
Branding LoadWithin(std::chrono::seconds deadline, Settings& settings, const QString& programFolder,
                    const QString& fifo) {
  // launch::async forces a new thread. The lambda captures by reference, which holds because get()
  // below always waits for it before this function returns.
  std::future<Branding> loading = std::async(
      std::launch::async, [&] { return LoadSettingsAndBranding(settings, programFolder); });
  // If the load is still running at the deadline, the test records a failure and then releases the
  // reader.
  if (loading.wait_for(deadline) != std::future_status::ready) {
    ADD_FAILURE() << "the start waits for a writer to " << fifo.toStdString();
    // A writer that comes and goes lets the reader go on, to the end of an empty file.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    // O_NONBLOCK keeps this open from blocking; when it fails there is no writer to close, and the
    // get below still waits.
    if (writer >= 0) ::close(writer);
  }
  // Waits for the thread in every case, so settings and programFolder are never used after they go
  // out of scope.
  return loading.get();
}

// A FIFO is no file: named as the branding file it is ignored as a missing one would be, and as a
// banner picture as a picture that cannot be loaded.
TEST(BrandedStart, AFifoWhereAFileIsExpectedNeverHoldsUpTheWindow) {
  // Two rounds: first the branding file itself is a FIFO, then the branding file is real and its
  // banner picture is a FIFO.
  for (const bool bannerIsFifo : {false, true}) {
    SCOPED_TRACE(bannerIsFifo ? "banner" : "branding file");
    TemporaryRegistry store;
    QTemporaryDir programFolder;
    const QString brandingFile = programFolder.filePath(QStringLiteral("brand.txt"));
    const QString fifo =
        bannerIsFifo ? programFolder.filePath(QStringLiteral("top.png")) : brandingFile;
    // The FIFO is made before the tool runs, so the banner path already exists as a FIFO when the
    // branding file names it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // In the branding-file round no tool is run, since the FIFO already stands at brand.txt.
    if (bannerIsFifo) {
      ASSERT_TRUE(RunBrandTool({QStringLiteral("--title"), kTitle, QStringLiteral("--banner"),
                                QStringLiteral("top.png"), brandingFile}));
    }
    NameBrandingFile(store, QStringLiteral("brand.txt"));
    Settings settings;

    const Branding branding =
        LoadWithin(std::chrono::seconds(10), settings, programFolder.path(), fifo);

    // A FIFO branding file counts as missing, while a FIFO banner leaves the branding active but
    // with no banner picture.
    EXPECT_EQ(branding.BrandingActive, bannerIsFifo);
    EXPECT_TRUE(branding.BrandBanner.isNull());
    WizardHarness wizard(settings, branding);
    wizard.Start();
    // The window has to be shown even though the load met a FIFO.
    EXPECT_TRUE(wizard.Form().isVisible());
    EXPECT_EQ(wizard.Form().windowTitle(), bannerIsFifo ? kTitle : kProductName);
  }
}

TEST(BrandedWelcome, TextsLongerThanTheBuiltInOnesAreShownWholeAndMoveTheRestDown) {
  Branding branding;
  branding.BrandingActive = true;
  // Much longer than the built-in text, so the label has to grow and push the widgets below it
  // down.
  branding.BrandWelcome1 = QStringLiteral(
      "Welcome to the puzzle corner of our caf\u00e9.  Every week our guests make crosswords for "
      "one another from the words on the menu, the names of our regulars and whatever else comes "
      "to mind over a cup of coffee.  Ask at the counter for a printed copy of last week's "
      "winner, or make your own and leave it in the box by the door.");
  branding.BrandWelcome2 = QStringLiteral("Help is at the bottom of this window.");
  WizardHarness wizard(Settings{}, branding);
  wizard.Start();
  const WelcomePage& page = *wizard.Form().Pages().Welcome;
  ASSERT_EQ(page.WelcomeLabel1->text(), branding.BrandWelcome1);

  // The widgets in their expected order from top to bottom.
  const QWidget* column[] = {page.WelcomeLabel1, page.WelcomeLabel2, page.WelcomeLabel3,
                             page.NewCrosswordOption, page.OpenCrosswordOption};
  for (const QLabel* label : {page.WelcomeLabel1, page.WelcomeLabel2, page.WelcomeLabel3}) {
    // Each label must be at least as tall as its word-wrapped text needs at its current width, so
    // none is cut off.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()))
        << label->text().toStdString();
  }
  for (std::size_t i = 1; i < std::size(column); ++i) {
    // QRect::bottom() is the last pixel row of a widget, so y greater than it means the two
    // widgets share no row.
    EXPECT_GT(column[i]->y(), column[i - 1]->geometry().bottom()) << i;
  }
  // The last option must still fit inside the page after everything has moved down.
  EXPECT_LE(page.OpenCrosswordOption->geometry().bottom(), page.height());
}

// Answer is the scripted reply to the welcome question; Page is the page the main help window
// should show, empty when no window should open.
struct WelcomeCase {
  const char* What;
  PromptAnswer Answer;
  const char* Page;

  friend void PrintTo(const WelcomeCase& c, std::ostream* out) { *out << c.What; }
};

// Gives each parameterised run a fresh TemporaryRegistry of its own.
class NewUserTest : public ::testing::TestWithParam<WelcomeCase> {
 protected:
  TemporaryRegistry store_;
};

TEST_P(NewUserTest, TheTutorialOpensOnRequestOnTheFirstStartOnly) {
  ScriptedPrompter prompter;
  HelpWindows help(prompter);
  Settings settings;
  prompter.Answers = {GetParam().Answer};
  // With default Settings this counts as a first start, so the user is asked exactly once.
  GreetNewUser(settings, prompter, help);
  ASSERT_EQ(prompter.Calls.size(), 1u);
  EXPECT_TRUE(prompter.Calls[0].Text.startsWith(QStringLiteral("Welcome to VantrelCrossword!")));
  const HelpWindow* window = help.Window(HelpWindowKind::Main);
  // A missing window compares as an empty string, which is what the No case expects.
  EXPECT_EQ(window != nullptr ? window->CurrentPage() : QString(),
            QString::fromLatin1(GetParam().Page));
  EXPECT_EQ(help.Window(HelpWindowKind::Mini), nullptr);
  // The default -1 is left as it is by the greeting.
  EXPECT_EQ(settings.CodePageSetting, -1);

  Settings secondStart;
  // Only CodePageSetting differs from the first Settings, and with it set no further question is
  // asked, so this test ties a first start to that field being left at -1.
  secondStart.CodePageSetting = 204;
  GreetNewUser(secondStart, prompter, help);
  EXPECT_EQ(prompter.Calls.size(), 1u);
  EXPECT_EQ(secondStart.CodePageSetting, 204);
}

INSTANTIATE_TEST_SUITE_P(Answers, NewUserTest,
                         ::testing::Values(WelcomeCase{"Yes", PromptAnswer::Yes, "tutorial.html"},
                                           WelcomeCase{"No", PromptAnswer::No, ""}),
                         [](const ::testing::TestParamInfo<WelcomeCase>& info) {
                           return info.param.What;
                         });

}  // namespace
}  // namespace vantrel::testing
