// Writes every puzzle of the interchange table as the program exports it (ipuz, Across Lite
// .puz, and SVG and PNG pictures with their answer keys), through the export commands, with a
// manifest of what each file must hold, taken from the puzzle itself, for the consumers in
// interchange.test.mjs to check the files against.
//
// Usage: interchange_writer FOLDER

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "InterchangePuzzles.h"
#include "ScriptedDesktop.h"
#include "ScriptedPrompter.h"
#include "platform/AtomicFile.h"
#include "publish/formats/ClueList.h"
#include "publish/formats/PuzFile.h"
#include "publish/print/PrintLayout.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/commands/ExportCommand.h"

namespace vantrel::testing {
namespace {

constexpr int kCodePage = 1252;
constexpr int kLinePixels = 5;  // the printed grid's lines
constexpr int kSvgDpi = 600;

constexpr int kPngDpi = 150;

// The used area in reading order of a solver, the layout before mirroring for right to left.
int FileX(const Crossword& puzzle, int x) {
  return puzzle.PuzzleRightToLeft ? puzzle.TrimRight - x : x - puzzle.TrimLeft;
}

QJsonArray Rows(const Crossword& puzzle) {
  QJsonArray rows;
  for (int y = puzzle.TrimTop; y <= puzzle.TrimBottom; ++y) {
    QStringList row(puzzle.TrimWidth);
    for (int x = puzzle.TrimLeft; x <= puzzle.TrimRight; ++x) {
      const int code = puzzle.Grid.Occupancy(x, y);
      if (code == EmptyCell || code == BlockedCell) continue;
      row[FileX(puzzle, x)] =
          puzzle.Pairs.CombinePairs(QString(QChar(puzzle.Grid.Letter(x, y))), true);
    }
    rows.append(QJsonArray::fromStringList(row));
  }
  return rows;
}

QJsonArray Words(const Crossword& puzzle) {
  QJsonArray words;
  for (const WordDirection direction : {Across, Down}) {
    for (const NumberedClue& clue : CluesInDirection(puzzle, direction)) {
      const NumberedCell& cell = puzzle.Number(clue.Number);
      words.append(QJsonObject{{QStringLiteral("x"), FileX(puzzle, cell.X)},
                               {QStringLiteral("y"), cell.Y - puzzle.TrimTop},
                               {QStringLiteral("across"), direction == Across},
                               {QStringLiteral("answer"), puzzle.Words.Entry(clue.WordIndex).Word},
                               {QStringLiteral("clue"), puzzle.Words.Entry(clue.WordIndex).Clue},
                               {QStringLiteral("programNumber"), clue.Number}});
    }
  }
  return words;
}

// Where the printed grid puts the squares, in pixels of a picture at dpi: the grid starts after
// the band around it and half a line, and lines are as many pixels wide as on a printer of the
// picture's own resolution (the SVG's is that of the PDF files, 600 dots per inch).
QJsonObject Picture(const Crossword& puzzle, const Settings& options, int dpi) {
  const PrintLayout layout = MakePrintLayout(puzzle, options, 1e8, 1e8);
  const double pixelsPerTwip = dpi / 1440.0;
  const auto gridLeft = [&](int pictureDpi) {
    return (layout.Strip + kLinePixels * 1440.0 / pictureDpi) * pixelsPerTwip;
  };
  return {{QStringLiteral("dpi"), dpi},
          {QStringLiteral("cell"), layout.Cell * pixelsPerTwip},
          {QStringLiteral("pngGridLeft"), gridLeft(dpi)},
          {QStringLiteral("svgGridLeft"), gridLeft(kSvgDpi)},
          {QStringLiteral("skeleton"), options.PrintSkeleton}};
}

class Writer {
 public:
  explicit Writer(const QDir& folder) : folder_(folder), log_(folder.filePath("log.html")) {
    options_.PrintSkeleton = false;
  }

  bool Write(const InterchangePuzzle& entry, QJsonArray& manifest) {
    const Crossword& puzzle = entry.Puzzle;
    CommandContext context{puzzle,     options_, prompts_,  dialogs_, shell_,
                           clipboard_, log_,     kCodePage, QString()};
    ExportChoices choices;
    choices.PictureDotsPerInch = kPngDpi;
    ExportChoices key = choices;
    key.WithAnswers = true;
    QJsonObject item{{QStringLiteral("name"), entry.Name},
                     {QStringLiteral("title"), puzzle.CrosswordTitle},
                     {QStringLiteral("author"), puzzle.AuthorName},
                     {QStringLiteral("copyright"), puzzle.CopyrightText},
                     {QStringLiteral("rightToLeft"), puzzle.PuzzleRightToLeft},
                     {QStringLiteral("rows"), Rows(puzzle)},
                     {QStringLiteral("words"), Words(puzzle)},
                     {QStringLiteral("picture"), Picture(puzzle, options_, kPngDpi)}};
    bool written = Done(WriteExport(context, ExportKind::Ipuz, PathOf(entry, ".ipuz"), choices));
    if (const std::optional<QString> refusal = PuzFileRefusal(puzzle)) {
      item.insert(QStringLiteral("puzRefusal"), *refusal);
    } else {
      written &=
          Done(WriteExport(context, ExportKind::AcrossLitePuz, PathOf(entry, ".puz"), choices));
    }
    for (const char* extension : {".svg", ".png"}) {
      const ExportKind kind =
          QByteArray(extension) == ".svg" ? ExportKind::SvgGrid : ExportKind::PngGrid;
      written &= Done(WriteExport(context, kind, PathOf(entry, extension), choices));
      written &=
          Done(WriteExport(context, kind, PathOf(entry, QByteArray(" (key)") + extension), key));
    }
    manifest.append(item);
    return written;
  }

 private:
  QString PathOf(const InterchangePuzzle& entry, const QByteArray& extension) const {
    return folder_.filePath(entry.Name + QString::fromLatin1(extension));
  }

  static bool Done(const CommandResult& result) {
    for (const CommandMessage& message : result.Messages)
      std::fprintf(stderr, "%s\n", qPrintable(message.Text));
    return result.Status == CommandStatus::Done;
  }

  QDir folder_;
  Settings options_;
  ScriptedPrompter prompts_;
  ScriptedFileDialogs dialogs_;
  RecordingShellOpen shell_;
  FakeClipboard clipboard_;
  DebugLog log_;
};

}  // namespace
}  // namespace vantrel::testing

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "Usage: interchange_writer FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  vantrel::testing::Writer writer(folder);
  QJsonArray manifest;
  bool written = true;
  for (const auto& entry : vantrel::testing::InterchangePuzzles()) {
    written &= writer.Write(entry, manifest);
  }
  written &= vantrel::WriteFileAtomically(folder.filePath(QStringLiteral("manifest.json")),
                                          QJsonDocument(manifest).toJson())
                 .Saved;
  return written ? 0 : 1;
}
