// Writes numbered values into the test key the way the program does, one short-lived registry
// object per value, so that several copies running at once can show whether writers lose each
// other's values. Usage: registry_writer <name prefix> <count>
#include <QString>

#include "platform/VantrelRegistry.h"

int main(int argc, char** argv) {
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
