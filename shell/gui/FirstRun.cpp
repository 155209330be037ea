/*
 * Greets a first-time user: it marks the store as welcomed, writes the first-run defaults, sets
 * the character set to automatic in both the store and the in-memory settings, and offers the
 * tutorial.
 */
#include "shell/gui/FirstRun.h"

#include "platform/Prompter.h"
#include "platform/VantrelRegistry.h"
#include "shell/Settings.h"

namespace vantrel {

bool GreetFirstRun(VantrelRegistry& registry, Settings& settings, Prompter& prompter) {
  // Only exactly 1 counts as welcomed; a missing or different value greets again.
  if (registry.ValueLong(QStringLiteral("Welcomed")) == 1) return false;
  // Stored before asking, so the next start skips the greeting whatever the answer.
  registry.SetValueLong(QStringLiteral("Welcomed"), 1);
  registry.SetValueLong(QStringLiteral("Timeout"), 15);
  // The stored code page and the in-memory CodePageSetting are both set to -1 and kept in step.
  registry.SetValueLong(QStringLiteral("Code page"), -1);
  registry.SetValueLong(QStringLiteral("Code page set"), -1);
  settings.CodePageSetting = -1;
  // Yes is the default answer, so pressing Enter accepts the tutorial.
  return prompter.Ask(
             QStringLiteral(
                 "Welcome to VantrelCrossword!  A tutorial is available if you would like help "
                 "creating your crossword puzzle.  Would you like to see it?  (If you want to see "
                 "it later, just click the Help link on the program window's navigation bar "
                 "anytime.)"),
             PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::Yes) == PromptAnswer::Yes;
}

}  // namespace vantrel
