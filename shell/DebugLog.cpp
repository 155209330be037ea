#include "shell/DebugLog.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QTextStream>

#include "Version.h"
#include "platform/AnsiCodePage.h"

namespace vantrel {

namespace {

// The locale's long time format less its time zone fields ("t" outside quoted text).
QString TimeOfDayFormat(const QLocale& locale) {
  QString format;
  bool quoted = false;
  for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != u't') format += c;
  }
  return format.simplified();
}

}  // namespace

QString GeneralDateTime(const QDateTime& when, const QLocale& locale) {
  return locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
         locale.toString(when.time(), TimeOfDayFormat(locale));
}

void DebugLog::DebugWriteLog(const QString& message, bool heading) {
  if (!LogEnabled) return;
  if (!opened_) {
    opened_ = true;
    file_.setFileName(path_);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      TellWhere(QStringLiteral("VantrelCrossword: the log could not be written to %1"));
      return;
    }
    TellWhere(QStringLiteral("VantrelCrossword: writing the log to %1"));
    WriteLine(QStringLiteral("<html><head><title>VantrelCrossword log</title></head><body>"));
    WriteLine(QStringLiteral("<h1>VantrelCrossword log</h1>"));
    WriteLine(QStringLiteral("VantrelCrossword version %1.%2.%3; logging started at %4")
                  .arg(VersionMajor)
                  .arg(VersionMinor)
                  .arg(VersionRevision)
                  .arg(GeneralDateTime(QDateTime::currentDateTime(), QLocale::system())));
  }
  // Messages may carry markup of their own, so they are not escaped.
  WriteLine(heading ? QStringLiteral("<h2>") + message + QStringLiteral("</h2>")
                    : QStringLiteral("<br><img src=_blank width=40 height=1>") + message);
}

void DebugLog::DebugCloseLog() {
  if (!LogEnabled) return;
  WriteLine(QStringLiteral("<hr>"));
  WriteLine(QStringLiteral("<i>VantrelCrossword closed down successfully.</i>"));
  WriteLine(QStringLiteral("</body></html>"));
  file_.close();
}

void DebugLog::TellWhere(const QString& text) const {
  // The log lives out of sight in the state folder; whoever asked for it is told where.
  QTextStream(stderr) << text.arg(QDir::toNativeSeparators(path_)) << Qt::endl;
}

void DebugLog::WriteLine(const QString& line) {
  if (!file_.isOpen()) return;
  file_.write(EncodeAnsi(line, LocaleAnsiCodePage()) + "\r\n");
  // A run that crashes should still leave every line written so far.
  file_.flush();
}

QString DefaultLogPath() {
  // A relative XDG_STATE_HOME is invalid and ignored, as the base directory rules require.
  QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
  if (!QDir::isAbsolutePath(stateHome))
    stateHome = QDir::homePath() + QStringLiteral("/.local/state");
  return stateHome + QStringLiteral("/VantrelCrossword/VantrelCrossword log.html");
}

}  // namespace vantrel
