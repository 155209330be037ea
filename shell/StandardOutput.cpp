#include "shell/StandardOutput.h"

#include <QIODevice>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vantrel {

int FinishStandardOutput(QTextStream& out, const QString& programName, int exitCode) {
  out.flush();
  const bool streamFailed = out.status() != QTextStream::Ok;
  // The stream hands its text to the C library, which may still hold some in its own buffer.
  errno = 0;
  const bool flushFailed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  if (!streamFailed && !flushFailed) return exitCode;
  // The stream's own failure, noted when it happened, names the cause best.
  QString reason =
      streamFailed && out.device() != nullptr ? out.device()->errorString() : QString();
  if (reason.isEmpty() && errno != 0) reason = QString::fromLocal8Bit(std::strerror(errno));
  if (reason.isEmpty()) reason = QStringLiteral("write error");
  QTextStream(stderr) << programName << ": standard output could not be written: " << reason
                      << Qt::endl;
  return 1;
}

}  // namespace vantrel
