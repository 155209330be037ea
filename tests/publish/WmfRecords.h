#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ostream>
#include <vector>

namespace vantrel::testing {

// One record of a standard metafile, as a reader sees it.
struct WmfRecord {
  quint32 SizeWords = 0;
  quint16 Function = 0;
  QByteArray Parameters;

  // The index-th 16-bit parameter, signed.
  int Word(int index) const;
};

// The records after the 18-byte header of a standard metafile, up to and including the end of
// file; reading stops at a record whose size does not fit.
std::vector<WmfRecord> ReadWmfRecords(const QByteArray& standardMetafile);

// The 16-bit word at a byte offset, unsigned.
quint16 WordAt(const QByteArray& bytes, int offset);
quint32 LongAt(const QByteArray& bytes, int offset);

struct WmfText {
  int X = 0;
  int Y = 0;
  QByteArray Text;

  friend bool operator==(const WmfText&, const WmfText&) = default;
};

void PrintTo(const WmfText& text, std::ostream* out);

// The text-out records in order.
std::vector<WmfText> WmfTexts(const std::vector<WmfRecord>& records);

}  // namespace vantrel::testing
