#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

#include "platform/installer/InstallerService.h"

namespace vantrel {
class Prompter;
}

namespace vantrel::autoupdate {

// What the update control needs of the machine beyond the network: the platform's package
// installer, the installer helper's program to hand the package to, and where its one message
// goes. The library and the command-line host pass the real ones; tests pass their own.
struct UpdateServices {
  std::function<std::unique_ptr<InstallerService>()> CreateInstaller;
  std::function<QByteArray()> HelperProgram;
  Prompter& Prompts;
};

}  // namespace vantrel::autoupdate
