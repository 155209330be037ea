/*
 * Tests WriteFileAtomically, which replaces a file so that a failed save leaves the earlier
 * contents and no stray files. The tests check kept permissions, saving through a symbolic link,
 * refusal of pipes and devices with a message in SaveResult, and removal of temporary files left
 * by killed saves. Full-disk cases run the separate ATOMIC_WRITER program under a file-size limit,
 * or write into a small tmpfs. Contents, Write and FilesIn are the helpers that read back a file
 * and list a folder.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/AtomicFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SpecialFiles.h"

namespace vantrel {
namespace {

const QByteArray kEarlier = "the earlier file\r\n";

// Returns a marker instead of empty bytes, so a missing file fails comparisons with a readable
// value.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Truncates an existing file. An ASSERT here ends only this helper, not the calling test.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList FilesIn(const QString& folder) {
  // Hidden and system entries are listed too, so a leftover temporary file would show up. Sorting
  // by name lets results be compared with sorted lists.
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
  // Qt's owner, group and other bits, leaving out the separate "User" bits that Qt reports for the
  // current user.
  constexpr auto kOwnerGroupOther = QFileDevice::Permissions::fromInt(0x7077);
  EXPECT_EQ(QFileInfo(path).permissions() & kOwnerGroupOther, permissions);
  // Only the target is left, so no temporary file stayed behind.
  EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("puzzle.vcw")});
}

TEST(WriteFileAtomically, SavingThroughASymbolicLinkReplacesTheFileItNames) {
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("real.vwl"));
  const QString link = folder.filePath(QStringLiteral("link.vwl"));
  Write(target, kEarlier);
  ASSERT_TRUE(QFile::link(target, link));

  // The link stays a link while the file it names gets the new contents.
  ASSERT_TRUE(WriteFileAtomically(link, "new"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(Contents(target), "new");
}

TEST(WriteFileAtomically, AFolderThatDoesNotExistFailsWithoutLeavingAnything) {
  QTemporaryDir folder;
  // A missing folder and an empty path both fail, and neither creates anything in the folder.
  EXPECT_FALSE(WriteFileAtomically(folder.filePath(QStringLiteral("none/puzzle.vcw")), "new"));
  EXPECT_FALSE(WriteFileAtomically(QString(), "new"));
  EXPECT_TRUE(FilesIn(folder.path()).isEmpty());
}

// A process whose files may not grow beyond 64 bytes meets a full disk at its first larger write.
TEST(WriteFileAtomically, AFullDiskFailsAndLeavesTheEarlierFileAsItWas) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("puzzle.vcw"));
  Write(path, kEarlier);
  // 65 is just over the 64-byte limit and 100000 is far over it; the helper exits with 1 when the
  // save fails.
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
  // Even "short", 5 bytes against the earlier file's 18, fails on the full file system.
  EXPECT_FALSE(WriteFileAtomically(path, "short"));
  EXPECT_EQ(Contents(path), kEarlier);
  // Only the filler and the untouched original remain.
  EXPECT_EQ(disk.Files(), (QStringList{QStringLiteral("filler"), QStringLiteral("puzzle.vcw")}));
}

// A save over something that is not a regular file is refused with our message, and neither it
// nor anything else in its folder changes.
void ExpectRefusedAndLeftAlone(const QString& folder, const QString& path) {
  // The identity must exist before the save, so that the equality check after it is meaningful.
  const auto before = testing::IdentityOf(path);
  ASSERT_TRUE(before);
  const QStringList filesBefore = FilesIn(folder);
  const SaveResult result = WriteFileAtomically(path, "new");
  EXPECT_FALSE(result.Saved);
  EXPECT_EQ(result.Refusal,
            path + QStringLiteral(" is not a file that VantrelCrossword can replace."));
  EXPECT_EQ(testing::IdentityOf(path), before);
  EXPECT_EQ(FilesIn(folder), filesBefore);
}

TEST(WriteFileAtomically, RefusesToReplaceAPipeOrALinkToOne) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath(QStringLiteral("pipe.vcw"));
  const QString link = folder.filePath(QStringLiteral("link.vcw"));
  ASSERT_TRUE(testing::MakeSpecialFile(testing::SpecialFile::Fifo, pipe));
  ASSERT_TRUE(QFile::link(pipe, link));
  // Checked again after both paths, since the refusal through the link must not touch the pipe it
  // names either.
  const auto pipeBefore = testing::IdentityOf(pipe);
  for (const QString& path : {pipe, link}) {
    SCOPED_TRACE(path.toStdString());
    ExpectRefusedAndLeftAlone(folder.path(), path);
  }
  EXPECT_EQ(testing::IdentityOf(pipe), pipeBefore);
}

TEST(WriteFileAtomically, RefusesToReplaceACharacterDevice) {
  // Skips where the environment cannot create a character device, giving the reason.
  if (const auto reason = testing::CannotMake(testing::SpecialFile::CharacterDevice)) {
    GTEST_SKIP() << *reason;
  }
  QTemporaryDir folder;
  const QString device = folder.filePath(QStringLiteral("nulldev"));
  ASSERT_TRUE(testing::MakeSpecialFile(testing::SpecialFile::CharacterDevice, device));
  ExpectRefusedAndLeftAlone(folder.path(), device);
}

// The number of a process that has ended.
QString EndedProcessNumber() {
  // Started without arguments, the helper exits at once with 2, so its number belongs to a process
  // that has ended.
  QProcess process;
  process.start(QStringLiteral(ATOMIC_WRITER), {});
  process.waitForStarted();
  const qint64 pid = process.processId();
  process.waitForFinished();
  return QString::number(pid);
}

// For example TemporaryName("user.reg", "1234", "k2j4") gives "user.reg.vantrel-1234-k2j4.tmp".
QString TemporaryName(const QString& target, const QString& process, const QString& random) {
  return target + QStringLiteral(".vantrel-") + process + u'-' + random + QStringLiteral(".tmp");
}

TEST(WriteFileAtomically, RemovesWhatKilledSavesOfTheSameFileLeft) {
  QTemporaryDir folder;
  const QString target = QStringLiteral("user.reg");
  Write(folder.filePath(target), kEarlier);
  const QString ended = EndedProcessNumber();
  // The parent of this test process is alive while the test runs.
  const QString running = QString::number(::getppid());
  const QString endedOne = TemporaryName(target, ended, QStringLiteral("k2j4"));
  const QString runningOne = TemporaryName(target, running, QStringLiteral("a1"));
  const QString dayOldOne = TemporaryName(target, running, QStringLiteral("b2"));
  const QString anotherFilesOne =
      TemporaryName(QStringLiteral("other.reg"), ended, QStringLiteral("c3"));
  const QString notOurs = QStringLiteral("user.reg.x81kz.tmp");
  for (const QString& name : {endedOne, runningOne, dayOldOne, anotherFilesOne, notOurs}) {
    Write(folder.filePath(name), "part of a save");
  }
  QFile dayOld(folder.filePath(dayOldOne));
  ASSERT_TRUE(dayOld.open(QIODevice::ReadWrite));
  // Dated 25 hours back; it is expected to go even though its process still runs.
  ASSERT_TRUE(dayOld.setFileTime(QDateTime::currentDateTime().addSecs(-25 * 60 * 60),
                                 QFileDevice::FileModificationTime));
  dayOld.close();

  ASSERT_TRUE(WriteFileAtomically(folder.filePath(target), "new"));
  EXPECT_EQ(Contents(folder.filePath(target)), "new");
  // Kept are the fresh file of the running process, another target's file and a name outside the
  // pattern. The ended process's file and the day-old one go.
  QStringList kept = {target, runningOne, anotherFilesOne, notOurs};
  kept.sort();
  EXPECT_EQ(FilesIn(folder.path()), kept);
}

}  // namespace
}  // namespace vantrel
