/*
 * Tests DebugLog, which writes an HTML log file only once LogEnabled is set. DebugWriteLog adds a
 * heading or an indented line on each call, and DebugCloseLog adds a closing section, after which
 * nothing more is written. Each fixture test works in a temporary folder and reads the file back
 * with Contents. DefaultLogPath and GeneralDateTime are tested on their own.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include "Version.h"
#include "shell/DebugLog.h"

namespace vantrel {
namespace {

class DebugLogTest : public ::testing::Test {
 protected:
  QByteArray Contents() const {
    QFile file(path_);
    // A log that was never created reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder_;
  // path_ is initialized from folder_, so folder_ must stay declared first.
  QString path_ = folder_.filePath(QStringLiteral("VantrelCrossword log.html"));
};

TEST_F(DebugLogTest, WritesNothingWhenNotEnabled) {
  DebugLog log(path_);
  log.DebugWriteLog(QStringLiteral("Displaying step 0"), true);
  log.DebugCloseLog();
  EXPECT_FALSE(QFile::exists(path_));
}

TEST_F(DebugLogTest, WritesAnHtmlPageLineByLine) {
  DebugLog log(path_);
  log.LogEnabled = true;
  log.DebugWriteLog(QStringLiteral("Displaying step 0"), true);
  log.DebugWriteLog(QStringLiteral("Adjusted main window for your current language"));
  log.DebugWriteLog(QStringLiteral("<b>Displaying step 0 completed successfully.</b>"));
  log.DebugCloseLog();

  const QByteArray contents = Contents();
  ASSERT_TRUE(contents.endsWith("\r\n"));
  EXPECT_EQ(contents.count('\n'), contents.count("\r\n"));
  // After the final CRLF is chopped off, splitting on line feeds leaves every line except the last
  // ending in its carriage return.
  const QList<QByteArray> lines = contents.chopped(2).split('\n');
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[0], "<html><head><title>VantrelCrossword log</title></head><body>\r");
  EXPECT_EQ(lines[1], "<h1>VantrelCrossword log</h1>\r");
  const QByteArray started =
      QByteArray("VantrelCrossword version ") + VersionText + "; logging started at ";
  EXPECT_TRUE(lines[2].startsWith(started)) << lines[2].constData();
  EXPECT_GT(lines[2].trimmed().size(), started.size());
  const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
  // The start line carries the time but not the zone abbreviation.
  EXPECT_FALSE(QString::fromLatin1(lines[2]).contains(zone)) << lines[2].constData();
  EXPECT_EQ(lines[3], "<h2>Displaying step 0</h2>\r");
  EXPECT_EQ(lines[4],
            "<br><img src=_blank width=40 height=1>Adjusted main window for your current "
            "language\r");
  EXPECT_EQ(lines[5],
            "<br><img src=_blank width=40 height=1><b>Displaying step 0 completed "
            "successfully.</b>\r");
  EXPECT_EQ(lines[6], "<hr>\r");
  EXPECT_EQ(lines[7], "<i>VantrelCrossword closed down successfully.</i>\r");
  EXPECT_EQ(lines[8], "</body></html>");
}

TEST_F(DebugLogTest, LinesReachTheFileBeforeItIsClosed) {
  DebugLog log(path_);
  log.LogEnabled = true;
  log.DebugWriteLog(QStringLiteral("Created an EPS file."));
  // Each line reaches the file as soon as it is written, before the log is closed.
  EXPECT_TRUE(
      Contents().endsWith("<br><img src=_blank width=40 height=1>Created an EPS file.\r\n"));
}

TEST_F(DebugLogTest, ANewRunReplacesTheOldLogAndAClosedLogStaysClosed) {
  {
    DebugLog first(path_);
    first.LogEnabled = true;
    first.DebugWriteLog(QStringLiteral("first run"));
    first.DebugCloseLog();
  }
  DebugLog second(path_);
  second.LogEnabled = true;
  second.DebugWriteLog(QStringLiteral("second run"));
  second.DebugCloseLog();
  // This line is written after DebugCloseLog, so it is dropped.
  second.DebugWriteLog(QStringLiteral("after closing"));

  const QByteArray contents = Contents();
  EXPECT_FALSE(contents.contains("first run"));
  EXPECT_TRUE(contents.contains("second run"));
  EXPECT_FALSE(contents.contains("after closing"));
  EXPECT_EQ(contents.count("<html>"), 1);
}

TEST_F(DebugLogTest, IsWrittenInTheAnsiCodePage) {
  const QByteArray oldCodePage = qgetenv("VANTREL_ANSI_CODEPAGE");
  qputenv("VANTREL_ANSI_CODEPAGE", "1251");
  DebugLog log(path_);
  log.LogEnabled = true;
  log.DebugWriteLog(QStringLiteral("Слово"), true);
  // The code page is put back before the check, so the encoding has been chosen by the first
  // write. The expected bytes are the word encoded in code page 1251.
  qputenv("VANTREL_ANSI_CODEPAGE", oldCodePage);
  EXPECT_TRUE(Contents().contains("<h2>\xD1\xEB\xEE\xE2\xEE</h2>\r\n"));
}

TEST_F(DebugLogTest, AFolderThatCannotHoldTheLogIsIgnored) {
  DebugLog log(folder_.filePath(QStringLiteral("missing/VantrelCrossword log.html")));
  log.LogEnabled = true;
  log.DebugWriteLog(QStringLiteral("Displaying step 0"), true);
  log.DebugCloseLog();
  // When its folder is missing, the log is not created, and neither the writes nor the close fail.
  EXPECT_FALSE(QFile::exists(log.Path()));
}

TEST_F(DebugLogTest, SaysWhereTheLogGoesWhenItsFirstLineIsWritten) {
  DebugLog log(path_);
  log.LogEnabled = true;
  ::testing::internal::CaptureStderr();
  log.DebugWriteLog(QStringLiteral("Displaying step 0"), true);
  log.DebugWriteLog(QStringLiteral("Adjusted main window for your current language"));
  const std::string told = ::testing::internal::GetCapturedStderr();
  // Only the first line written prints the log's path to standard error; the second line adds
  // nothing.
  EXPECT_EQ(told, "VantrelCrossword: writing the log to " + path_.toStdString() + "\n");
}

TEST(DefaultLogPath, IsInTheStateFolder) {
  const QByteArray oldStateHome = qgetenv("XDG_STATE_HOME");
  const struct {
    const char* StateHome;
    QString Expected;
  } cases[] = {
      {"/tmp/state", QStringLiteral("/tmp/state/VantrelCrossword/VantrelCrossword log.html")},
      {"", QDir::homePath() +
               QStringLiteral("/.local/state/VantrelCrossword/VantrelCrossword log.html")},
      // A relative folder is not a valid state folder and is passed over.
      {"state", QDir::homePath() +
                    QStringLiteral("/.local/state/VantrelCrossword/VantrelCrossword log.html")},
  };
  for (const auto& c : cases) {
    qputenv("XDG_STATE_HOME", c.StateHome);
    // For the second case the variable is set to empty rather than unset, and the old value is put
    // back after all cases.
    EXPECT_EQ(DefaultLogPath(), c.Expected) << c.StateHome;
  }
  qputenv("XDG_STATE_HOME", oldStateHome);
}

TEST(GeneralDateTime, IsTheShortDateAndTheLongTimeOfDayWithoutAZone) {
  const QDateTime when(QDate(2024, 6, 7), QTime(15, 4, 5), QTimeZone("Europe/Berlin"));
  const struct {
    const char* Locale;
    const char* Expected;
  } cases[] = {{"de_DE", "07.06.24 15:04:05"},
               {"en_GB", "07/06/2024 15:04:05"},
               {"ja_JP", "2024/06/07 15時04分05秒"}};
  for (const auto& c : cases) {
    // The three locales differ in date order, year length and time separators, and none of them
    // shows the zone the date-time carries.
    EXPECT_EQ(GeneralDateTime(when, QLocale(QString::fromLatin1(c.Locale))),
              QString::fromUtf8(c.Expected))
        << c.Locale;
  }
}

}  // namespace
}  // namespace vantrel
