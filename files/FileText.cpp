#include "files/FileText.h"

#include <QFile>

#include "files/ProductInfo.h"
#include "platform/AnsiCodePage.h"
#include "platform/AtomicFile.h"

namespace vantrel {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

}  // namespace

std::optional<QByteArray> ReadFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Reading one byte past the limit tells a file at the limit from a larger one, also for
  // devices and pipes whose size is unknown.
  QByteArray bytes = file.read(MaximumFileSize + 1);
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  if (bytes.size() > MaximumFileSize || bytes.contains('\0')) return std::nullopt;
  return bytes;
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

bool SaveTextLines(const QString& path, const QStringList& lines, int codePage) {
  QString text;
  for (const QString& line : lines) text += line + LineEnd;
  return WriteFileAtomically(path, EncodeAnsi(text, codePage));
}

}  // namespace vantrel
