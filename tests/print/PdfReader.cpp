/*
 * Wraps the command-line tools pdftotext, pdfinfo and pdftoppm so tests can check a PDF's words,
 * drawing order, metadata and pixels. Each reader runs one tool through Output and parses its
 * standard output. A tool that fails to start, exits non-zero or runs past 30 seconds yields empty
 * output, which each reader turns into an empty result or -1.
 */
#include "PdfReader.h"

#include <QProcess>
#include <QRegularExpression>

namespace vantrel::testing {
namespace {

QByteArray Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A timeout and a non-zero exit both give an empty array, so callers cannot tell them apart.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return process.readAllStandardOutput();
}

}  // namespace

std::vector<PdfWord> ReadPdfWords(const QString& path) {
  const QString html = QString::fromUtf8(
      Output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<PdfWord> words;
  for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
    // Captures 1 to 4 are the box corners and 5 is the text; only &amp; is turned back into &.
    words.push_back({match.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                     match.captured(1).toDouble(), match.captured(2).toDouble(),
                     match.captured(3).toDouble(), match.captured(4).toDouble()});
  }
  return words;
}

QString ReadPdfTextAsDrawn(const QString& path) {
  return QString::fromUtf8(
      Output(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}));
}

QString PdfInfo(const QString& path, const QString& name) {
  const QString info = QString::fromUtf8(Output(QStringLiteral("pdfinfo"), {path}));
  for (const QString& line : info.split(u'\n')) {
    if (line.startsWith(name + u':')) return line.mid(name.size() + 1).trimmed();
  }
  return QString();
}

int PdfGreyAt(const QString& path, int x, int y) {
  const QByteArray image = Output(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-f"),
       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path});
  // A binary PGM: "P5", width, height, the largest value, then one byte a pixel.
  const QList<QByteArray> header = image.left(64).simplified().split(' ');
  if (header.size() < 4 || header[0] != "P5") return -1;
  const int width = header[1].toInt();
  const int height = header[2].toInt();
  qsizetype offset = 0;
  // Skips the four header fields, then the single whitespace byte after the largest value; for
  // "P5\n612 792\n255\n" the offset lands on the first pixel.
  for (int field = 0; field < 4; ++field) {
    while (offset < image.size() && QChar(image[offset]).isSpace()) ++offset;
    while (offset < image.size() && !QChar(image[offset]).isSpace()) ++offset;
  }
  ++offset;
  if (x < 0 || y < 0 || x >= width || y >= height || offset + width * height > image.size()) {
    return -1;
  }
  return static_cast<unsigned char>(image[offset + y * width + x]);
}

}  // namespace vantrel::testing
