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
  bool Pack = false;  // on: packs in more words whatever the setting says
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
  QString SvgPath;
  QString PngPath;
  int PngDotsPerInch = 300;
  QString AcrossLitePath;
  QString PuzPath;
  QString IpuzPath;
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

// Whether a file is a saved crossword (ours, or an ipuz or Across Lite puzzle) rather than a word
// list, by its extension.
bool IsCrosswordPath(const QString& path);

// Whether the arguments ask for a PDF file, a print job or a grid picture, which set text in the
// system's fonts.
bool AsksForPrinting(const QStringList& arguments);

// Parses the arguments (without the program name). On a usage error returns nothing and sets
// error to one line; with --help or --version sets output to the text to print.
std::optional<CliOptions> ParseCliOptions(const QStringList& arguments, QString& error,
                                          QString& output);

// The line a usage error is reported with: the program's name, the error and where to look.
QString UsageErrorLine(const QString& error);

}  // namespace vantrel
