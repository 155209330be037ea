#include "files/FileText.h"

#include <QFile>
#include <algorithm>
#include <utility>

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

namespace {

// Reads the file at most blockSize bytes at a time, NUL bytes and all.
FileBlocks ReadBlocks(const QString& path, qsizetype blockSize) {
  using Outcome = FileBytes::Outcome;
  QFile file;
  if (!OpenRegularFile(file, path)) return {};
  if (file.size() > MaximumFileSize) return {Outcome::TooLarge, {}, 0};
  FileBlocks read{Outcome::Read, {}, 0};
  for (;;) {
    QByteArray block = file.read(std::min(blockSize, MaximumFileSize + 1 - read.Size));
    if (file.error() != QFileDevice::NoError) return {};
    if (block.isEmpty()) return read;
    read.Size += block.size();
    // Reading one byte past the limit tells a file at the limit from a larger one, also for a
    // file that grows while it is read.
    if (read.Size > MaximumFileSize) return {Outcome::TooLarge, {}, 0};
    read.Blocks.push_back(std::move(block));
  }
}

bool HoldsNul(const std::vector<QByteArray>& blocks) {
  return std::any_of(blocks.begin(), blocks.end(),
                     [](const QByteArray& block) { return block.contains('\0'); });
}

// Where a piece of the text may end: after its last line end, leaving out a CR at its very end,
// whose LF may come next. The text before from holds none. 0 when there is none.
qsizetype AfterLastLineEnd(QByteArrayView text, qsizetype from) {
  for (qsizetype i = text.size() - 1; i >= from; --i) {
    if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size())) return i + 1;
  }
  return 0;
}

}  // namespace

FileBytes ReadBinaryFileBytes(const QString& path) {
  FileBlocks read = ReadBlocks(path, MaximumFileSize + 1);
  QByteArray bytes;
  for (const QByteArray& block : read.Blocks) bytes += block;
  return {read.Result, std::move(bytes)};
}

FileBytes ReadFileBytes(const QString& path) {
  FileBytes file = ReadBinaryFileBytes(path);
  if (file.Result == FileBytes::Outcome::Read && file.Bytes.contains('\0')) return {};
  return file;
}

FileBlocks ReadFileBlocks(const QString& path, qsizetype blockSize) {
  FileBlocks read = ReadBlocks(path, blockSize);
  if (read.Result == FileBytes::Outcome::Read && HoldsNul(read.Blocks)) return {};
  return read;
}

QByteArrayView LinePieces::Next() {
  piece_ = std::exchange(carried_, QByteArray());
  while (next_ < blocks_.size()) {
    const qsizetype searched = std::max<qsizetype>(piece_.size() - 1, 0);
    QByteArray& block = blocks_[next_++];
    piece_ += block;
    if (release_) block = QByteArray();
    if (const qsizetype end = AfterLastLineEnd(piece_, searched); end > 0) {
      carried_ = piece_.sliced(end);
      piece_.truncate(end);
      break;
    }
  }
  position_ += piece_.size();
  return piece_;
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
