#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "Fixtures.h"

namespace vantrel::testing {

// Compares a picture with its expected bytes in tests/data/publish-images. On a difference the
// picture is left in the temporary folder, where a reader or a binary diff can show why.
inline ::testing::AssertionResult MatchesImageFixture(const QByteArray& actual,
                                                      const QString& name) {
  const QByteArray expected = PublishFixture(QStringLiteral("../publish-images/") + name);
  if (actual == expected) return ::testing::AssertionSuccess();
  const QString keptAt = QDir::temp().filePath(name);
  QFile kept(keptAt);
  if (kept.open(QIODevice::WriteOnly)) kept.write(actual);
  return ::testing::AssertionFailure()
         << name.toStdString() << " differs; the picture made is in " << keptAt.toStdString();
}

}  // namespace vantrel::testing
