// vantrel-regsvr: registers a component library in the settings store, or with -u removes it,
// as installers and `make run` do.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "platform/component/ComponentLoader.h"

namespace {

const char kUsage[] =
    "usage: vantrel-regsvr [-u] LIBRARY\n"
    "\n"
    "Registers the component LIBRARY in the machine-wide settings, where the programs that use\n"
    "it find it by its class identifier; with -u removes its record again.\n"
    "Exit status: 0 on success, 1 when the library's entry point fails, 2 on a usage error.\n";

bool AsksForHelp(const QStringList& arguments) {
  return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

// A full disk or a closed pipe must not pass for a printed help text.
int PrintUsage() {
  if (std::fputs(kUsage, stdout) < 0 || std::fflush(stdout) != 0) {
    std::perror("vantrel-regsvr: standard output could not be written");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  if (AsksForHelp(arguments)) return PrintUsage();
  const bool unregister = arguments.removeAll(QStringLiteral("-u")) > 0;
  if (arguments.size() != 1) {
    std::fprintf(stderr, "vantrel-regsvr: name one component library.  Try --help.\n");
    return 2;
  }
  const QString library = QFileInfo(arguments.front()).absoluteFilePath();
  const char* entryPoint = unregister ? vantrel::ComponentEntryPoint::Unregister
                                      : vantrel::ComponentEntryPoint::Register;
  const int result = vantrel::RunRegistrationEntryPoint(library, entryPoint);
  if (result != vantrel::ComponentSuccess) {
    std::fprintf(stderr, "%s in %s failed: %d\n", entryPoint, qPrintable(library), result);
    return 1;
  }
  return 0;
}
