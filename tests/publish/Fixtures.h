/*
 * Reads an expected output from the test data folder. A missing file becomes a marker text that
 * can never match, rather than empty bytes.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vantrel::testing {

// An expected output from tests/data/publish.
inline QByteArray PublishFixture(const QString& name) {
  QFile file(QStringLiteral(VANTREL_TEST_DATA_DIR "/publish/") + name);
  if (!file.open(QIODevice::ReadOnly)) return "missing fixture " + name.toUtf8();
  return file.readAll();
}

}  // namespace vantrel::testing
