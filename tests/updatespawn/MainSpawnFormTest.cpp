/*
 * Tests MainSpawnForm in-process, with a ScriptedPrompter and two injected functions in place of
 * real processes. The first records each installer command line and answers installStatus_ for the
 * first one only, and 0 after that. The second records restart commands. HandOff writes a package
 * and a hand-off file into a temporary folder, and WaitForTheInstallation waits for the form's
 * delay timer to stop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedPrompter.h"
#include "platform/installer/InstallerStatus.h"
#include "updatespawn/MainSpawnForm.h"

namespace vantrel::testing {
namespace {

// The form with its installer commands recorded and answered from a table instead of run.
class MainSpawnFormTest : public ::testing::Test {
 protected:
  // form_ is declared last, so every member the lambdas use exists before the form is built.
  MainSpawnFormTest()
      : form_(prompter_, {[this](const QString& line) {
                            commands_.append(line);
                            // Only the first command, the install, gets installStatus_; removals
                            // and the repair always get 0.
                            return commands_.size() == 1 ? installStatus_ : 0;
                          },
                          [this](const QString& command) {
                            restarted_.append(command);
                            return true;
                          }}) {}

  QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  // A hand-off file in the private folder the update library makes, naming a package there,
  // in the ANSI code page (1252 here: "\xe9" is "\u00e9").
  QString HandOff(const QByteArray& codes) {
    EXPECT_TRUE(Write(Path(QStringLiteral("product.msi")), "package"));
    // The folder lines stay in the single-byte code page. The package path goes through
    // encodeName, and the codes are appended as given.
    const QByteArray text = "/opt/Mots crois\xe9s\r\n" + QFile::encodeName(Path("product.msi")) +
                            "\r\n/opt/Mots crois\xe9s/VantrelCrossword\r\n" + codes + "\r\n";
    EXPECT_TRUE(Write(Path(QStringLiteral("Setup1F4A.txt")), text));
    return Path(QStringLiteral("Setup1F4A.txt"));
  }

  static bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  }

  bool WaitForTheInstallation() {
    // An inactive timer means the delayed installation has run; 5 s leaves room beyond the 2 s
    // interval.
    return QTest::qWaitFor([this] { return !form_.DelayTimer->isActive(); }, 5000);
  }

  QTemporaryDir folder_;
  ScriptedPrompter prompter_;
  QStringList commands_;
  QStringList restarted_;
  int installStatus_ = 0;
  MainSpawnForm form_;
};

TEST_F(MainSpawnFormTest, IsASmallFixedCentredWindowWithoutACloseBox) {
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("Updating..."));
  EXPECT_EQ(form_.WaitLabel->text(), QStringLiteral("Please wait..."));
  EXPECT_TRUE(form_.WaitLabel->font().bold());
  EXPECT_EQ(form_.DetailLabel->text(),
            QStringLiteral("Updated software is being installed on your computer."));
  EXPECT_FALSE(form_.DetailLabel->font().bold());
  EXPECT_FALSE(form_.LogoImage->pixmap().isNull());
  const Qt::WindowFlags flags = form_.windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
  EXPECT_EQ(form_.minimumSize(), form_.maximumSize());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Centred within 2 pixels of Manhattan distance from the centre of the available screen area.
  EXPECT_LE((form_.frameGeometry().center() - screen.center()).manhattanLength(), 2);
  EXPECT_EQ(form_.DelayTimer->interval(), 2000);
  EXPECT_FALSE(form_.DelayTimer->isActive());
}

TEST_F(MainSpawnFormTest, WithoutAnArgumentItOnlyTellsTheUserItIsNotForDirectUse) {
  // Start returns false, one information message with an OK button is shown, and the timer is
  // never started.
  EXPECT_FALSE(form_.Start({}));
  ASSERT_EQ(prompter_.Calls.size(), 1u);
  EXPECT_EQ(prompter_.Calls[0].Text,
            QStringLiteral("This program cannot be used directly.  Use the auto-update feature in "
                           "the product that you wish to update."));
  EXPECT_EQ(prompter_.Calls[0].Icon, PromptIcon::Information);
  EXPECT_EQ(prompter_.Calls[0].Buttons, PromptButtons::Ok);
  EXPECT_FALSE(form_.DelayTimer->isActive());
}

TEST_F(MainSpawnFormTest, RunsTheInstallerCommandLinesInOrderAfterTheDelay) {
  // "{A},{B}," gives three removals, the last with an empty code.
  ASSERT_TRUE(form_.Start({HandOff("{A},{B},")}));
  EXPECT_TRUE(form_.DelayTimer->isActive());
  // Nothing runs until the delay has ended.
  EXPECT_TRUE(commands_.isEmpty());
  ASSERT_TRUE(WaitForTheInstallation());
  const QString package = Path(QStringLiteral("product.msi"));
  EXPECT_EQ(commands_,
            (QStringList{QStringLiteral("msiexec /q /i \"") + package +
                             QStringLiteral("\" TARGETDIR=\"/opt/Mots crois\u00e9s\""),
                         QStringLiteral("msiexec /q /x {A}"), QStringLiteral("msiexec /q /x {B}"),
                         QStringLiteral("msiexec /q /x "),
                         QStringLiteral("msiexec /q /fvomus \"") + package + u'"'}));
  // A successful run deletes the package and restarts the product once, with no message.
  EXPECT_FALSE(QFile::exists(package));
  EXPECT_EQ(restarted_, QStringList{QStringLiteral("/opt/Mots crois\u00e9s/VantrelCrossword")});
  EXPECT_TRUE(prompter_.Calls.empty());
}

TEST_F(MainSpawnFormTest, AnInstallationThatWantsARestartCountsAsFailed) {
  // A restart-required status from the install counts as failure. The removals, the repair and the
  // restart are all skipped, and the package is kept.
  installStatus_ = InstallerStatus::SuccessRestartRequired;
  form_.show();
  ASSERT_TRUE(form_.Start({HandOff("{A}")}));
  ASSERT_TRUE(WaitForTheInstallation());
  EXPECT_EQ(commands_.size(), 1);
  EXPECT_TRUE(QFile::exists(Path(QStringLiteral("product.msi"))));
  EXPECT_TRUE(restarted_.isEmpty());
  // show() was called first so that visibility after the failure can be checked.
  EXPECT_TRUE(form_.isVisible()) << "the window stays until the user ends the program";
}

}  // namespace
}  // namespace vantrel::testing
