// Writes numbered values into the test key the way the program does, one short-lived registry
// object per value, so that several copies running at once can show whether writers lose each
// other's values. Usage: registry_writer <name prefix> <count>
// With "--die-holding-lock" instead it takes the settings file's lock and ends without giving it
// back, as a copy of the program that crashed would.
#include <unistd.h>

#include <QLockFile>
#include <QString>

#include "platform/RegistryFile.h"
#include "platform/VantrelRegistry.h"

int main(int argc, char** argv) {
  if (argc == 2 && QByteArray(argv[1]) == "--die-holding-lock") {
    QLockFile lock(vantrel::RegistryFilePath(QStringLiteral("HKEY_CURRENT_USER")) +
                   QStringLiteral(".lock"));
    if (!lock.tryLock(0)) return 1;
    ::_exit(0);
  }
  if (argc != 3) return 2;
  const QString prefix = QString::fromLocal8Bit(argv[1]);
  const int count = QString::fromLocal8Bit(argv[2]).toInt();
  for (int i = 0; i < count; ++i) {
    vantrel::VantrelRegistry registry;
    registry.SetRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Test"));
    if (!registry.IsOpen()) return 1;
    registry.SetValueLong(prefix + QString::number(i), i);
  }
  return 0;
}
