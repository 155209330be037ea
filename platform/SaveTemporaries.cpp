/*
 * Creates uniquely named temporary files beside a save target and removes the ones that killed
 * saves left behind. The two public functions share one naming scheme: TemporaryName puts the
 * creating process's number and a random part into the name, and TemporaryNamePattern recognises
 * such names and captures that number. IsLeftBehind then uses the number to ask whether the
 * creator still runs, and the file's age covers process numbers that have since been reused.
 */
#include "platform/SaveTemporaries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <signal.h>

#include <cerrno>
#endif

namespace vantrel {

namespace {

// One day in seconds: 24 * 60 * 60 = 86400.
constexpr qint64 kAbandonedAfterSeconds = 24 * 60 * 60;

bool IsProcessRunning(qint64 pid) {
#ifdef Q_OS_WIN
  const HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  // A process that may not be asked about still runs.
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD exitCode = 0;
  const bool running = GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
  CloseHandle(process);
  return running;
#else
  // Signal 0 sends nothing and only checks whether the process exists; EPERM means it exists under
  // another user, so it counts as running.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

QString TemporaryName(const QString& targetName, qint64 pid, quint64 random) {
  // The random part is written in base 36, so target "settings.ini", process 4242 and random 35
  // give "settings.ini.vantrel-4242-z.tmp".
  return targetName + QStringLiteral(".vantrel-") + QString::number(pid) + u'-' +
         QString::number(random, 36) + QStringLiteral(".tmp");
}

// Matches the names TemporaryName gives for target; the first group is the process number.
QRegularExpression TemporaryNamePattern(const QString& targetName) {
  return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(targetName) +
                            QStringLiteral("\\.vantrel-([0-9]+)-[0-9a-z]+\\.tmp$"));
}

bool IsLeftBehind(const QFileInfo& temporary, qint64 pid) {
  if (temporary.lastModified().secsTo(QDateTime::currentDateTime()) > kAbandonedAfterSeconds) {
    return true;
  }
  // A file of this process is kept until it is a day old, because a save of this process may still
  // be writing it.
  return pid != QCoreApplication::applicationPid() && !IsProcessRunning(pid);
}

}  // namespace

bool OpenTemporaryBeside(const QString& target, QFile& file) {
  const QFileInfo info(target);
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    file.setFileName(info.absoluteDir().filePath(
        TemporaryName(info.fileName(), QCoreApplication::applicationPid(),
                      QRandomGenerator::system()->generate64())));
    // NewOnly makes the open fail when the name already exists, so no existing file is ever reused
    // or truncated.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return true;
    // Only a failure caused by a name that is already taken is retried with a new random part; any
    // other failure, such as a missing folder or no right to write, ends at once.
    if (file.error() != QFileDevice::OpenError || !QFileInfo::exists(file.fileName())) {
      return false;
    }
  }
  return false;
}

void RemoveLeftTemporaries(const QString& target) {
  const QFileInfo info(target);
  const QRegularExpression pattern = TemporaryNamePattern(info.fileName());
  // Hidden is included so that temporaries of a target whose name starts with a dot are found too.
  QDirIterator entries(info.absolutePath(), QDir::Files | QDir::Hidden);
  while (entries.hasNext()) {
    entries.next();
    const QRegularExpressionMatch match = pattern.match(entries.fileName());
    if (match.hasMatch() && IsLeftBehind(entries.fileInfo(), match.captured(1).toLongLong())) {
      QFile::remove(entries.filePath());
    }
  }
}

}  // namespace vantrel
