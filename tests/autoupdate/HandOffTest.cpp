#include <gtest/gtest.h>

#include "autoupdate/HandOff.h"

namespace vantrel::autoupdate {
namespace {

TEST(HandOffTest, PackageFileNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://example.org/updates/Toy-1.1.0.msi", "Toy-1.1.0.msi"},
      {"http://example.org/get.msi?version=1.1&x=y", "get.msi?version=1.1&x=y"},
      {"Toy.msi", "Toy.msi"},
      {"http://example.org/updates/", "package.msi"},
      {"http://example.org/..", "package.msi"},
      {"http://example.org/.", "package.msi"},
  };
  for (const auto& [url, name] : cases) {
    EXPECT_EQ(PackageFileName(QString::fromLatin1(url)), QString::fromLatin1(name)) << url;
  }
}

TEST(HandOffTest, HandOffFileNames) {
  EXPECT_EQ(HandOffFileName(8010.0 / 32000), QStringLiteral("Setup1F4A.txt"));
  EXPECT_EQ(HandOffFileName(0), QStringLiteral("Setup0.txt"));
  EXPECT_EQ(HandOffFileName(0.99999), QStringLiteral("Setup7D00.txt"));
}

TEST(HandOffTest, FourLines) {
  const QStringList codes{QStringLiteral("{A}"), QStringLiteral("{B}")};
  EXPECT_EQ(HandOffLines("/opt/toy", "/tmp/u/toy.msi", "toy", codes),
            (QStringList{"/opt/toy", "/tmp/u/toy.msi", "/opt/toy/toy", "{A},{B}"}));
  EXPECT_EQ(HandOffLines("/opt/toy", "/tmp/u/toy.msi", "", {}),
            (QStringList{"/opt/toy", "/tmp/u/toy.msi", "", ""}));
  EXPECT_EQ(HandOffLines("/opt/toy", "p", "toy", {QStringLiteral("{A}")}).at(3),
            QStringLiteral("{A}"));
}

TEST(HandOffTest, EveryLineEndsWithCrLf) {
  EXPECT_EQ(HandOffText({"/opt/toy", "/tmp/p.msi", "", ""}),
            QByteArray("/opt/toy\r\n/tmp/p.msi\r\n\r\n\r\n"));
  // Code page 1252 (the tests' code page) holds é but not Ж: a path with Ж goes as UTF-8.
  EXPECT_EQ(HandOffText({QStringLiteral("/opt/caf\u00e9")}), QByteArray("/opt/caf\xe9\r\n"));
  EXPECT_EQ(HandOffText({QStringLiteral("/opt/\u0416"), QStringLiteral("/opt/caf\u00e9")}),
            QStringLiteral("/opt/\u0416\r\n/opt/caf\u00e9\r\n").toUtf8());
  // Its bytes of "Ã©" would be read back as the UTF-8 of "é": that path goes as UTF-8 too.
  EXPECT_EQ(HandOffText({QStringLiteral("/opt/\u00c3\u00a9")}),
            QStringLiteral("/opt/\u00c3\u00a9\r\n").toUtf8());
}

}  // namespace
}  // namespace vantrel::autoupdate
