/*
 * Parses standard metafile bytes for the tests. ReadWmfRecords walks the records after the header;
 * each record begins with a 32-bit size in 16-bit words and a 16-bit function. WmfTexts then reads
 * text positions out of the text-out records. All values are read little-endian.
 */
#include "WmfRecords.h"

#include <QtEndian>

namespace vantrel::testing {
namespace {

constexpr int kStandardHeaderBytes = 18;
constexpr quint16 kTextOut = 0x0521;

}  // namespace

int WmfRecord::Word(int index) const {
  return qFromLittleEndian<qint16>(Parameters.constData() + 2 * index);
}

quint16 WordAt(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 LongAt(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

std::vector<WmfRecord> ReadWmfRecords(const QByteArray& standardMetafile) {
  std::vector<WmfRecord> records;
  qsizetype offset = kStandardHeaderBytes;
  while (offset + 6 <= standardMetafile.size()) {
    WmfRecord record;
    record.SizeWords = LongAt(standardMetafile, static_cast<int>(offset));
    record.Function = WordAt(standardMetafile, static_cast<int>(offset + 4));
    const qsizetype bytes = 2 * static_cast<qsizetype>(record.SizeWords);
    // Reading stops at a record shorter than its own 6-byte lead or one that runs past the end;
    // this also keeps a zero size from looping forever.
    if (bytes < 6 || offset + bytes > standardMetafile.size()) break;
    record.Parameters = standardMetafile.mid(offset + 6, bytes - 6);
    records.push_back(record);
    offset += bytes;
    // Function 0 is the end-of-file record, which is kept in the result.
    if (record.Function == 0) break;
  }
  return records;
}

void PrintTo(const WmfText& text, std::ostream* out) {
  *out << "(" << text.X << ", " << text.Y << ") \"" << text.Text.toStdString() << "\"";
}

std::vector<WmfText> WmfTexts(const std::vector<WmfRecord>& records) {
  std::vector<WmfText> texts;
  for (const WmfRecord& record : records) {
    if (record.Function != kTextOut) continue;
    const int length = record.Word(0);
    // The string is padded to whole words, and Y then X follow it. A length of 3 takes 2 words, so
    // Y is word 3 and X is word 4.
    const int paddedWords = (length + 1) / 2;
    texts.push_back({record.Word(1 + paddedWords + 1), record.Word(1 + paddedWords),
                     record.Parameters.mid(2, length)});
  }
  return texts;
}

}  // namespace vantrel::testing
