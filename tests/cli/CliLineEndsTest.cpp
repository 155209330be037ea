#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A word list typed in any editor is laid out, whatever its lines end with.
TEST(CliLineEnds, TheMakerLaysOutAListWhateverItsLineEnds) {
  const std::pair<const char*, QByteArray> cases[] = {
      {"CR LF", "APPLE: a\r\nPEAR: b\r\nPLUM: c\r\n"},
      {"LF", "APPLE: a\nPEAR: b\nPLUM: c\n"},
      {"CR", "APPLE: a\rPEAR: b\rPLUM: c\r"},
      {"mixed", "APPLE: a\r\nPEAR: b\nPLUM: c\r"},
  };
  for (const auto& [name, list] : cases) {
    SCOPED_TRACE(name);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("f.vwl")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(list) == list.size());
    file.close();
    QProcess maker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTREL_REGISTRY_DIR"), folder.filePath("settings"));
    maker.setProcessEnvironment(environment);
    maker.start(QStringLiteral(VANTREL_CLI),
                {file.fileName(), QStringLiteral("--seed"), QStringLiteral("3"),
                 QStringLiteral("--seconds"), QStringLiteral("1")});
    ASSERT_TRUE(maker.waitForFinished(60000));

    const QString out = QString::fromUtf8(maker.readAllStandardOutput());
    EXPECT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(", 3 words\n"))) << out.toStdString();
  }
}

}  // namespace
