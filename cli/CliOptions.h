#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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
  bool PrintAnswers = false;
  QString VerifyPath;
};

// Parses the arguments (without the program name). On a refusal returns nothing and sets error
// to one line; with --help or --version sets output to the text to print.
std::optional<CliOptions> ParseCliOptions(const QStringList& arguments, QString& error,
                                          QString& output);

}  // namespace vantrel
