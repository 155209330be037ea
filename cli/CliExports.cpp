#include "cli/CliExports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "cli/CliOptions.h"
#include "engine/Crossword.h"
#include "platform/AnsiCodePage.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/print/PdfPrintSurface.h"
#include "platform/print/PrinterPrintSurface.h"
#include "publish/formats/TextMeasurer.h"
#include "shell/ActiveCharset.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/commands/AnswerCommands.h"
#include "shell/commands/CommandContext.h"
#include "shell/commands/ExportCommand.h"
#include "shell/commands/PrintCommands.h"

namespace vantrel {

namespace {

// Answers every save dialog with the file name given on the command line.
class PresetFileDialogs : public FileDialogs {
 public:
  // Open and save both return Path, which RunCliExports sets to the absolute name before each
  // request runs.
  QString ShowOpenDialog(const QString&, const QString&) override { return Path; }
  QString ShowSaveDialog(const QString&, const QString&, const QString&) override { return Path; }
  QString Path;
};

// The command line never starts a browser for the pages it writes.
class NoShellOpen : public ShellOpen {
 public:
  // Returning true reports the page as opened, so the export ends without trying to open it.
  bool OpenWithShell(const QString&) override { return true; }
};

// A clipboard held in memory; the --verify step puts the file's decoded answers here before the
// check runs.
class TextClipboard : public Clipboard {
 public:
  QString Text() const override { return text_; }
  void SetText(const QString& text) override { text_ = text; }

 private:
  QString text_;
};

// Path refers to a string inside CliOptions, and Run may refer to choices on the caller's stack;
// both must outlive the requests table.
struct ExportRequest {
  const QString& Path;
  std::function<CommandResult(CommandContext&)> Run;
};

// An export of the table, with what the command line decides for it.
auto Export(ExportKind kind, const ExportChoices& choices) {
  // choices is captured by reference, so the ExportChoices passed in must still exist when the
  // command runs.
  return [kind, &choices](CommandContext& context) { return RunExport(context, kind, choices); };
}

void TellAnswersUnreadable(const QString& path, Prompter& prompter) {
  prompter.Tell(QStringLiteral("The answers file %1 could not be read.").arg(path),
                PromptIcon::Warning);
}

}  // namespace

bool AnswersFileReadable(const QString& path, Prompter& prompter) {
  QFile answers(path);
  // isFile rules out a folder or a missing path before open is tried; either failure gives the
  // same warning.
  if (QFileInfo(path).isFile() && answers.open(QIODevice::ReadOnly)) return true;
  TellAnswersUnreadable(path, prompter);
  return false;
}

bool RunCliExports(const CliOptions& options, const Crossword& puzzle, const Settings& settings,
                   int codePage, QTextStream& out, Prompter& prompter) {
  PresetFileDialogs dialogs;
  NoShellOpen shell;
  TextClipboard clipboard;
  DebugLog quietLog(DefaultLogPath());
  CommandContext context{puzzle,   settings, prompter,
                         dialogs,  shell,    clipboard,
                         quietLog, codePage, ProgramFolder() + QStringLiteral("/Template")};
  const EstimatedTextMeasurer measurer;
  // Worked out once and shared by the font choice below and the print request.
  const int activeCharset = ResolveActiveCharset(settings.CodePageSetting);

  // Nobody is there to answer the offer of help on the applet, and the question whether to make
  // a smaller puzzle takes its default answer.
  ExportChoices choices;
  // A puzzle code page of -1 means the puzzle names none, so the fonts use the active charset
  // instead.
  choices.FontCharset = puzzle.PuzzleCodePage == -1 ? activeCharset : puzzle.PuzzleCodePage;
  choices.Measurer = &measurer;
  choices.PictureDotsPerInch = options.PngDotsPerInch;
  // The two printable pages differ only in WithAnswers; every other export uses choices as it was
  // set up.
  ExportChoices emptyGrid = choices;
  emptyGrid.WithAnswers = false;
  ExportChoices answerKey = choices;
  answerKey.WithAnswers = true;

  PrintRequest printRequest = options.PrintParts;
  printRequest.ProgramName = QStringLiteral("VantrelCrossword");
  printRequest.ActiveCharset = activeCharset;

  // Requests run in this order, and each one runs only when its option named a file.
  const ExportRequest requests[] = {
      {options.HtmlPath, Export(ExportKind::PrintablePage, emptyGrid)},
      {options.HtmlKeyPath, Export(ExportKind::PrintablePage, answerKey)},
      {options.WebPath, Export(ExportKind::InteractivePage, choices)},
      {options.AppletPath, Export(ExportKind::AppletPage, choices)},
      {options.RtfPath, Export(ExportKind::RtfClues, choices)},
      {options.EpsPath, Export(ExportKind::EpsGrid, choices)},
      {options.WmfPath, Export(ExportKind::WmfGrid, choices)},
      {options.SvgPath, Export(ExportKind::SvgGrid, choices)},
      {options.PngPath, Export(ExportKind::PngGrid, choices)},
      {options.AcrossLitePath, Export(ExportKind::AcrossLiteText, choices)},
      {options.PuzPath, Export(ExportKind::AcrossLitePuz, choices)},
      {options.IpuzPath, Export(ExportKind::Ipuz, choices)},
      {options.PdfPath,
       [&](CommandContext& c) {
         // The paper size is read when the PDF export runs, and the factory lambda makes a fresh
         // PDF surface for each path the command asks for.
         const QPageSize paper = DefaultPaperSize();
         return SaveSelectedPartsAsPdf(c, printRequest, [&](const QString& path) {
           return std::make_unique<PdfPrintSurface>(path, paper);
         });
       }},
  };
  bool allWritten = true;
  const auto report = [&](const CommandResult& result) {
    // ShowMessages passes the result's messages to the prompter; a result that did not succeed
    // marks the run failed but does not stop it.
    if (!ShowMessages(result, prompter).Succeeded()) allWritten = false;
  };
  for (const ExportRequest& request : requests) {
    if (request.Path.isEmpty()) continue;
    // A relative name on the command line is resolved against the current folder.
    dialogs.Path = QDir::current().absoluteFilePath(request.Path);
    report(request.Run(context));
  }

  if (options.Print) {
    // The bool the factory receives is ignored; every print goes to the default printer.
    report(PrintSelectedParts(context, printRequest, [](bool) { return OpenDefaultPrinter(); }));
  }

  // The answers line goes to out even when the puzzle itself was not printed.
  if (options.PrintAnswers) out << puzzle.AnswerText << '\n';
  if (!options.VerifyPath.isEmpty()) {
    QFile answers(options.VerifyPath);
    // Unlike an export failure, an unreadable answers file ends the run here with false, before
    // the remaining steps.
    if (!answers.open(QIODevice::ReadOnly)) {
      TellAnswersUnreadable(options.VerifyPath, prompter);
      return false;
    }
    // The bytes are decoded with the export code page.
    clipboard.SetText(DecodeAnsi(answers.readAll(), codePage));
    if (!VerifyAnswers(context)) allWritten = false;
  }
  out.flush();
  return allWritten;
}

}  // namespace vantrel
