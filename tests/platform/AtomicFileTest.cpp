#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/AtomicFile.h"
#include "tests/support/FullDisk.h"

namespace vantrel {
namespace {

const QByteArray kEarlier = "the earlier file\r\n";

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

TEST(WriteFileAtomically, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingElse) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("puzzle.vcw"));
  Write(path, kEarlier);
  const auto permissions =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, permissions));

  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(Contents(path), "new");
  constexpr auto kOwnerGroupOther = QFileDevice::Permissions::fromInt(0x7077);
  EXPECT_EQ(QFileInfo(path).permissions() & kOwnerGroupOther, permissions);
  EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("puzzle.vcw")});
}

TEST(WriteFileAtomically, SavingThroughASymbolicLinkReplacesTheFileItNames) {
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("real.vwl"));
  const QString link = folder.filePath(QStringLiteral("link.vwl"));
  Write(target, kEarlier);
  ASSERT_TRUE(QFile::link(target, link));

  ASSERT_TRUE(WriteFileAtomically(link, "new"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(Contents(target), "new");
}

TEST(WriteFileAtomically, AFolderThatDoesNotExistFailsWithoutLeavingAnything) {
  QTemporaryDir folder;
  EXPECT_FALSE(WriteFileAtomically(folder.filePath(QStringLiteral("none/puzzle.vcw")), "new"));
  EXPECT_FALSE(WriteFileAtomically(QString(), "new"));
  EXPECT_TRUE(FilesIn(folder.path()).isEmpty());
}

// A process whose files may not grow beyond 64 bytes meets a full disk at its first larger write.
TEST(WriteFileAtomically, AFullDiskFailsAndLeavesTheEarlierFileAsItWas) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("puzzle.vcw"));
  Write(path, kEarlier);
  for (const int size : {65, 100000}) {
    QProcess writer;
    testing::LimitFileSize(writer, 64);
    writer.start(QStringLiteral(ATOMIC_WRITER), {path, QString::number(size)});
    ASSERT_TRUE(writer.waitForFinished(30000));
    EXPECT_EQ(writer.exitCode(), 1) << size;
    EXPECT_EQ(Contents(path), kEarlier) << size;
    EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("puzzle.vcw")}) << size;
  }
}

TEST(WriteFileAtomically, AFullFileSystemFailsAndLeavesTheEarlierFileAsItWas) {
  testing::SmallFileSystem disk(64);
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
  const QString path = disk.Path(QStringLiteral("puzzle.vcw"));
  Write(path, kEarlier);
  disk.Fill();

  EXPECT_FALSE(WriteFileAtomically(path, QByteArray(100000, 'n')));
  EXPECT_FALSE(WriteFileAtomically(path, "short"));
  EXPECT_EQ(Contents(path), kEarlier);
  EXPECT_EQ(disk.Files(), (QStringList{QStringLiteral("filler"), QStringLiteral("puzzle.vcw")}));
}

}  // namespace
}  // namespace vantrel
