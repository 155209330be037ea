#pragma once

#include "shell/about/UpdateControl.h"

namespace vantrel {

// Update controls of the registered update component, reached late-bound; error 339 while the
// component is missing or not registered.
UpdateControlFactory RegisteredUpdateControls();

}  // namespace vantrel
