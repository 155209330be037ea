#pragma once

#include <QString>
#include <QTextStream>

namespace vantrel {

struct CliOptions;
struct Crossword;
struct Settings;
class Prompter;

// Whether the file of answers that --verify names can be read; says why not.
bool AnswersFileReadable(const QString& path, Prompter& prompter);

// Writes every export the options ask for through the same commands as the window's final page,
// with the file names from the command line in place of the save dialog. Prints the answers
// for --answers and checks a file of answers for --verify. Returns false when an export did not
// end done (refused, failed, or left unwritten) or the verified answers are wrong; the messages
// went to the prompter.
bool RunCliExports(const CliOptions& options, const Crossword& puzzle, const Settings& settings,
                   int codePage, QTextStream& out, Prompter& prompter);

}  // namespace vantrel
