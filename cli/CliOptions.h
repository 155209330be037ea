#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "shell/commands/PrintCommands.h"

namespace vantrel {

// What the command line asked for. Empty paths mean "not requested".
struct CliOptions {
  QString InputPath;
  bool HasSize = false;
  QString WidthText;  // as typed; checked like the size step's boxes
  QString HeightText;
  QString PrimaryWord;
  std::optional<int> Seconds;
  std::optional<quint64> Seed;
  std::optional<QString> Title;
  std::optional<QString> Author;
  std::optional<QString> Copyright;
  QString SavePath;
  QString SaveWordsPath;

  // Publishing; the exports with an answer key also write their " (key)" companion.
  QString HtmlPath;
  QString HtmlKeyPath;
  QString WebPath;
  QString AppletPath;
  QString RtfPath;
  QString EpsPath;
  QString WmfPath;
  QString AcrossLitePath;
  // The answer key and the puzzle as PDF files ("FILE" and "FILE (key).pdf"), or on the default
  // printer, with the parts chosen (by default the answer grid, the empty grid and the clues).
  QString PdfPath;
  bool Print = false;
  PrintRequest PrintParts;
  bool PrintAnswers = false;
  QString VerifyPath;
  // No progress line while the layout is searched, even on a terminal.
  bool Quiet = false;
};

// Whether a file is a saved crossword rather than a word list, by its extension.
bool IsCrosswordPath(const QString& path);

// Whether the arguments ask for a PDF file or a print job, which set text in the system's fonts.
bool AsksForPrinting(const QStringList& arguments);

// Parses the arguments (without the program name). On a usage error returns nothing and sets
// error to one line; with --help or --version sets output to the text to print.
std::optional<CliOptions> ParseCliOptions(const QStringList& arguments, QString& error,
                                          QString& output);

// The line a usage error is reported with: the program's name, the error and where to look.
QString UsageErrorLine(const QString& error);

}  // namespace vantrel
