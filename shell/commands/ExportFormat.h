#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "platform/CommandResult.h"
#include "shell/commands/CommandContext.h"

namespace vantrel {

class TextMeasurer;

// Every file the final page and the command-line maker publish a puzzle as.
enum class ExportKind {
  PrintablePage,
  InteractivePage,
  AppletPage,
  RtfClues,
  EpsGrid,
  WmfGrid,
  SvgGrid,
  PngGrid,
  AcrossLiteText,
  AcrossLitePuz,
  Ipuz,
};

// Shows a page of the program's help by its topic number.
using HelpTopicOpener = std::function<void(int topic)>;

// What the caller of an export decides besides the file name.
struct ExportChoices {
  // With the answers: the printable page's answer-key variant, or for the playable pages
  // whether solvers may reveal answers (unset: the stored setting decides).
  std::optional<bool> WithAnswers;
  int FontCharset = 0;                     // the metafile's text, as the window shows the puzzle
  const TextMeasurer* Measurer = nullptr;  // places the metafile's text
  int PictureDotsPerInch = 300;
  HelpTopicOpener OpenHelpTopic;      // the applet page's offer of help; none: nothing is asked
  std::function<void()> MakeSmaller;  // the user would rather have a puzzle Across Lite reads
};

// What a builder makes one file from.
struct ExportInput {
  CommandContext& Context;
  const ExportChoices& Choices;
  const QByteArray& Template;  // empty for a format without one
  bool AnswerKey;              // the " (key)" companion, or a page with the answers
};

// The save dialog of a format.
struct SaveDialogText {
  QString Filter;  // "description|patterns|..." pairs
  QString Title;
  QString Extension;  // appended to a name typed without one
};

// One row of the export table: everything that tells the exports apart. The steps they share
// (refusal, question, dialog, log line, template, build, atomic save, companion, message) are
// the runner's, so every format behaves alike in the window and on the command line.
struct ExportFormat {
  // Empty filter: the web page dialog, whose extension is a setting.
  SaveDialogText Dialog;
  QString TemplateName;  // empty: the format has no template
  // A message when the puzzle cannot be written in this format; nothing when it can.
  std::function<std::optional<QString>(const CommandContext&, const ExportChoices&)> Refusal;
  // Asked after the refusals and before the dialog; false stops the export, as cancelled.
  std::function<bool(CommandContext&, const ExportChoices&)> Proceed;
  // The file's bytes; nothing when the puzzle turns out not to fit, reported by BuildFailure.
  std::function<std::optional<QByteArray>(const ExportInput&)> Build;
  QString BuildFailure;
  QString SaveFailure;
  QString LogLine;            // empty: the format writes none
  bool KeyCompanion = false;  // the answer key beside the file, under the " (key)" name
  bool OpensInBrowser = false;
  // Whether solvers of a playable page may reveal the answers, when the caller leaves it open.
  std::function<bool()> AnswersByDefault;
  // Runs after the file was written, for what goes with it.
  std::function<CommandResult(CommandContext&, const ExportChoices&, const QString& path)>
      AfterWrite;
};

// The row of a format.
const ExportFormat& ExportFormatOf(ExportKind kind);

}  // namespace vantrel
