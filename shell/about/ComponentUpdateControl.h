#pragma once

#include "shell/about/UpdateControl.h"

namespace vantrel {

// Update controls of the registered update component, reached late-bound; error 339 while the
// component is missing or not registered.
UpdateControlFactory RegisteredUpdateControls();

// The program's update controls: those of the registered component while one loads, else those of
// the update library installed in the program's private folder, so that an installed program
// offers updates without anyone registering its library.
UpdateControlFactory InstalledUpdateControls();

}  // namespace vantrel
