#include "autoupdate/InstalledServices.h"

#include <QFile>

// Resources of a static library are registered by hand; it has to happen outside any namespace.
static void RegisterHelperResource() { Q_INIT_RESOURCE(spawn); }

namespace vantrel::autoupdate {

namespace {

QByteArray EmbeddedHelper() {
  RegisterHelperResource();
  QFile helper(QStringLiteral(":/File/Spawn"));
  return helper.open(QIODevice::ReadOnly) ? helper.readAll() : QByteArray();
}

}  // namespace

UpdateServices InstalledUpdateServices(Prompter& prompts) {
  return UpdateServices{CreateInstallerService, EmbeddedHelper, prompts};
}

}  // namespace vantrel::autoupdate
