#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace vantrel::testing {

// Runs registry_writer (RegistryWriter.cpp) with the arguments.
inline std::unique_ptr<QProcess> StartWriter(const QStringList& arguments) {
  auto writer = std::make_unique<QProcess>();
  writer->setReadChannel(QProcess::StandardError);
  writer->start(QStringLiteral(REGISTRY_WRITER), arguments);
  return writer;
}

inline void ExpectFinishedCleanly(QProcess& writer) {
  ASSERT_TRUE(writer.waitForFinished(300000));
  ASSERT_EQ(writer.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(writer.exitCode(), 0);
}

// Whether the writer wrote text to its standard error within a minute; what it wrote goes to
// written.
inline bool WaitForLog(QProcess& writer, const QString& text, QString& written) {
  const QDeadlineTimer deadline(60000);
  while (!written.contains(text)) {
    if (!writer.waitForReadyRead(deadline.remainingTime())) return false;
    written += QString::fromUtf8(writer.readAllStandardError());
  }
  return true;
}

}  // namespace vantrel::testing
