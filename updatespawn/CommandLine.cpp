/*
 * Turns command-line text into argument lists. The splitter walks the text once, building the
 * current argument and tracking whether a quote is open.
 */
#include "updatespawn/CommandLine.h"

#include "platform/ShellText.h"

namespace vantrel {

QString HandOffPathFromArguments(const QStringList& arguments) {
  return StripQuotes(arguments.join(u' ').trimmed());
}

QStringList SplitCommandLine(const QString& commandLine) {
  QStringList parts;
  QString current;
  bool inPart = false;
  bool quoted = false;
  for (qsizetype i = 0; i < commandLine.size(); ++i) {
    const QChar c = commandLine[i];
    if (c == u'\\') {
      qsizetype slashes = 0;
      while (i < commandLine.size() && commandLine[i] == u'\\') {
        ++slashes;
        ++i;
      }
      inPart = true;
      if (i < commandLine.size() && commandLine[i] == u'"') {
        // Pairs of backslashes before a quote stand for one each; an odd one escapes the quote.
        current += QString(slashes / 2, u'\\');
        if (slashes % 2 == 1) {
          current += u'"';
          continue;
        }
      } else {
        current += QString(slashes, u'\\');
      }
      // After the run of backslashes, i is at the first other character. Stepping back lets the
      // loop's ++i land on it, so a quote after an even run is then read as a delimiter. For
      // example a\\\"b gives a\"b.
      --i;
      continue;
    }
    if (c == u'"') {
      inPart = true;
      if (quoted && i + 1 < commandLine.size() && commandLine[i + 1] == u'"') {
        current += u'"';
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if ((c == u' ' || c == u'\t') && !quoted) {
      // inPart tells an empty quoted argument from a run of blanks: a "" b gives a, an empty
      // string and b.
      if (inPart) parts.append(current);
      current.clear();
      inPart = false;
    } else {
      current += c;
      inPart = true;
    }
  }
  if (inPart) parts.append(current);
  return parts;
}

}  // namespace vantrel
