/*
 * Tests the About window against fake services: a ScriptedPrompter that records messages, a
 * RecordingShellOpen that records the addresses opened, and a fake update-control factory.
 * InstalledUpdater's factory stores a Record for every control it makes, and that Record outlives
 * the control. The tests can therefore see the properties the form set, how often each control
 * showed its dialog and whether the form has destroyed it. Each test changes branding_ before
 * calling Open and checks the form right after it is built. The last two tests cover the AboutText
 * helpers that build the web address and the version caption.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <map>

#include "ScriptedDesktop.h"
#include "ScriptedPrompter.h"
#include "controls/VantrelLink.h"
#include "shell/about/AboutForm.h"
#include "shell/about/AboutText.h"
#include "shell/branding/LoadBranding.h"

namespace vantrel {
namespace {

using testing::RecordingShellOpen;
using testing::ScriptedPrompter;

// An update control that remembers what its host told it and fails its dialog on request.
class FakeUpdateControl : public UpdateControl {
 public:
  // Lives in InstalledUpdater, not in the control, so a test can still read it after the form has
  // destroyed the control.
  struct Record {
    std::map<QString, QString> Properties;
    int DialogsShown = 0;
    bool Alive = true;
  };

  FakeUpdateControl(Record& record, std::optional<AutomationError> dialogFailure)
      : record_(record), dialogFailure_(std::move(dialogFailure)) {}
  // Clearing Alive on destruction is how the tests tell a control kept by the form from one
  // released after a check.
  ~FakeUpdateControl() override { record_.Alive = false; }

  void SetAppName(const QString& value) override { record_.Properties["AppName"] = value; }
  void SetURL(const QString& value) override { record_.Properties["URL"] = value; }
  void SetAppEXE(const QString& value) override { record_.Properties["AppEXE"] = value; }
  void SetAppPath(const QString& value) override { record_.Properties["AppPath"] = value; }
  void SetVersionMajor(const QString& value) override {
    record_.Properties["VersionMajor"] = value;
  }
  void SetVersionMinor(const QString& value) override {
    record_.Properties["VersionMinor"] = value;
  }
  void SetVersionRevision(const QString& value) override {
    record_.Properties["VersionRevision"] = value;
  }
  // Each call is counted; a nullopt failure stands for a successful check and makes the form show
  // no message.
  std::optional<AutomationError> ShowDialog() override {
    ++record_.DialogsShown;
    return dialogFailure_;
  }
  void SetHostActions(std::function<void()>, std::function<void()>) override {}

 private:
  Record& record_;
  std::optional<AutomationError> dialogFailure_;
};

// An installed update component: every control it makes is recorded, in order.
struct InstalledUpdater {
  // Records are held by unique_ptr so their addresses stay fixed while the vector grows; each
  // control keeps a reference to its own record.
  std::vector<std::unique_ptr<FakeUpdateControl::Record>> Controls;
  std::optional<AutomationError> DialogFailure;

  // The factory captures this, so the InstalledUpdater must outlive every form built with its
  // factory.
  UpdateControlFactory Factory() {
    return [this]() -> std::variant<std::unique_ptr<UpdateControl>, AutomationError> {
      Controls.push_back(std::make_unique<FakeUpdateControl::Record>());
      // The current DialogFailure is copied into each new control, so it must be set before Open
      // or a click creates that control.
      return std::make_unique<FakeUpdateControl>(*Controls.back(), DialogFailure);
    };
  }
};

class AboutFormTest : public ::testing::Test {
 protected:
  // The default empty factory stands for a missing update component, which the tests expect to
  // hide the update link and icon.
  std::unique_ptr<AboutForm> Open(UpdateControlFactory factory = {}) {
    return std::make_unique<AboutForm>(
        &owner_, AboutServices{branding_, prompter_, shell_, factory, {}, {}});
  }

  // The click lands at (2, 2), inside the link's own area, so the link itself receives the press.
  void Click(VantrelLink* link) { QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2)); }

  // The parent of every form Open builds; its window icon is what lets the form show an icon in
  // the unbranded test.
  QWidget owner_;
  Branding branding_;
  ScriptedPrompter prompter_;
  RecordingShellOpen shell_;
};

TEST_F(AboutFormTest, ShowsTheProgramWithoutBranding) {
  // A blank 16 by 16 pixmap is enough to give the owner a non-null icon for the form to show.
  owner_.setWindowIcon(QIcon(QPixmap(16, 16)));
  InstalledUpdater updater;
  const auto form = Open(updater.Factory());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("About VantrelCrossword"));
  EXPECT_EQ(form->VersionLabel->text(), QStringLiteral("Version 1.2.0"));
  EXPECT_TRUE(form->VersionLabel->font().bold());
  EXPECT_TRUE(form->MoreInfoLabel->text().contains(QStringLiteral("freely")));
  EXPECT_EQ(form->Label1->text(), QStringLiteral("Website:"));
  EXPECT_EQ(form->WebLink->Caption(), QStringLiteral("vantrelcrossword.example"));
  EXPECT_EQ(form->UpdateLink->Caption(), QStringLiteral("Check for updates"));
  EXPECT_EQ(form->CloseButton->Caption(), QStringLiteral("Close"));
  EXPECT_FALSE(form->UpdateLink->isHidden());
  EXPECT_FALSE(form->UpdateIcon->isHidden());
  EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(AboutFormTest, MissingUpdateComponentHidesTheLinkAndItsIcon) {
  // Both with and without branding, a missing component hides the link and its icon without a
  // message to the user.
  for (const bool branded : {false, true}) {
    branding_.BrandingActive = branded;
    branding_.BrandAllowUpdates = true;
    const auto form = Open();
    EXPECT_TRUE(form->UpdateLink->isHidden()) << branded;
    EXPECT_TRUE(form->UpdateIcon->isHidden()) << branded;
    EXPECT_TRUE(prompter_.Calls.empty());
  }
}

TEST_F(AboutFormTest, OtherFailuresOfTheComponentLeaveTheLink) {
  // A factory that returns an error instead of a control; unlike the empty factory, this leaves
  // the link visible and shows no message.
  const auto form = Open([]() -> std::variant<std::unique_ptr<UpdateControl>, AutomationError> {
    return AutomationError{7, QString(), QStringLiteral("Out of memory")};
  });
  EXPECT_FALSE(form->UpdateLink->isHidden());
  EXPECT_TRUE(prompter_.Calls.empty());
}

TEST_F(AboutFormTest, BrandingRetitlesAndReplacesTextPictureAndWebSite) {
  branding_.BrandingActive = true;
  branding_.BrandTitle = QStringLiteral("Puzzle Club");
  branding_.BrandAboutText = QStringLiteral("Made for the Puzzle Club.");
  branding_.BrandWebsite = QStringLiteral("www.puzzleclub.example");
  // The 50 by 40 size is what BackgroundPicture must report, showing that the banner replaced the
  // built-in picture.
  branding_.BrandAboutBanner = QImage(50, 40, QImage::Format_RGB32);
  branding_.BrandAllowUpdates = true;
  InstalledUpdater updater;
  const auto form = Open(updater.Factory());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("About Puzzle Club"));
  EXPECT_EQ(form->MoreInfoLabel->text(), branding_.BrandAboutText);
  EXPECT_EQ(form->WebLink->Caption(), branding_.BrandWebsite);
  EXPECT_EQ(form->BackgroundPicture().size(), QSize(50, 40));
  EXPECT_EQ(form->VersionLabel->text(), QStringLiteral("Version 1.2.0"));
  EXPECT_FALSE(form->UpdateLink->isHidden());
}

TEST_F(AboutFormTest, EmptyBrandingValuesKeepTheDesign) {
  branding_.BrandingActive = true;
  branding_.BrandAllowUpdates = true;
  InstalledUpdater updater;
  const Branding none;
  // A form built from a default Branding with no owner gives the built-in texts and picture that
  // the empty branded form must match.
  const auto plain = std::make_unique<AboutForm>(
      nullptr, AboutServices{none, prompter_, shell_, updater.Factory(), {}, {}});
  const auto form = Open(updater.Factory());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("About VantrelCrossword"));
  EXPECT_EQ(form->MoreInfoLabel->text(), plain->MoreInfoLabel->text());
  EXPECT_EQ(form->WebLink->Caption(), plain->WebLink->Caption());
  EXPECT_EQ(form->BackgroundPicture(), plain->BackgroundPicture());
}

TEST_F(AboutFormTest, BrandingWithoutUpdatesHidesTheLinkEvenWithTheComponent) {
  branding_.BrandingActive = true;
  // Even when the component works, branding with updates off hides the link and its icon.
  branding_.BrandAllowUpdates = false;
  InstalledUpdater updater;
  const auto form = Open(updater.Factory());
  EXPECT_TRUE(form->UpdateLink->isHidden());
  EXPECT_TRUE(form->UpdateIcon->isHidden());
}

TEST_F(AboutFormTest, LoadHandsTheControlTheProgramsIdentityAndKeepsIt) {
  InstalledUpdater updater;
  const auto form = Open(updater.Factory());
  // Building the form creates exactly one control, before any click.
  ASSERT_EQ(updater.Controls.size(), 1u);
  const FakeUpdateControl::Record& control = *updater.Controls[0];
  // AppEXE and AppPath are expected to come from the running test executable, as the form takes
  // them from the application's own file path.
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const std::map<QString, QString> expected{
      {"AppName", "VantrelCrossword"},
      {"URL", "https://vantrelcrossword.example/updates.aul"},
      {"AppEXE", program.completeBaseName()},
      {"AppPath", program.absolutePath()},
      {"VersionMajor", "1"},
      {"VersionMinor", "2"},
      {"VersionRevision", "0"},
  };
  EXPECT_EQ(control.Properties, expected);
  // The control made at load is kept by the form and has not shown its dialog.
  EXPECT_TRUE(control.Alive);
  EXPECT_EQ(control.DialogsShown, 0);
}

TEST_F(AboutFormTest, EachCheckUsesAFreshControlAndReportsItsFailure) {
  InstalledUpdater updater;
  // A failure with a code, a source and a description; the message checked below uses the code and
  // description but not the source.
  updater.DialogFailure = AutomationError{-2147220504, QStringLiteral("VantrelAutoUpdate"),
                                          QStringLiteral("No update URL was specified.")};
  const auto form = Open(updater.Factory());
  form->show();
  Click(form->UpdateLink);
  Click(form->UpdateLink);

  // Three controls: the one made at load plus one fresh control per click, each given the
  // program's identity again.
  ASSERT_EQ(updater.Controls.size(), 3u);
  for (std::size_t check = 1; check <= 2; ++check) {
    EXPECT_EQ(updater.Controls[check]->DialogsShown, 1);
    EXPECT_FALSE(updater.Controls[check]->Alive) << "released after its check";
    EXPECT_EQ(updater.Controls[check]->Properties.at("AppName"),
              QStringLiteral("VantrelCrossword"));
  }
  // The checks do not replace or release the control made at load.
  EXPECT_TRUE(updater.Controls[0]->Alive);
  ASSERT_EQ(prompter_.Calls.size(), 2u);
  // The warning joins its parts with two CR LF pairs and gives the error as its code, a colon and
  // the description.
  EXPECT_EQ(prompter_.Calls[0].Text,
            QStringLiteral("There was a problem checking for VantrelCrossword updates:\r\n\r\n"
                           "Error -2147220504: No update URL was specified."));
  EXPECT_EQ(prompter_.Calls[0].Icon, PromptIcon::Warning);
  EXPECT_EQ(prompter_.Calls[0].Buttons, PromptButtons::Ok);
  EXPECT_TRUE(form->isVisible()) << "the About window stays open";
}

TEST_F(AboutFormTest, SuccessfulCheckSaysNothing) {
  InstalledUpdater updater;
  const auto form = Open(updater.Factory());
  form->show();
  Click(form->UpdateLink);
  ASSERT_EQ(updater.Controls.size(), 2u);
  EXPECT_EQ(updater.Controls[1]->DialogsShown, 1);
  EXPECT_TRUE(prompter_.Calls.empty());
}

TEST_F(AboutFormTest, WebLinkOpensItsAddress) {
  branding_.BrandingActive = true;
  for (const char* website : {"", "https://www.puzzleclub.example/"}) {
    branding_.BrandWebsite = QString::fromLatin1(website);
    const auto form = Open();
    form->show();
    Click(form->WebLink);
  }
  EXPECT_EQ(shell_.Opened,
            (std::vector<QString>{QStringLiteral("http://vantrelcrossword.example"),
                                  QStringLiteral("https://www.puzzleclub.example/")}));
}

TEST_F(AboutFormTest, CloseLinkClosesTheWindow) {
  const auto form = Open();
  form->show();
  ASSERT_TRUE(form->isVisible());
  Click(form->CloseButton);
  EXPECT_FALSE(form->isVisible());
}

TEST(AboutTextTest, WebLinkAddresses) {
  const std::pair<const char*, const char*> cases[] = {
      {"www.example.org", "http://www.example.org"},
      {"example.org/puzzles", "http://example.org/puzzles"},
      {"http://www.example.org", "http://www.example.org"},
      {"https://www.example.org", "https://www.example.org"},
      {"HTTP://WWW.EXAMPLE.ORG", "HTTP://WWW.EXAMPLE.ORG"},
      {"Https://example.org", "Https://example.org"},
      {"httpd.example.org", "http://httpd.example.org"},
      {"", "http://"},
  };
  for (const auto& [text, address] : cases) {
    EXPECT_EQ(WebLinkAddress(QString::fromLatin1(text)), QString::fromLatin1(address)) << text;
  }
}

TEST(AboutTextTest, VersionCaptions) {
  // The caption joins the three numbers with dots, with no padding or trimming of zeros.
  EXPECT_EQ(VersionCaption(1, 2, 0), QStringLiteral("Version 1.2.0"));
  EXPECT_EQ(VersionCaption(3, 2, 14), QStringLiteral("Version 3.2.14"));
  EXPECT_EQ(VersionCaption(4, 0, 7), QStringLiteral("Version 4.0.7"));
  EXPECT_EQ(VersionCaption(10, 0, 100), QStringLiteral("Version 10.0.100"));
}

}  // namespace
}  // namespace vantrel
