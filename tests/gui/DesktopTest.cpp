/*
 * Checks two desktop helpers: ShellTargetUrl, which turns a text into the URL the shell is asked
 * to open, and QtClipboard, whose text is the system clipboard's in both directions. Web and mail
 * addresses keep their text unchanged. Anything else is taken as a path, so characters that mean
 * something in a URL, such as '#', '%' or spaces, stay part of the file name.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include "platform/gui/QtClipboard.h"
#include "platform/gui/QtShellOpen.h"

namespace vantrel {
namespace {

TEST(ShellTargetUrlTest, WebAddressesStayAddresses) {
  const std::vector<QString> addresses = {
      QStringLiteral("http://www.example.com/crosswords"),
      QStringLiteral("https://example.com/puzzles?id=7#top"),
      QStringLiteral("mailto:puzzles@example.com"),
  };
  for (const QString& address : addresses) {
    const QUrl url = ShellTargetUrl(address);
    EXPECT_FALSE(url.isLocalFile()) << address.toStdString();
    EXPECT_EQ(url.toString(), address);
  }
}

TEST(ShellTargetUrlTest, PathsBecomeLocalFilesWhateverTheyContain) {
  // A relative path comes back absolute, resolved against the process's current directory.
  const std::vector<std::pair<QString, QString>> cases = {
      {QStringLiteral("/tmp/puzzle.html"), QStringLiteral("/tmp/puzzle.html")},
      {QStringLiteral("/tmp/My puzzle #2 (key).html"),
       QStringLiteral("/tmp/My puzzle #2 (key).html")},
      {QStringLiteral("/tmp/100%.html"), QStringLiteral("/tmp/100%.html")},
      {QStringLiteral("pages/puzzle.html"), QDir::current().filePath("pages/puzzle.html")},
  };
  for (const auto& [path, expected] : cases) {
    const QUrl url = ShellTargetUrl(path);
    EXPECT_TRUE(url.isLocalFile()) << path.toStdString();
    EXPECT_EQ(url.toLocalFile(), expected);
  }
  // A drive-letter path is only checked by its ending, so whatever the platform puts in front of
  // it is accepted.
  const QUrl drivePath = ShellTargetUrl(QStringLiteral("C:/Puzzles/puzzle.html"));
  EXPECT_TRUE(drivePath.isLocalFile());
  EXPECT_TRUE(drivePath.toLocalFile().endsWith(QStringLiteral("C:/Puzzles/puzzle.html")));
}

TEST(QtClipboardTest, SharesTheSystemClipboard) {
  QtClipboard clipboard;
  // The CR LF ending checks that the text reaches the clipboard unchanged.
  clipboard.SetText(QStringLiteral("1 ACROSS CAT\r\n"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1 ACROSS CAT\r\n"));

  QGuiApplication::clipboard()->setText(QStringLiteral("pasted answers"));
  EXPECT_EQ(clipboard.Text(), QStringLiteral("pasted answers"));
}

}  // namespace
}  // namespace vantrel
