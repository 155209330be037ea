#pragma once

#include <QString>
#include <QTextStream>

namespace vantrel {

// Flushes what a command printed and checks that it reached standard output: a full disk or a
// closed pipe must not pass for success. Returns exitCode when everything was written; otherwise
// says so on standard error, after the program's name, and returns 1.
int FinishStandardOutput(QTextStream& out, const QString& programName, int exitCode);

}  // namespace vantrel
