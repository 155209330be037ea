/*
 * Answers whether solvers may reveal answers: any nonzero stored flag forbids it, read afresh on
 * every call.
 */
#include "shell/commands/SolvingAllowed.h"

#include "platform/VantrelRegistry.h"
#include "shell/SettingsKeys.h"

namespace vantrel {

bool SolvingAllowed() {
  VantrelRegistry registry;
  registry.SetRootPath(SettingsKeyPath);
  return registry.ValueLong(QStringLiteral("Java disable cheating")) == 0;
}

}  // namespace vantrel
