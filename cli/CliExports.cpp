#include "cli/CliExports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "cli/CliOptions.h"
#include "cli/ConsolePrompter.h"
#include "engine/Crossword.h"
#include "platform/AnsiCodePage.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/print/PdfPrintSurface.h"
#include "platform/print/PrinterPrintSurface.h"
#include "publish/formats/TextMeasurer.h"
#include "shell/ActiveCharset.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/commands/AcrossLiteCommands.h"
#include "shell/commands/AnswerCommands.h"
#include "shell/commands/AppletPageCommands.h"
#include "shell/commands/CommandContext.h"
#include "shell/commands/EpsGridCommands.h"
#include "shell/commands/InteractivePageCommands.h"
#include "shell/commands/PrintCommands.h"
#include "shell/commands/PrintablePageCommands.h"
#include "shell/commands/RtfCluesCommands.h"
#include "shell/commands/WmfGridCommands.h"

namespace vantrel {

namespace {

// Answers every save dialog with the file name given on the command line.
class PresetFileDialogs : public FileDialogs {
 public:
  QString ShowOpenDialog(const QString&, const QString&) override { return Path; }
  QString ShowSaveDialog(const QString&, const QString&, const QString&) override { return Path; }
  QString Path;
};

// The command line never starts a browser for the pages it writes.
class NoShellOpen : public ShellOpen {
 public:
  bool OpenWithShell(const QString&) override { return true; }
};

class TextClipboard : public Clipboard {
 public:
  QString Text() const override { return text_; }
  void SetText(const QString& text) override { text_ = text; }

 private:
  QString text_;
};

struct ExportRequest {
  const QString& Path;
  std::function<void(CommandContext&)> Run;
};

void TellAnswersUnreadable(const QString& path, Prompter& prompter) {
  prompter.Tell(QStringLiteral("The answers file %1 could not be read.").arg(path),
                PromptIcon::Warning);
}

}  // namespace

bool AnswersFileReadable(const QString& path, Prompter& prompter) {
  QFile answers(path);
  if (QFileInfo(path).isFile() && answers.open(QIODevice::ReadOnly)) return true;
  TellAnswersUnreadable(path, prompter);
  return false;
}

bool RunCliExports(const CliOptions& options, const Crossword& puzzle, const Settings& settings,
                   int codePage, QTextStream& out, ConsolePrompter& prompter) {
  PresetFileDialogs dialogs;
  NoShellOpen shell;
  TextClipboard clipboard;
  DebugLog quietLog(DefaultLogPath());
  CommandContext context{puzzle,   settings, prompter,
                         dialogs,  shell,    clipboard,
                         quietLog, codePage, ProgramFolder() + QStringLiteral("/Template")};
  const EstimatedTextMeasurer measurer;
  const int activeCharset = ResolveActiveCharset(settings.CodePageSetting);
  const int fontCharset = puzzle.PuzzleCodePage == -1 ? activeCharset : puzzle.PuzzleCodePage;

  PrintRequest printRequest = options.PrintParts;
  printRequest.ProgramName = QStringLiteral("VantrelCrossword");
  printRequest.ActiveCharset = activeCharset;

  const ExportRequest requests[] = {
      {options.HtmlPath, [](CommandContext& c) { SavePrintablePage(c, false); }},
      {options.HtmlKeyPath, [](CommandContext& c) { SavePrintablePage(c, true); }},
      {options.WebPath, [](CommandContext& c) { SaveInteractivePage(c); }},
      // Nobody is there to answer the offer of help on the applet.
      {options.AppletPath, [](CommandContext& c) { SaveAppletPage(c, HelpTopicOpener()); }},
      {options.RtfPath, [](CommandContext& c) { ExportRtfClues(c); }},
      {options.EpsPath, [](CommandContext& c) { ExportEpsGrid(c); }},
      {options.WmfPath, [&](CommandContext& c) { ExportWmfGrid(c, fontCharset, measurer); }},
      {options.AcrossLitePath, [](CommandContext& c) { SaveAcrossLiteText(c); }},
      {options.PdfPath,
       [&](CommandContext& c) {
         const QPageSize paper = DefaultPaperSize();
         SaveSelectedPartsAsPdf(c, printRequest, [&](const QString& path) {
           return std::make_unique<PdfPrintSurface>(path, paper);
         });
       }},
  };
  bool allWritten = true;
  for (const ExportRequest& request : requests) {
    if (request.Path.isEmpty()) continue;
    dialogs.Path = QDir::current().absoluteFilePath(request.Path);
    const int warningsBefore = prompter.WarningCount;
    request.Run(context);
    if (prompter.WarningCount != warningsBefore) allWritten = false;
  }

  if (options.Print) {
    const int warningsBefore = prompter.WarningCount;
    PrintSelectedParts(context, printRequest, [](bool) { return OpenDefaultPrinter(); });
    if (prompter.WarningCount != warningsBefore) allWritten = false;
  }

  if (options.PrintAnswers) out << puzzle.AnswerText << '\n';
  if (!options.VerifyPath.isEmpty()) {
    QFile answers(options.VerifyPath);
    if (!answers.open(QIODevice::ReadOnly)) {
      TellAnswersUnreadable(options.VerifyPath, prompter);
      return false;
    }
    clipboard.SetText(DecodeAnsi(answers.readAll(), codePage));
    if (!VerifyAnswers(context)) allWritten = false;
  }
  out.flush();
  return allWritten;
}

}  // namespace vantrel
