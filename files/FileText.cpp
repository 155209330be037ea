#include "files/FileText.h"

#include <QFile>

#include "files/ProductInfo.h"
#include "platform/AnsiCodePage.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace vantrel {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QByteArray EncodeFileText(const QString& text, int codePage) {
  if (const auto bytes = EncodeAnsiUnambiguously(text, codePage)) return *bytes;
  return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

// A line break within a line would end it for every reader.
QString WithoutLineBreaks(QString line) {
  line.replace(LineEnd, QStringLiteral(" "));
  line.replace(u'\r', u' ');
  line.replace(u'\n', u' ');
  return line;
}

}  // namespace

QString FileTooLargeText() {
  return QStringLiteral(
      "This file is too large to open.  VantrelCrossword opens word lists and "
      "crossword files of up to 64 MB.");
}

FileBytes ReadBinaryFileBytes(const QString& path) {
  using Outcome = FileBytes::Outcome;
  QFile file;
  if (!OpenRegularFile(file, path)) return {};
  if (file.size() > MaximumFileSize) return {Outcome::TooLarge, {}};
  // Reading one byte past the limit tells a file at the limit from a larger one, also for a file
  // that grows while it is read.
  QByteArray bytes = file.read(MaximumFileSize + 1);
  if (file.error() != QFileDevice::NoError) return {};
  if (bytes.size() > MaximumFileSize) return {Outcome::TooLarge, {}};
  return {Outcome::Read, std::move(bytes)};
}

FileBytes ReadFileBytes(const QString& path) {
  FileBytes file = ReadBinaryFileBytes(path);
  if (file.Result == FileBytes::Outcome::Read && file.Bytes.contains('\0')) return {};
  return file;
}

QStringView LineReader::Next() {
  qsizetype end = position_;
  while (end < text_.size() && text_[end] != u'\r' && text_[end] != u'\n') ++end;
  const QStringView line = text_.sliced(position_, end - position_);
  const bool crLf = end + 1 < text_.size() && text_[end] == u'\r' && text_[end + 1] == u'\n';
  position_ = end + (crLf ? 2 : 1);
  return line;
}

QList<QStringView> SplitLines(QStringView text) {
  QList<QStringView> lines;
  for (LineReader reader(text); !reader.AtEnd();) lines.append(reader.Next());
  return lines;
}

std::optional<int> ParseWholeNumber(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

QStringList FileBanner(const QString& firstLine) {
  return {firstLine, QStringLiteral("; Get VantrelCrossword free at:"),
          QStringLiteral("; ") + QString::fromLatin1(ProductWebAddress), QString()};
}

SaveResult SaveTextLines(const QString& path, const QStringList& lines, int codePage) {
  QString text;
  for (const QString& line : lines) text += WithoutLineBreaks(line) + LineEnd;
  return WriteFileAtomically(path, EncodeFileText(text, codePage));
}

}  // namespace vantrel
