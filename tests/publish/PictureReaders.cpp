/*
 * Runs external tools on picture bytes and turns what they print or write into result structs for
 * the tests to check. Each reader writes the bytes into its own temporary folder, and RunTool runs
 * the tool on that path with standard output and error merged, waiting with no time limit. A tool
 * that cannot start records a test failure and yields a default ToolRun, which every success check
 * reads as a failed run. ReadWithGhostscript measures the ink on Ghostscript's bbox device,
 * DeclaredBoundingBox reads the box the EPS declares, and ReadWithWmf2Svg counts the elements of
 * the SVG that wmf2svg makes.
 */
#include "PictureReaders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace vantrel::testing {
namespace {

// The defaults, not finished and exit code -1, are what a tool that never started reports, so such
// a run fails every check made on it.
struct ToolRun {
  bool Finished = false;
  int ExitCode = -1;
  QString Output;  // standard output and standard error together
};

// The tools are part of the test set-up (scripts/setup installs them): a missing tool is a
// failure, never a skip.
ToolRun RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  // Both channels go into one string, so the bounding-box lines and any error text are searched
  // together whichever channel carries them.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted()) {
    ADD_FAILURE() << program.toStdString()
                  << " is needed to check the pictures: " << process.errorString().toStdString();
    return {};
  }
  // A timeout of -1 waits for as long as the tool runs, so a tool that hangs also hangs the test.
  process.waitForFinished(-1);
  // Finished is true only for a normal exit, so a crash counts as unfinished whatever exit code it
  // leaves.
  return {process.exitStatus() == QProcess::NormalExit, process.exitCode(),
          QString::fromLocal8Bit(process.readAll())};
}

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  // A failed or short write only records a failure; the path is still returned, and the tool then
  // reads whatever part reached the file.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    ADD_FAILURE() << "could not write " << path.toStdString();
  }
  return path;
}

// Points by which the picture is moved into the page for measuring; the largest picture still
// fits a letter-size page.
constexpr int kShift = 50;

bool MentionsError(const QString& output) {
  return output.contains(QStringLiteral("Error"), Qt::CaseInsensitive);
}

}  // namespace

// The temporary folder and its file are removed when the function returns, after the tool has
// finished with them.
GhostscriptResult ReadWithGhostscript(const QByteArray& eps) {
  QTemporaryDir folder;
  const QString path = WriteFile(folder, QStringLiteral("grid.eps"), eps);
  // The picture is moved into the page first, so that ink left of or below its origin is
  // measured rather than cut off by the page's edge.
  const ToolRun run =
      RunTool(QStringLiteral("gs"),
              {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
               QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=bbox"), QStringLiteral("-c"),
               QStringLiteral("%1 %1 translate").arg(kShift), QStringLiteral("-f"), path});
  GhostscriptResult result;
  result.Messages = run.Output;
  // All three must hold: a normal finish, exit code 0, and no "error" in any letter case anywhere
  // in the output.
  result.Rendered = run.Finished && run.ExitCode == 0 && !MentionsError(run.Output);
  const QRegularExpression hiRes(
      QStringLiteral(R"(%%HiResBoundingBox: (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) (-?[\d.]+))"));
  const QRegularExpressionMatch match = hiRes.match(run.Output);
  // InkBox stays empty when the picture did not render or the output has no HiResBoundingBox line.
  if (result.Rendered && match.hasMatch()) {
    // The shift given to Ghostscript is taken off each edge: a reported left of 45.5 becomes -4.5,
    // which is ink left of the picture's origin.
    result.InkBox = std::array<double, 4>{
        match.captured(1).toDouble() - kShift, match.captured(2).toDouble() - kShift,
        match.captured(3).toDouble() - kShift, match.captured(4).toDouble() - kShift};
  }
  return result;
}

std::optional<std::array<int, 4>> DeclaredBoundingBox(const QByteArray& eps) {
  const QRegularExpression declared(
      QStringLiteral(R"(^%%BoundingBox: (-?\d+) (-?\d+) (-?\d+) (-?\d+)\r$)"),
      QRegularExpression::MultilineOption);
  // Latin-1 turns each byte into one character, so any bytes decode; only the first matching line
  // is used.
  const QRegularExpressionMatch match = declared.match(QString::fromLatin1(eps));
  // MultilineOption lets ^ and $ match at each line, and the \r before $ makes a line that ends in
  // a bare line feed fail to match, giving nullopt.
  if (!match.hasMatch()) return std::nullopt;
  return std::array<int, 4>{match.captured(1).toInt(), match.captured(2).toInt(),
                            match.captured(3).toInt(), match.captured(4).toInt()};
}

SvgResult ReadWithWmf2Svg(const QByteArray& wmf) {
  QTemporaryDir folder;
  const QString path = WriteFile(folder, QStringLiteral("grid.wmf"), wmf);
  const QString svgPath = folder.filePath(QStringLiteral("grid.svg"));
  const ToolRun convert = RunTool(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), svgPath, path});
  SvgResult result;
  result.Messages = convert.Output;
  QFile svg(svgPath);
  // On a failed conversion or a missing SVG file, Read stays false while the tool's messages are
  // kept.
  if (!convert.Finished || convert.ExitCode != 0 || !svg.open(QIODevice::ReadOnly)) return result;

  QXmlStreamReader reader(&svg);
  while (!reader.atEnd()) {
    // Only start elements are counted, at any depth of nesting.
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = reader.name().toString();
    ++result.ElementCounts[name];
    // readElementText reads up to the text element's end tag; its default policy makes a child
    // element inside the text an XML error, so the result is then not Read.
    if (name == QStringLiteral("text")) result.Texts.append(reader.readElementText());
  }
  // std::map::count is 0 or 1 here, so this asks for no XML error and at least one svg element
  // seen.
  result.Read = !reader.hasError() && result.ElementCounts.count(QStringLiteral("svg")) == 1;
  if (reader.hasError()) result.Messages += reader.errorString();
  return result;
}

}  // namespace vantrel::testing
