#pragma once

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QString>
#include <utility>

namespace vantrel {

// The diagnostic log: an HTML page written line by line while the "/log" switch is on.
class DebugLog {
 public:
  explicit DebugLog(QString path) : path_(std::move(path)) {}

  bool LogEnabled = false;

  // Adds one line; the first call of the run creates the file and writes its head.
  void DebugWriteLog(const QString& message, bool heading = false);

  // Writes the closing lines and closes the file.
  void DebugCloseLog();

  const QString& Path() const { return path_; }

 private:
  // Says on standard error where the log goes, or that it cannot be written there.
  void TellWhere(const QString& text) const;
  // Ignores every failure: the log must never get in the user's way.
  void WriteLine(const QString& line);

  QString path_;
  QFile file_;
  bool opened_ = false;
};

// The date and time in the locale's general date format: its short date and its long time of
// day, without a time zone.
QString GeneralDateTime(const QDateTime& when, const QLocale& locale);

// "VantrelCrossword log.html" in the program's folder of $XDG_STATE_HOME (by default
// ~/.local/state/VantrelCrossword), out of the way of the user's own files.
QString DefaultLogPath();

}  // namespace vantrel
