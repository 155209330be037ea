/*
 * Builds the export table. Each format function fills one ExportFormat row with its dialog,
 * template name, refusal, question, builder, messages and flags. ExportFormatOf returns rows from
 * a static array that is built on the first call and kept afterwards. Because the rows outlive any
 * one export, their lambdas capture no context and read the puzzle, options and code page from the
 * ExportInput they are given. AppletPage starts from a copy of InteractivePage's row and replaces
 * only what differs.
 */
#include <array>

#include "engine/Crossword.h"
#include "platform/Prompter.h"
#include "publish/formats/AcrossLiteText.h"
#include "publish/formats/AppletPage.h"
#include "publish/formats/EpsGrid.h"
#include "publish/formats/InteractivePage.h"
#include "publish/formats/IpuzFile.h"
#include "publish/formats/LanguageWarning.h"
#include "publish/formats/PrintablePage.h"
#include "publish/formats/PuzFile.h"
#include "publish/formats/RtfClues.h"
#include "publish/formats/TextMeasurer.h"
#include "publish/formats/WmfGrid.h"
#include "publish/picture/GridPicture.h"
#include "shell/Settings.h"
#include "shell/commands/AppletCompanion.h"
#include "shell/commands/ExportFormat.h"
#include "shell/commands/SolvingAllowed.h"

namespace vantrel {
namespace {

// %1 takes the thing saved; "the PNG picture", for example, yields "There was a problem saving the
// PNG picture.  You may be out of disk space...".
QString SaveFailedText(const QString& what) {
  return QStringLiteral(
             "There was a problem saving %1.  You may be out of disk space, or you may "
             "not be allowed to save things here.")
      .arg(what);
}

SaveDialogText Dialog(const QString& files, const QString& patterns, const QString& title,
                      const QString& extension) {
  // For example, ("PNG pictures", "*.png") gives "PNG pictures (*.png)|*.png|All files (*.*)|*.*".
  return {files + QStringLiteral(" (") + patterns + QStringLiteral(")|") + patterns +
              QStringLiteral("|All files (*.*)|*.*"),
          title, extension};
}

// Exports that cannot show letter pairs (nor, with rightToLeftToo, right-to-left words).
auto RefuseLanguageOptions(bool rightToLeftToo) {
  // The flag is captured by value, so the returned lambda stays valid inside the static table; it
  // ignores the choices.
  return [rightToLeftToo](const CommandContext& context,
                          const ExportChoices&) -> std::optional<QString> {
    const Crossword& puzzle = context.Puzzle;
    // Letter pairs refuse every row that uses this helper. Right-to-left puzzles refuse only the
    // rows that pass true: the interactive page, the applet page through its copy, and Across Lite
    // text. EPS passes false.
    if (puzzle.Pairs.PairCount() > 0 || (rightToLeftToo && puzzle.PuzzleRightToLeft)) {
      return LanguageOptionsWarningText();
    }
    return std::nullopt;
  };
}

// No is the default: Yes throws the current puzzle away.
bool KeepAcrossLiteSize(CommandContext& context, const ExportChoices& choices) {
  // A puzzle that cannot be too large skips the question entirely.
  if (!MayBeTooLargeForAcrossLite(context.Puzzle)) return true;
  const PromptAnswer answer = context.Prompts.Ask(
      QStringLiteral("Your puzzle may be too large for Across Lite to read.  Do you want to try "
                     "to create a smaller puzzle instead?\r\n\r\n[Yes] - go back and make a "
                     "smaller puzzle\r\n[No] - continue saving in Across Lite format"),
      PromptIcon::Warning, PromptButtons::YesNo, PromptAnswer::No);
  // No, which is also the default answer, lets the save go on.
  if (answer == PromptAnswer::No) return true;
  // Yes stops the export, which RunExport reports as Cancelled, whether or not a MakeSmaller
  // callback was given.
  if (choices.MakeSmaller) choices.MakeSmaller();
  return false;
}

const Crossword& PuzzleOf(const ExportInput& input) { return input.Context.Puzzle; }
const Settings& OptionsOf(const ExportInput& input) { return input.Context.Options; }

// This row has no AnswersByDefault, so unless the caller asks for answers, the page is written
// without them.
ExportFormat PrintablePage() {
  ExportFormat format;
  format.TemplateName = QStringLiteral("HtmlTemplate");
  format.Build = [](const ExportInput& in) -> std::optional<QByteArray> {
    return BuildPrintablePage(PuzzleOf(in), OptionsOf(in), in.Template, in.AnswerKey,
                              in.Context.CodePage);
  };
  format.SaveFailure = SaveFailedText(QStringLiteral("the web page"));
  format.LogLine = QStringLiteral("Created a non-interactive web page.");
  // The row is opened in the browser and has no key companion, so RunExport writes one file and
  // then opens it.
  format.OpensInBrowser = true;
  return format;
}

ExportFormat InteractivePage() {
  ExportFormat format;
  format.TemplateName = QStringLiteral("HtmlTemplateDhtml");
  format.Refusal = RefuseLanguageOptions(true);
  format.Build = [](const ExportInput& in) -> std::optional<QByteArray> {
    return BuildInteractivePage(PuzzleOf(in), OptionsOf(in), in.Template, in.AnswerKey,
                                in.Context.CodePage);
  };
  format.SaveFailure = InteractivePageSaveFailedText();
  format.LogLine = QStringLiteral("Created an interactive dHTML web page.");
  format.OpensInBrowser = true;
  // When the caller leaves WithAnswers unset, SolvingAllowed decides whether the page carries the
  // answers.
  format.AnswersByDefault = &SolvingAllowed;
  return format;
}

ExportFormat AppletPage() {
  // The copy keeps the interactive row's refusal, save message, browser flag and answer default.
  ExportFormat format = InteractivePage();
  format.TemplateName = QStringLiteral("HtmlTemplateJava");
  format.Build = [](const ExportInput& in) -> std::optional<QByteArray> {
    // Unlike the interactive builder, this one takes no options.
    return BuildAppletPage(PuzzleOf(in), in.Template, in.AnswerKey, in.Context.CodePage);
  };
  format.LogLine = QStringLiteral("Created a web page using the Java applet.");
  // WriteAppletBeside runs only after the page was saved, and its result becomes the export's
  // result.
  format.AfterWrite = &WriteAppletBeside;
  return format;
}

ExportFormat RtfClues() {
  ExportFormat format;
  format.Dialog = Dialog(QStringLiteral("Rich text files"), QStringLiteral("*.rtf"),
                         QStringLiteral("Save rich text file..."), QStringLiteral("rtf"));
  format.TemplateName = QStringLiteral("RtfTemplate");
  format.Build = [](const ExportInput& in) -> std::optional<QByteArray> {
    return BuildRtfClues(PuzzleOf(in), OptionsOf(in), in.Template, in.AnswerKey,
                         in.Context.CodePage);
  };
  format.SaveFailure = SaveFailedText(QStringLiteral("the crossword clues"));
  format.LogLine = QStringLiteral("Created a rich text file containing all of the clues.");
  // The rich text clues are written twice: once under the chosen name and once, with the answers,
  // under the " (key)" name.
  format.KeyCompanion = true;
  return format;
}

ExportFormat EpsGrid() {
  ExportFormat format;
  format.Dialog = Dialog(QStringLiteral("Encapsulated PostScript files"), QStringLiteral("*.eps"),
                         QStringLiteral("Save PostScript file..."), QStringLiteral("eps"));
  format.TemplateName = QStringLiteral("EpsTemplate");
  // EPS refuses letter pairs but accepts right-to-left puzzles.
  format.Refusal = RefuseLanguageOptions(false);
  format.Build = [](const ExportInput& in) -> std::optional<QByteArray> {
    return BuildEpsGrid(PuzzleOf(in), OptionsOf(in), in.Template, in.AnswerKey,
                        in.Context.CodePage);
  };
  format.SaveFailure = QStringLiteral(
      "There was an error saving the PostScript (EPS) file.  You may be out of disk space, or "
      "you may not be allowed to save things here.");
  format.LogLine = QStringLiteral("Created an EPS file.");
  format.KeyCompanion = true;
  return format;
}

ExportFormat WmfGrid() {
  ExportFormat format;
  format.Dialog = Dialog(QStringLiteral("Windows metafiles"), QStringLiteral("*.wmf"),
                         QStringLiteral("Save metafile..."), QStringLiteral("wmf"));
  // An oversized grid is refused before the dialog opens. If the builder still returns nothing,
  // BuildFailure reports it with the same text.
  format.Refusal = [](const CommandContext& context,
                      const ExportChoices&) -> std::optional<QString> {
    if (WmfGridFits(context.Puzzle)) return std::nullopt;
    return WmfGridTooBigText();
  };
  format.Build = [](const ExportInput& in) {
    // The function-local static is created once, on first use. It places the text whenever the
    // caller supplies no Measurer.
    static const EstimatedTextMeasurer estimated;
    const TextMeasurer& measurer = in.Choices.Measurer ? *in.Choices.Measurer : estimated;
    return BuildWmfGrid(PuzzleOf(in), OptionsOf(in), in.AnswerKey, in.Choices.FontCharset,
                        in.Context.CodePage, measurer);
  };
  format.BuildFailure = WmfGridTooBigText();
  format.SaveFailure = SaveFailedText(QStringLiteral("the crossword puzzle image"));
  format.LogLine = QStringLiteral("Created a metafile.");
  format.KeyCompanion = true;
  return format;
}

ExportFormat SvgGrid() {
  ExportFormat format;
  format.Dialog = Dialog(QStringLiteral("SVG pictures"), QStringLiteral("*.svg"),
                         QStringLiteral("Save SVG picture..."), QStringLiteral("svg"));
  format.Build = [](const ExportInput& in) -> std::optional<QByteArray> {
    return DrawSvgGrid(PuzzleOf(in), OptionsOf(in), in.AnswerKey, in.Context.CodePage);
  };
  format.SaveFailure = SaveFailedText(QStringLiteral("the SVG picture"));
  format.LogLine = QStringLiteral("Created an SVG picture.");
  format.KeyCompanion = true;
  return format;
}

ExportFormat PngGrid() {
  ExportFormat format;
  format.Dialog = Dialog(QStringLiteral("PNG pictures"), QStringLiteral("*.png"),
                         QStringLiteral("Save PNG picture..."), QStringLiteral("png"));
  format.Refusal = [](const CommandContext& context,
                      const ExportChoices& choices) -> std::optional<QString> {
    // Whether the picture fits depends on its resolution, so a picture refused at the default 300
    // dots per inch might fit at a lower setting.
    if (PngGridFits(context.Puzzle, context.Options, choices.PictureDotsPerInch)) {
      return std::nullopt;
    }
    return PngGridTooLargeText(choices.PictureDotsPerInch);
  };
  format.Build = [](const ExportInput& in) {
    return DrawPngGrid(PuzzleOf(in), OptionsOf(in), in.AnswerKey, in.Context.CodePage,
                       in.Choices.PictureDotsPerInch);
  };
  format.SaveFailure = SaveFailedText(QStringLiteral("the PNG picture"));
  // A failed drawing is reported with the same text as a failed save.
  format.BuildFailure = format.SaveFailure;
  format.LogLine = QStringLiteral("Created a PNG picture.");
  format.KeyCompanion = true;
  return format;
}

QString AcrossLiteSaveFailedText() {
  return SaveFailedText(QStringLiteral("the Across Lite puzzle"));
}

ExportFormat AcrossLiteText() {
  ExportFormat format;
  // This filter is written by hand because it lists *.puz files beside *.txt, which the Dialog
  // helper cannot express with one pattern.
  format.Dialog = {
      QStringLiteral("Across Lite TEXT puzzles (*.txt)|*.txt;*.puz|All files (*.*)|*.*"),
      QStringLiteral("Save Across Lite TEXT puzzle..."), QStringLiteral("txt")};
  format.Refusal = RefuseLanguageOptions(true);
  // The size question runs after the language refusal and before the dialog.
  format.Proceed = &KeepAcrossLiteSize;
  format.Build = [](const ExportInput& in) -> std::optional<QByteArray> {
    return BuildAcrossLiteText(PuzzleOf(in), in.Context.CodePage);
  };
  format.SaveFailure = AcrossLiteSaveFailedText();
  // This row has no LogLine, so WriteFile writes nothing to the log for it.
  return format;
}

ExportFormat AcrossLitePuz() {
  ExportFormat format;
  format.Dialog = Dialog(QStringLiteral("Across Lite puzzles"), QStringLiteral("*.puz"),
                         QStringLiteral("Save Across Lite puzzle..."), QStringLiteral("puz"));
  // PuzFileRefusal already returns the optional message, so its result is passed through
  // unchanged.
  format.Refusal = [](const CommandContext& context, const ExportChoices&) {
    return PuzFileRefusal(context.Puzzle);
  };
  format.Build = [](const ExportInput& in) -> std::optional<QByteArray> {
    return BuildPuzFile(PuzzleOf(in));
  };
  format.SaveFailure = AcrossLiteSaveFailedText();
  format.LogLine = QStringLiteral("Created an Across Lite puzzle file.");
  return format;
}

ExportFormat Ipuz() {
  ExportFormat format;
  format.Dialog = Dialog(QStringLiteral("ipuz puzzles"), QStringLiteral("*.ipuz"),
                         QStringLiteral("Save ipuz puzzle..."), QStringLiteral("ipuz"));
  format.Build = [](const ExportInput& in) -> std::optional<QByteArray> {
    return BuildIpuzFile(PuzzleOf(in));
  };
  format.SaveFailure = SaveFailedText(QStringLiteral("the ipuz puzzle"));
  format.LogLine = QStringLiteral("Created an ipuz puzzle file.");
  return format;
}

}  // namespace

// Each row sits at the index of its ExportKind value, so the array's order and its 11 entries must
// match the enum's 11 values.
const ExportFormat& ExportFormatOf(ExportKind kind) {
  // In the order of ExportKind.
  static const std::array<ExportFormat, 11> formats = {
      PrintablePage(), InteractivePage(), AppletPage(),     RtfClues(),      EpsGrid(), WmfGrid(),
      SvgGrid(),       PngGrid(),         AcrossLiteText(), AcrossLitePuz(), Ipuz(),
  };
  return formats[static_cast<std::size_t>(kind)];
}

}  // namespace vantrel
