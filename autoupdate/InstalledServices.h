#pragma once

#include "autoupdate/UpdateServices.h"

namespace vantrel::autoupdate {

// The services of the real thing: the platform's installer service and the installer helper
// this build carries inside itself (its "Spawn" file resource).
UpdateServices InstalledUpdateServices(Prompter& prompts);

}  // namespace vantrel::autoupdate
