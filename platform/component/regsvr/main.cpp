// vantrel-regsvr: registers a component library in the settings store, or with -u removes it,
// as installers and `make run` do.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "platform/component/ComponentLoader.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QStringList arguments = application.arguments().mid(1);
  const bool unregister = arguments.removeAll(QStringLiteral("-u")) > 0;
  if (arguments.size() != 1) {
    std::fprintf(stderr, "usage: vantrel-regsvr [-u] LIBRARY\n");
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
