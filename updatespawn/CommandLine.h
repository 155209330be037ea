#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// The helper's one argument, the hand-off file's path: the arguments as the system passed
// them, joined again, trimmed, with one quote at each end removed where present. A path with
// blanks thus arrives whole whether it was quoted or split at its blanks.
QString HandOffPathFromArguments(const QStringList& arguments);

// Splits a command line into the program and its arguments the way the platform's programs
// read theirs: blanks separate, double quotes group and are removed, "" inside quotes is a
// quote, and backslashes stand for themselves unless they precede a quote.
QStringList SplitCommandLine(const QString& commandLine);

}  // namespace vantrel
