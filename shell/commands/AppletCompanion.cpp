/*
 * Handles what follows the saving of an applet page: the shared save-failure text, copying the
 * applet class from the template folder next to the page, and a one-time reminder with an offer of
 * help. WriteAppletBeside returns a CommandResult and prompts nothing on failure, so the caller
 * decides how to show it. Whether the reminder was shown is kept in the registry value "Saved
 * applet" under SettingsKeyPath.
 */
#include "shell/commands/AppletCompanion.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/Prompter.h"
#include "platform/VantrelRegistry.h"
#include "publish/formats/Template.h"
#include "shell/SettingsKeys.h"

namespace vantrel {
namespace {

const QString kAppletFileName = QStringLiteral("VantrelCrossword.class");
const QString kSavedAppletSetting = QStringLiteral("Saved applet");
constexpr int kAppletHelpTopic = 7;

void OfferAppletHelpOnce(CommandContext& context, const HelpTopicOpener& openHelpTopic) {
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  // Only a value of 0 lets the reminder through.
  if (registry.ValueLong(kSavedAppletSetting) != 0) return;
  // The value is stored before the question is asked, so answering Yes or No ends the offer for
  // good.
  registry.SetValueLong(kSavedAppletSetting, -1);
  const PromptAnswer answer = context.Prompts.Ask(
      QStringLiteral("In addition to your web page, the file VantrelCrossword.class has been "
                     "saved.  This file must be uploaded along with your web page.\r\n\r\n"
                     "Would you like more information?  (This message will not be shown "
                     "again.)"),
      PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::Yes);
  if (answer == PromptAnswer::Yes) openHelpTopic(kAppletHelpTopic);
}

}  // namespace

QString InteractivePageSaveFailedText() {
  return QStringLiteral(
      "There was a problem saving the interactive web page.  You may be out of disk space, or you "
      "may not be allowed to save things here.");
}

CommandResult WriteAppletBeside(CommandContext& context, const ExportChoices& choices,
                                const QString& pagePath) {
  // Every page in a folder shares one applet, and a user may have put a newer one there.
  const QString appletPath = QFileInfo(pagePath).absoluteDir().filePath(kAppletFileName);
  // An existing file of that name is neither read nor compared. Only a missing one is written.
  if (!QFileInfo::exists(appletPath)) {
    const std::optional<QByteArray> applet = LoadTemplate(kAppletFileName, context.TemplateFolder);
    // A missing template gives the same generic text as a failed write.
    if (!applet) return CommandResult::Failed(InteractivePageSaveFailedText());
    const SaveResult saved = WriteFileAtomically(appletPath, *applet);
    // The warning is taken from the SaveResult, which is given the generic text.
    if (!saved) return CommandResult::Failed(saved.FailureMessage(InteractivePageSaveFailedText()));
  }
  // The reminder comes only after the applet is in place. Without an opener nobody is asked, and
  // the registry value is left unchanged.
  if (choices.OpenHelpTopic) OfferAppletHelpOnce(context, choices.OpenHelpTopic);
  return CommandResult::Done();
}

}  // namespace vantrel
