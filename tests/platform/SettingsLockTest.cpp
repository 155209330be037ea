#include <gtest/gtest.h>
#include <sys/file.h>

#include <QFile>
#include <QString>

#include "platform/VantrelRegistry.h"
#include "tests/platform/RegistryWriterProcess.h"
#include "tests/platform/TemporaryRegistry.h"

namespace vantrel {
namespace {

using testing::ExpectFinishedCleanly;
using testing::StartWriter;

const QString kHour = QStringLiteral("3600000");
const QString kShort = QStringLiteral("100");

QString LockOf(const testing::TemporaryRegistry& store) {
  return store.UserFile() + QStringLiteral(".lock");
}

qint32 WrittenValue(const QString& name) {
  VantrelRegistry registry;
  registry.SetRootPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Test"));
  return registry.GetValueLong(name, -1);
}

// The writer takes the lock only after the wait of the lock's kind: each case makes the wait of
// the other kind an hour, so a lock taken for the wrong kind would keep the writer waiting.
TEST(SettingsLock, ALockLeftBehindIsTakenOverAfterTheWaitOfItsKind) {
  const struct {
    const char* Kind;
    QByteArray Lock;
    QString UnknownHolderWait;
    QString OtherHostWait;
  } cases[] = {
      {"empty", "", kShort, kHour},
      {"damaged", "\x01\x02 not a lock \xff\n", kShort, kHour},
      {"of another host", "4242\nvantrelcrossword\nanother-host.example\n", kHour, kShort},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Kind);
    testing::TemporaryRegistry store;
    testing::TemporaryRegistry::Overwrite(LockOf(store), test.Lock);
    ExpectFinishedCleanly(
        *StartWriter({QStringLiteral("--lock-waits"), test.UnknownHolderWait, test.OtherHostWait,
                      kHour, QStringLiteral("Value"), QStringLiteral("2")}));
    EXPECT_EQ(WrittenValue(QStringLiteral("Value1")), 1);
    EXPECT_FALSE(QFile::exists(LockOf(store)));
  }
}

// A lock whose file another process still holds cannot be removed, as when a copy hangs right
// after making it: the write gives up with a note in the log, and the next write after the
// lock is released goes through.
TEST(SettingsLock, AWriteGivesUpOnALockLeftBehindThatCannotBeRemoved) {
  testing::TemporaryRegistry store;
  const QByteArray settings =
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Test]\r\n\"Kept\"=dword:00000001\r\n";
  testing::TemporaryRegistry::Overwrite(store.UserFile(), settings);
  testing::TemporaryRegistry::Overwrite(LockOf(store), "");
  QFile held(LockOf(store));
  ASSERT_TRUE(held.open(QIODevice::ReadOnly));
  ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

  auto writer = StartWriter({QStringLiteral("--lock-waits"), kShort, kShort, kHour,
                             QStringLiteral("Lost"), QStringLiteral("1")});
  ASSERT_TRUE(writer->waitForFinished(300000));
  EXPECT_EQ(writer->exitCode(), 1);
  EXPECT_TRUE(QString::fromUtf8(writer->readAllStandardError())
                  .contains(QStringLiteral("A setting was not saved to %1: its lock file was left "
                                           "behind and cannot be removed")
                                .arg(store.UserFile())));
  EXPECT_EQ(testing::TemporaryRegistry::Contents(store.UserFile()), settings);

  ASSERT_EQ(::flock(held.handle(), LOCK_UN), 0);
  ExpectFinishedCleanly(*StartWriter({QStringLiteral("--lock-waits"), kShort, kShort, kHour,
                                      QStringLiteral("Saved"), QStringLiteral("1")}));
  EXPECT_EQ(WrittenValue(QStringLiteral("Saved0")), 0);
  EXPECT_EQ(WrittenValue(QStringLiteral("Kept")), 1);
}

}  // namespace
}  // namespace vantrel
