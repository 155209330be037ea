// Copied beside an installed program's folders, this test stands where the installed program
// stands: with nothing registered, the About window finds the update library the installation
// put in the private folder, and offers "Check for updates".
#include <gtest/gtest.h>

#include <QLabel>

#include "ScriptedDesktop.h"
#include "ScriptedPrompter.h"
#include "controls/VantrelLink.h"
#include "platform/component/ComponentRegistry.h"
#include "shell/about/AboutForm.h"
#include "shell/about/ComponentUpdateControl.h"
#include "shell/branding/LoadBranding.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel::testing {
namespace {

TEST(InstalledAbout, OffersUpdatesWithoutARegistration) {
  TemporaryRegistry registry;
  ASSERT_TRUE(RegisteredComponentLibrary(UpdateControlClassId).isEmpty());
  Branding branding;
  ScriptedPrompter prompter;
  RecordingShellOpen shell;
  AboutForm about(
      nullptr, AboutServices{branding, prompter, shell, InstalledUpdateControls(), [] {}, [] {}});
  about.show();
  EXPECT_TRUE(about.UpdateLink->isVisible());
  EXPECT_TRUE(about.UpdateIcon->isVisible());
  EXPECT_TRUE(prompter.Calls.empty());
}

}  // namespace
}  // namespace vantrel::testing
