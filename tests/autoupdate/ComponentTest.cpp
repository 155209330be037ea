// The program's side of updates with the real update component: registration, the About
// window's link, its failure message, and a whole update from "Check for updates".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include "ModalDriver.h"
#include "ScriptedDesktop.h"
#include "ScriptedPrompter.h"
#include "ToyPackages.h"
#include "UpdateServer.h"
#include "controls/VantrelLink.h"
#include "platform/VantrelRegistry.h"
#include "platform/component/ComponentLoader.h"
#include "platform/component/ComponentRegistry.h"
#include "platform/installer/InstallerService.h"
#include "shell/about/AboutForm.h"
#include "shell/about/ComponentUpdateControl.h"
#include "shell/branding/LoadBranding.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel::testing {
namespace {

// The path of the real update component library, used both to register it and to compare with what
// the registry records.
const QString kLibrary = QStringLiteral(VANTREL_UPDATE_COMPONENT);
// kWait is in milliseconds, one minute for each wait on the update dialog or the restarted
// product.
constexpr int kWait = 60000;

// The component's control with some of what the About window tells it replaced: a test must
// neither install into nor restart the test program.
class RedirectedControl : public UpdateControl {
 public:
  // A replacement that is set reaches the real control instead of the About window's value, and
  // one left empty lets the window's value through. An empty QString counts as set, which is how a
  // check can be given no address.
  struct Replacements {
    std::optional<QString> URL;
    std::optional<QString> AppPath;
    std::optional<QString> AppEXE;
  };

  RedirectedControl(std::unique_ptr<UpdateControl> control, Replacements replacements)
      : control_(std::move(control)), replacements_(std::move(replacements)) {}

  void SetAppName(const QString& name) override { control_->SetAppName(name); }
  // Only the address, the application path and the executable name can be replaced. Every other
  // call goes to the real control unchanged.
  void SetURL(const QString& url) override { control_->SetURL(replacements_.URL.value_or(url)); }
  void SetAppEXE(const QString& name) override {
    control_->SetAppEXE(replacements_.AppEXE.value_or(name));
  }
  void SetAppPath(const QString& path) override {
    control_->SetAppPath(replacements_.AppPath.value_or(path));
  }
  void SetVersionMajor(const QString& number) override { control_->SetVersionMajor(number); }
  void SetVersionMinor(const QString& number) override { control_->SetVersionMinor(number); }
  void SetVersionRevision(const QString& number) override { control_->SetVersionRevision(number); }
  std::optional<AutomationError> ShowDialog() override { return control_->ShowDialog(); }
  void SetHostActions(std::function<void()> beforeClose,
                      std::function<void()> closeProgram) override {
    control_->SetHostActions(std::move(beforeClose), std::move(closeProgram));
  }

 private:
  std::unique_ptr<UpdateControl> control_;
  Replacements replacements_;
};

// The returned factory creates the real control through RegisteredUpdateControls. Any error from
// that creation comes back unchanged, and only a created control is wrapped.
UpdateControlFactory Redirected(RedirectedControl::Replacements replacements) {
  return [replacements]() -> std::variant<std::unique_ptr<UpdateControl>, AutomationError> {
    auto created = RegisteredUpdateControls()();
    if (auto* error = std::get_if<AutomationError>(&created)) return *error;
    return std::make_unique<RedirectedControl>(
        std::move(std::get<std::unique_ptr<UpdateControl>>(created)), replacements);
  };
}

// Sends a move and then a left-button release at (5, 5) straight to the widget, with no press
// between them.
void ClickPicture(QWidget* button) {
  for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonRelease}) {
    // The move carries no button. The release names the left button as the one released, with no
    // buttons still held.
    const Qt::MouseButton pressed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), pressed,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &event);
  }
}

class ComponentTest : public ::testing::Test {
 protected:
  // The save and exit services only record "save" and "exit" in events_. A test can therefore see
  // whether, and in which order, the program was asked to save and to end, without either
  // happening.
  std::unique_ptr<AboutForm> OpenAbout(UpdateControlFactory factory) {
    auto about = std::make_unique<AboutForm>(
        nullptr, AboutServices{branding_, prompter_, shell_, std::move(factory),
                               [this] { events_ << "save"; }, [this] { events_ << "exit"; }});
    about->show();
    return about;
  }

  // The temporary registry is built first and destroyed last, so registration and every About
  // window use it rather than the user's own.
  TemporaryRegistry registry_;
  Branding branding_;
  ScriptedPrompter prompter_;
  RecordingShellOpen shell_;
  QStringList events_;
};

TEST_F(ComponentTest, TheLinkShowsExactlyWhileTheComponentIsRegistered) {
  // Before registration, no link is shown.
  EXPECT_TRUE(OpenAbout(RegisteredUpdateControls())->UpdateLink->isHidden());

  ASSERT_EQ(RunRegistrationEntryPoint(kLibrary, ComponentEntryPoint::Register), 0);
  EXPECT_EQ(RegisteredComponentLibrary(QStringLiteral("VantrelUpdateOCX.VantrelAutoUpdate")),
            kLibrary);
  {
    const auto about = OpenAbout(RegisteredUpdateControls());
    EXPECT_FALSE(about->UpdateLink->isHidden());
    EXPECT_FALSE(about->UpdateIcon->isHidden());
    // The entry point is resolved from the library that is already loaded, while the About window
    // still holds its control.
    auto canUnloadNow = reinterpret_cast<CanUnloadNowFunction>(
        QLibrary(kLibrary).resolve(ComponentEntryPoint::CanUnloadNow));
    ASSERT_NE(canUnloadNow, nullptr);
    EXPECT_EQ(canUnloadNow(), ComponentBusy) << "the About window holds a control";
  }

  // The class stays registered but points at a library that does not exist, and the link must then
  // stay hidden.
  RecordComponentClass(QStringLiteral("VantrelUpdateOCX.VantrelAutoUpdate"),
                       registry_.Folder() + QStringLiteral("/missing.so"));
  EXPECT_TRUE(OpenAbout(RegisteredUpdateControls())->UpdateLink->isHidden());

  ASSERT_EQ(RunRegistrationEntryPoint(kLibrary, ComponentEntryPoint::Unregister), 0);
  EXPECT_TRUE(
      RegisteredComponentLibrary(QStringLiteral("VantrelUpdateOCX.VantrelAutoUpdate")).isEmpty());
  EXPECT_TRUE(OpenAbout(RegisteredUpdateControls())->UpdateIcon->isHidden());
  // Nothing in this test may prompt the user, whether showing or hiding the link.
  EXPECT_TRUE(prompter_.Calls.empty());
}

TEST_F(ComponentTest, ACheckWithoutAnAddressShowsTheControlsError) {
  ASSERT_EQ(RunRegistrationEntryPoint(kLibrary, ComponentEntryPoint::Register), 0);
  // The empty address replaces the configured one, so the real control reports its own error. The
  // About window must show that error and stay open without asking the program to save or end.
  const auto about = OpenAbout(Redirected({QString(), {}, {}}));
  QTest::mouseClick(about->UpdateLink, Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_EQ(prompter_.Calls.size(), 1u);
  EXPECT_EQ(prompter_.Calls[0].Text,
            QStringLiteral("There was a problem checking for VantrelCrossword updates:\r\n\r\n"
                           "Error -2147220504: No update URL was specified."));
  EXPECT_TRUE(about->isVisible());
  EXPECT_TRUE(events_.isEmpty());
}

// "Check for updates" against the organisation's own update server, in the dialog.
class AboutUpdateTest : public ComponentTest {
 protected:
  // Registers the component and trusts the test key. It stores the server's catalogue address as
  // the machine's "Update URL" and makes a product folder with a restart script. Last, it puts on
  // the server a toy package and a catalogue line offering it as version 1.3.0.
  void SetUp() override {
    ASSERT_EQ(RunRegistrationEntryPoint(kLibrary, ComponentEntryPoint::Register), 0);
    ASSERT_TRUE(server_.IsRunning() && key_.IsValid());
    TrustKeys({key_.PublicKey()});
    VantrelRegistry machine;
    machine.SetRootPath(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword"));
    machine.SetValue(QStringLiteral("Update URL"), server_.Url(QStringLiteral("updates.aul")));

    ASSERT_TRUE(QDir(work_.Folder()).mkdir(QStringLiteral("product")));
    // When run, the script writes a file named after itself plus ".ran", which is how the signed
    // test learns that the product was restarted.
    ASSERT_TRUE(ToyPackages::Write(Product(QStringLiteral("restart")),
                                   "#!/bin/sh\necho restarted > \"$0.ran\"\n"));
    ASSERT_TRUE(QFile::setPermissions(Product(QStringLiteral("restart")),
                                      QFile::ReadOwner | QFile::ExeOwner));
    // The package is built as Toy 1.1.0 although the catalogue offers it as 1.3.0, so the
    // installed notes read "Toy 1.1.0".
    const QString package = toys_.Build(QStringLiteral("1.1.0"));
    ASSERT_FALSE(package.isEmpty());
    server_.Put(QStringLiteral("VantrelCrossword-1.3.0.msi"), ToyPackages::Read(package));
    server_.Put(QStringLiteral("updates.aul"),
                "VantrelCrossword=1.3.0=" +
                    server_.Url(QStringLiteral("VantrelCrossword-1.3.0.msi")).toLatin1() + "\r\n");
  }

  QString Product(const QString& name) const {
    return QDir(work_.Folder()).filePath(QStringLiteral("product/") + name);
  }

  // Clicks "Check for updates"; step gets the update dialog after its Next button.
  void CheckForUpdates(const std::function<void(QWidget*)>& afterNext) {
    // The catalogue address stays as configured. The application path becomes the product folder
    // and the executable becomes "restart", so the update restarts the script rather than the test
    // program.
    const auto about = OpenAbout(Redirected({{}, Product({}), QStringLiteral("restart")}));
    // The one step works on the update dialog: it checks the title, clicks UpdateButton and then
    // hands the dialog to afterNext.
    ModalDriver driver({[&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("AutoUpdate"));
      ClickPicture(dialog->findChild<QWidget*>(QStringLiteral("UpdateButton")));
      afterNext(dialog);
    }});
    QTest::mouseClick(about->UpdateLink, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(driver.Finished());
    // Kept after the click so each test can check whether the update closed the About window.
    aboutOpen_ = about->isVisible();
  }

  UpdateServer server_;
  SigningKey key_;
  ToyPackages toys_;
  bool aboutOpen_ = false;
  // Also the product's folder.
  RedirectedTempFolder work_;
};

TEST_F(AboutUpdateTest, SignedUpdateIsInstalledAndTheProgramAskedToEnd) {
  // The package is signed in the server's folder with the trusted key under the name
  // "VantrelCrossword 1.3.0".
  ASSERT_TRUE(key_.Sign(QDir(server_.Folder()).filePath("VantrelCrossword-1.3.0.msi"),
                        QStringLiteral("VantrelCrossword 1.3.0")));
  CheckForUpdates([](QWidget* dialog) {
    const QPointer<QWidget> window(dialog);
    // The QPointer becomes null if the dialog is deleted, so the wait ends whether the dialog is
    // destroyed or only hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull() || !window->isVisible(); }, kWait));
  });
  // The program is asked to save before it is asked to exit, and each happens once.
  EXPECT_EQ(events_, (QStringList{"save", "exit"}));
  EXPECT_FALSE(aboutOpen_);
  EXPECT_TRUE(prompter_.Calls.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Product("restart.ran")); }, kWait));
  EXPECT_EQ(ToyPackages::Read(Product(QStringLiteral("docs/notes.txt"))),
            QByteArray("Notes of Toy 1.1.0\n"));
  // Exactly one product with the toy's upgrade code is installed after the update.
  EXPECT_EQ(CreateInstallerService()->RelatedProducts(ToyPackages::kUpgradeCode).size(), 1);
}

// The package is never signed here, so the dialog must stop on its unavailable page.
TEST_F(AboutUpdateTest, UnsignedUpdateEndsOnTheUnavailablePage) {
  CheckForUpdates([](QWidget* dialog) {
    // The unavailable page is found by its object name, and the test closes the dialog from there
    // with CloseButton.
    QWidget* unavailable = dialog->findChild<QWidget*>(QStringLiteral("ContentPanel(4)"));
    ASSERT_NE(unavailable, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return unavailable->isVisible(); }, kWait));
    ClickPicture(dialog->findChild<QWidget*>(QStringLiteral("CloseButton")));
  });
  EXPECT_TRUE(events_.isEmpty());
  EXPECT_TRUE(aboutOpen_);
  // The check is over, and without a private folder no helper was ever started.
  EXPECT_TRUE(work_.UpdateFolders().isEmpty());
  // Nothing was installed: the product folder has no docs, and no product has the toy's upgrade
  // code.
  EXPECT_FALSE(QFile::exists(Product(QStringLiteral("docs"))));
  EXPECT_TRUE(CreateInstallerService()->RelatedProducts(ToyPackages::kUpgradeCode).isEmpty());
}

}  // namespace
}  // namespace vantrel::testing
