#include "files/FileText.h"

#include <QFile>

#include "files/ProductInfo.h"
#include "platform/AnsiCodePage.h"
#include "platform/AtomicFile.h"

namespace vantrel {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QByteArray EncodeFileText(const QString& text, int codePage) {
  if (const auto bytes = EncodeAnsiUnambiguously(text, codePage)) return *bytes;
  return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace

QString FileTooLargeText() {
  return QStringLiteral(
      "This file is too large to open.  VantrelCrossword opens word lists and "
      "crossword files of up to 64 MB.");
}

FileBytes ReadBinaryFileBytes(const QString& path) {
  using Outcome = FileBytes::Outcome;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  if (file.size() > MaximumFileSize) return {Outcome::TooLarge, {}};
  // Reading one byte past the limit tells a file at the limit from a larger one, also for
  // devices and pipes whose size is unknown.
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

QStringList SplitLines(const QString& text) { return text.split(LineEnd); }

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
  for (const QString& line : lines) text += line + LineEnd;
  return WriteFileAtomically(path, EncodeFileText(text, codePage));
}

}  // namespace vantrel
