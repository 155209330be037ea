// Writes numbered values into the test key the way the program does, one short-lived registry
// object per value, so that several copies running at once can show whether writers lose each
// other's values. Usage: registry_writer <name prefix> <count>
// With "--lock-waits <unknown holder> <other host> <long-wait notice>" (milliseconds) before them
// it writes with those waits for the settings file's lock, and ends with exit code 1 at the
// first value that was not saved.
// With "--die-holding-lock" instead it takes the settings file's lock and ends without giving it
// back, as a copy of the program that crashed would.
#include <unistd.h>

#include <QString>
#include <chrono>
#include <functional>

#include "platform/RegistryFile.h"
#include "platform/RegistryPaths.h"
#include "platform/SettingsLock.h"
#include "platform/VantrelRegistry.h"

namespace {

const QString kTestKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Test");

QString Argument(const char* argument) { return QString::fromLocal8Bit(argument); }

QString UserFile() { return vantrel::RegistryFilePath(QStringLiteral("HKEY_CURRENT_USER")); }

std::chrono::milliseconds Milliseconds(const char* argument) {
  return std::chrono::milliseconds(Argument(argument).toLongLong());
}

using ValueWriter = std::function<bool(const QString& name, int number)>;

bool WriteAsTheProgramDoes(const QString& name, int number) {
  vantrel::VantrelRegistry registry;
  registry.SetRootPath(kTestKey);
  if (!registry.IsOpen()) return false;
  registry.SetValueLong(name, number);
  return true;
}

ValueWriter WriterWithWaits(const vantrel::SettingsLockWaits& waits) {
  return [waits](const QString& name, int number) {
    vantrel::RegistryFile file(UserFile(), waits);
    return file.Change(
        [&](vantrel::RegistryDocument& keys) { keys.EnsureKey(kTestKey).SetValue(name, number); });
  };
}

int WriteValues(const ValueWriter& write, const char* prefix, const char* count) {
  const int values = Argument(count).toInt();
  for (int i = 0; i < values; ++i) {
    if (!write(Argument(prefix) + QString::number(i), i)) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (argc == 2 && mode == "--die-holding-lock") {
    const vantrel::SettingsLock lock(UserFile(), {});
    if (lock.Result() != vantrel::SettingsLockResult::Taken) return 1;
    ::_exit(0);
  }
  if (argc == 7 && mode == "--lock-waits") {
    const vantrel::SettingsLockWaits waits{Milliseconds(argv[2]), Milliseconds(argv[3]),
                                           Milliseconds(argv[4])};
    return WriteValues(WriterWithWaits(waits), argv[5], argv[6]);
  }
  if (argc != 3) return 2;
  return WriteValues(WriteAsTheProgramDoes, argv[1], argv[2]);
}
