#include "files/CrosswordHeader.h"

#include <cmath>

#include "engine/TextTrim.h"
#include "files/FileText.h"
#include "platform/AnsiCodePage.h"

namespace vantrel {

namespace {

// The trimmed value of a "KEY:" line, or nothing when the line holds another key.
std::optional<QString> KeyValue(QStringView line, QLatin1StringView key) {
  if (!line.startsWith(key, Qt::CaseInsensitive)) return std::nullopt;
  return TrimSpaces(line.mid(key.size()).toString());
}

// "True" or "False" in any case, or a number that is true when nonzero.
std::optional<bool> ParseTruthValue(const QString& text) {
  if (text.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const double number = text.toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number != 0;
}

bool SetNumber(int& field, const QString& text) {
  const std::optional<int> number = ParseWholeNumber(text);
  if (number) field = *number;
  return number.has_value();
}

}  // namespace

std::optional<CrosswordHeader> ParseCrosswordHeader(const QList<QStringView>& lines) {
  CrosswordHeader header;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QStringView line = lines[i];
    if (line.startsWith(u'*')) {
      header.BodyStart = i + 1;
      return header;
    }
    bool converted = true;
    if (const auto value = KeyValue(line, QLatin1StringView("TITLE:"))) {
      header.Title = *value;
    } else if (const auto value = KeyValue(line, QLatin1StringView("AUTHOR:"))) {
      header.Author = *value;
    } else if (const auto value = KeyValue(line, QLatin1StringView("COPYRIGHT:"))) {
      header.Copyright = *value;
    } else if (const auto value = KeyValue(line, QLatin1StringView("WIDTH:"))) {
      converted = SetNumber(header.Width, *value);
    } else if (const auto value = KeyValue(line, QLatin1StringView("HEIGHT:"))) {
      converted = SetNumber(header.Height, *value);
    } else if (const auto value = KeyValue(line, QLatin1StringView("CODEPAGE:"))) {
      converted = SetNumber(header.CodePage, *value);
    } else if (const auto value = KeyValue(line, QLatin1StringView("COMBINE:"))) {
      header.Combine = value->toUpper();
    } else if (const auto value = KeyValue(line, QLatin1StringView("RIGHTTOLEFT:"))) {
      const std::optional<bool> rightToLeft = ParseTruthValue(*value);
      converted = rightToLeft.has_value();
      header.RightToLeft = rightToLeft.value_or(false);
    }
    if (!converted) return std::nullopt;
  }
  header.BodyStart = lines.size();
  return header;
}

int CrosswordCodePage(int charset, int fallbackCodePage) {
  return charset == -1 ? fallbackCodePage : CodePageForCharset(charset);
}

QString DecodeCrosswordFile(const QByteArray& bytes, int fallbackCodePage) {
  // The keys are ASCII, so a byte-for-byte reading finds the "CodePage:" line before the code
  // page is known. A header that does not parse is reported by the full reading later.
  const std::optional<CrosswordHeader> header =
      ParseCrosswordHeader(SplitLines(QString::fromLatin1(bytes)));
  const int charset = header ? header->CodePage : -1;
  return DecodeAnsi(bytes, CrosswordCodePage(charset, fallbackCodePage));
}

}  // namespace vantrel
