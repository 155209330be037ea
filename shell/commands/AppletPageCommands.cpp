/*
 * Saves a web page that plays the puzzle through a Java applet. SaveAppletPage asks for a path and
 * passes it to WriteAppletPage. WriteAppletPage loads the HtmlTemplateJava template, builds and
 * writes the page, copies the applet beside it, and finally offers the one-time help. Each failing
 * step ends the chain once LoadExportTemplate or WriteExportFile has shown kSaveFailed, and the
 * registry value "Saved applet" is the only state kept between runs.
 */
#include "shell/commands/AppletPageCommands.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "engine/Crossword.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "platform/VantrelRegistry.h"
#include "publish/formats/AppletPage.h"
#include "shell/DebugLog.h"
#include "shell/SettingsKeys.h"
#include "shell/commands/ExportFile.h"
#include "shell/commands/InteractivePageCommands.h"
#include "shell/commands/SolvingAllowed.h"

namespace vantrel {
namespace {

// Taken from InteractivePageSaveFailedText, so failures of this page read like those of the
// interactive page.
const QString kSaveFailed = InteractivePageSaveFailedText();
const QString kAppletFileName = QStringLiteral("VantrelCrossword.class");
const QString kSavedAppletSetting = QStringLiteral("Saved applet");
constexpr int kAppletHelpTopic = 7;

// Every page in a folder shares one applet, and a user may have put a newer one there.
bool WriteAppletBeside(CommandContext& context, const QString& pagePath) {
  const QString appletPath = QFileInfo(pagePath).absoluteDir().filePath(kAppletFileName);
  // An existing file counts as success without being read.
  if (QFileInfo::exists(appletPath)) return true;
  const std::optional<QByteArray> applet =
      LoadExportTemplate(context, kAppletFileName, kSaveFailed);
  // The warning was already shown by LoadExportTemplate, which received kSaveFailed.
  if (!applet) return false;
  return WriteExportFile(context, appletPath, *applet, kSaveFailed);
}

void OfferAppletHelpOnce(CommandContext& context, const HelpTopicOpener& openHelpTopic) {
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  // Only a value of 0 lets the reminder through. The value is set to -1 before asking, so either
  // answer ends the offer.
  if (registry.ValueLong(kSavedAppletSetting) != 0) return;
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

void SaveAppletPage(CommandContext& context, const HelpTopicOpener& openHelpTopic) {
  // With rightToLeftToo true, right-to-left puzzles are refused here as well.
  if (RefuseLanguageOptions(context, /*rightToLeftToo=*/true)) return;
  const QString path = AskWebPagePath(context);
  // An empty path ends the command with nothing written and nothing opened.
  if (path.isEmpty()) return;
  // SolvingAllowed is read at the moment of saving, not earlier.
  WriteAppletPage(context, path, SolvingAllowed(), openHelpTopic);
  // Opened even after a failure: the user sees what the path holds now.
  context.Shell.OpenWithShell(path);
}

void WriteAppletPage(CommandContext& context, const QString& path, bool solvingAllowed,
                     const HelpTopicOpener& openHelpTopic) {
  // The log line is written before any step, so it appears even when the template cannot be
  // loaded.
  context.Log.DebugWriteLog(QStringLiteral("Created a web page using the Java applet."));
  const std::optional<QByteArray> templateBytes =
      LoadExportTemplate(context, QStringLiteral("HtmlTemplateJava"), kSaveFailed);
  if (!templateBytes) return;
  const QByteArray page =
      BuildAppletPage(context.Puzzle, *templateBytes, solvingAllowed, context.CodePage);
  // Order matters here. A page that failed to write leaves no applet copied, and the help offer
  // comes only after both files are in place.
  if (!WriteExportFile(context, path, page, kSaveFailed)) return;
  if (!WriteAppletBeside(context, path)) return;
  if (openHelpTopic) OfferAppletHelpOnce(context, openHelpTopic);
}

}  // namespace vantrel
