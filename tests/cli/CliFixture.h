#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "tests/support/FullDisk.h"

namespace vantrel::testing {

inline const QString kDataDir = QStringLiteral(VANTREL_TEST_DATA_DIR "/cli");

struct CliRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// Runs the maker as a user's shell does, in its own folder with its own settings, so runs never
// share state.
class CliTest : public ::testing::Test {
 protected:
  // With fileSizeLimit the maker meets a full disk at any file it writes larger than that.
  CliRun Run(const QStringList& arguments,
             std::optional<rlim_t> fileSizeLimit = std::nullopt) const {
    return RunProgram(QStringLiteral(VANTREL_CLI), arguments, [&](QProcess& process) {
      if (fileSizeLimit) LimitFileSize(process, *fileSizeLimit);
    });
  }

  // Runs any program the way Run runs the maker; prepare may set the process up further before
  // it starts. The exit code is -1 when the program did not exit by itself.
  CliRun RunProgram(const QString& program, const QStringList& arguments,
                    const std::function<void(QProcess&)>& prepare = nullptr) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTREL_REGISTRY_DIR"), folder_.filePath("settings"));
    environment.insert(QStringLiteral("VANTREL_ANSI_CODEPAGE"), QStringLiteral("1252"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder_.path());
    if (prepare) prepare(process);
    process.start(program, arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }
  // Writes a file into the maker's folder, making the folders its name holds; whether all of it
  // was written.
  bool Write(const QString& name, const QByteArray& bytes) const {
    QDir(folder_.path()).mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  }
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static QString Data(const QString& name) { return kDataDir + u'/' + name; }

  QTemporaryDir folder_;
};

}  // namespace vantrel::testing
