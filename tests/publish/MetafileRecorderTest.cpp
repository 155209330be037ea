/*
 * Tests MetafileRecorder's encoding of WMF records and its object slots, the standard header its
 * Recording writes, and the framing that WritePlaceableMetafile adds. Recordings are read back
 * with ReadWmfRecords. Summary prints each record as its function code in hex, adding the slot for
 * select and delete records, so a whole sequence can be compared as strings.
 */
#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "WmfRecords.h"
#include "platform/MetafileRecorder.h"
#include "platform/PlaceableMetafile.h"

namespace vantrel {
namespace {

using testing::LongAt;
using testing::ReadWmfRecords;
using testing::WmfRecord;
using testing::WordAt;

constexpr quint16 kSelectObject = 0x012D;
constexpr quint16 kDeleteObject = 0x01F0;
constexpr quint16 kCreatePen = 0x02FA;
constexpr quint16 kCreateBrush = 0x02FC;
constexpr quint16 kCreateFont = 0x02FB;

std::vector<WmfRecord> RecordsOf(const MetafileRecorder& recorder) {
  // Bytes() includes the standard header and end record, so the parsed list always ends with the
  // end-of-file record.
  return ReadWmfRecords(recorder.Recording().Bytes());
}

// Function and parameters of each record, e.g. "012D 0".
std::vector<std::string> Summary(const std::vector<WmfRecord>& records) {
  std::vector<std::string> lines;
  for (const WmfRecord& record : records) {
    std::string line =
        QStringLiteral("%1").arg(record.Function, 4, 16, QChar(u'0')).toUpper().toStdString();
    if (record.Function == kSelectObject || record.Function == kDeleteObject) {
      line += " " + std::to_string(record.Word(0));
    }
    lines.push_back(line);
  }
  return lines;
}

// A record's size is three words (a 32-bit size and a function word) plus its parameters. Window
// extent: 3 + 2 = 5. Text of three bytes: 3 + length + two words of padded text + y + x = 8.
// Coordinates go in reverse order: y before x, and a rectangle is bottom, right, top, left.
TEST(MetafileRecorder, WritesEachRecordWithItsSizeAndParameterOrder) {
  const struct {
    const char* Name;
    std::function<void(MetafileRecorder&)> Record;
    quint32 SizeWords;
    quint16 Function;
    std::vector<int> Words;
  } cases[] = {
      {"background mode",
       [](MetafileRecorder& r) { r.SetBkMode(BackgroundMode::Transparent); },
       4,
       0x0102,
       {1}},
      {"window extent",
       [](MetafileRecorder& r) { r.SetWindowExt(535, 335); },
       5,
       0x020C,
       {335, 535}},
      {"mapping mode", [](MetafileRecorder& r) { r.SetMapMode(0); }, 4, 0x0103, {0}},
      {"rectangle",
       [](MetafileRecorder& r) { r.Rectangle(15, 30, 115, 130); },
       7,
       0x041B,
       {130, 115, 30, 15}},
      {"move to", [](MetafileRecorder& r) { r.MoveTo(15, 215); }, 5, 0x0214, {215, 15}},
      {"line to", [](MetafileRecorder& r) { r.LineTo(-5, 7); }, 5, 0x0213, {7, -5}},
      // Length, the text padded to whole words, then y and x.
      {"text of one byte",
       [](MetafileRecorder& r) { r.TextOut(20, 17, "7"); },
       7,
       0x0521,
       {1, '7', 17, 20}},
      {"text of two bytes",
       [](MetafileRecorder& r) { r.TextOut(20, 17, "12"); },
       7,
       0x0521,
       {2, '1' | '2' << 8, 17, 20}},
      {"text of three bytes",
       [](MetafileRecorder& r) { r.TextOut(-3, 40, "IJK"); },
       8,
       0x0521,
       {3, 'I' | 'J' << 8, 'K', 40, -3}},
      {"pen",
       [](MetafileRecorder& r) {
         // The pen's words are style 6, width 1, a zero word, then the colour: bytes 1, 2, 3
         // packed little-endian as 0x0201 and 0x0003.
         r.SelectObject(r.CreatePen(PenStyle::InsideFrame, 1, MakeColorRef(1, 2, 3)));
       },
       8,
       kCreatePen,
       {6, 1, 0, 0x0201, 0x0003}},
      {"brush",
       [](MetafileRecorder& r) { r.SelectObject(r.CreateSolidBrush(MakeColorRef(4, 5, 6))); },
       7,
       kCreateBrush,
       {0, 0x0504, 0x0006, 0}},
  };
  for (const auto& c : cases) {
    MetafileRecorder recorder;
    c.Record(recorder);
    const std::vector<WmfRecord> records = RecordsOf(recorder);
    // At least two records: the one tested and the end-of-file record after it.
    ASSERT_GE(records.size(), 2u) << c.Name;
    const WmfRecord& record = records[0];
    EXPECT_EQ(record.SizeWords, c.SizeWords) << c.Name;
    EXPECT_EQ(record.Function, c.Function) << c.Name;
    std::vector<int> words;
    for (int i = 0; i < static_cast<int>(c.Words.size()); ++i) words.push_back(record.Word(i));
    EXPECT_EQ(words, c.Words) << c.Name;
  }
}

TEST(MetafileRecorder, WritesTheLogicalFontWithAFixedFaceField) {
  MetafileRecorder recorder;
  LogicalFont font;
  font.Height = 35;
  font.Weight = 400;
  font.CharSet = 204;
  font.FaceName = QByteArray(40, 'x');
  recorder.SelectObject(recorder.CreateFontIndirect(font));
  const WmfRecord record = RecordsOf(recorder)[0];
  EXPECT_EQ(record.Function, kCreateFont);
  // Field offsets: weight is word 4, charset is byte 13, and the face starts at byte 18.
  ASSERT_EQ(record.SizeWords, 28u);  // 3 + 18 bytes of fields + 32 bytes of face
  EXPECT_EQ(record.Word(0), 35);
  EXPECT_EQ(record.Word(4), 400);
  EXPECT_EQ(static_cast<unsigned char>(record.Parameters[13]), 204);
  // At most 31 bytes of the face and always its terminating NUL.
  EXPECT_EQ(record.Parameters.mid(18), QByteArray(31, 'x') + '\0');
}

// Objects are written only when first selected, into the lowest free slot. SelectObject returns
// what was selected before. Deleting an object that was never written, or a default object, writes
// nothing.
TEST(MetafileRecorder, WritesObjectsWhenFirstSelectedIntoTheLowestFreeSlot) {
  MetafileRecorder recorder;
  const auto brush = recorder.CreateSolidBrush(MakeColorRef(9, 9, 9));
  const auto pen = recorder.CreatePen(PenStyle::Solid, 0, MakeColorRef(9, 9, 9));
  const auto unused = recorder.CreatePen(PenStyle::Solid, 0, MakeColorRef(1, 1, 1));
  EXPECT_EQ(recorder.SelectObject(brush), MetafileRecorder::DefaultBrush);
  EXPECT_EQ(recorder.SelectObject(pen), MetafileRecorder::DefaultPen);
  EXPECT_EQ(recorder.SelectObject(MetafileRecorder::DefaultBrush), brush);
  recorder.SelectObject(MetafileRecorder::DefaultPen);
  recorder.DeleteObject(brush);
  recorder.DeleteObject(pen);
  recorder.DeleteObject(unused);                        // never written, so nothing to delete
  recorder.DeleteObject(MetafileRecorder::DefaultPen);  // defaults stay
  const auto next = recorder.CreatePen(PenStyle::Solid, 1, MakeColorRef(0, 0, 0));
  recorder.SelectObject(next);
  recorder.SelectObject(MetafileRecorder::DefaultPen);  // already written: selected again only

  const std::vector<std::string> expected = {
      "02FC",   "012D 0",  // grey brush
      "02FA",   "012D 1",  // grey pen
      "02FC",   "012D 2",  // the default white brush, written when it is selected again
      "02FA",   "012D 3",  // the default black pen
      "01F0 0", "01F0 1",  //
      "02FA",   "012D 0",  // the new pen takes the freed slot
      "012D 3", "0000"};
  EXPECT_EQ(Summary(RecordsOf(recorder)), expected);
  // Four slots (0 to 3) were ever in use at once, even though slot 0 was reused.
  EXPECT_EQ(recorder.Recording().ObjectCount, 4);
}

TEST(MetafileRecorder, DefaultObjectsAreABlackPenAndAWhiteBrush) {
  MetafileRecorder recorder;
  recorder.SelectObject(recorder.CreatePen(PenStyle::InsideFrame, 3, MakeColorRef(9, 9, 9)));
  recorder.SelectObject(recorder.CreateSolidBrush(MakeColorRef(9, 9, 9)));
  recorder.SelectObject(MetafileRecorder::DefaultPen);
  recorder.SelectObject(MetafileRecorder::DefaultBrush);
  const std::vector<WmfRecord> records = RecordsOf(recorder);
  // Records 0 to 3 are the grey pen and brush and their selects; the defaults are created at 4 and
  // 6, when first selected again.
  ASSERT_EQ(records[4].Function, kCreatePen);
  EXPECT_EQ(records[4].Parameters, QByteArray("\0\0\0\0\0\0\0\0\0\0", 10));
  ASSERT_EQ(records[6].Function, kCreateBrush);
  EXPECT_EQ(records[6].Parameters, QByteArray("\0\0\xFF\xFF\xFF\0\0\0", 8));
}

TEST(Metafile, HeaderDeclaresSizeObjectsAndLargestRecord) {
  MetafileRecorder recorder;
  recorder.SetBkMode(BackgroundMode::Transparent);
  LogicalFont font;
  font.FaceName = "Arial";
  const auto pen = recorder.CreatePen(PenStyle::Solid, 0, 0);
  recorder.SelectObject(pen);
  recorder.SelectObject(recorder.CreateFontIndirect(font));
  recorder.TextOut(1, 2, "A");
  const QByteArray bytes = recorder.Recording().Bytes();

  // 18-byte header, 4 + (8 + 4) + (28 + 4) + 7 words of records, 3 of end of file.
  ASSERT_EQ(bytes.size(), 18 + 2 * (4 + 12 + 32 + 7) + 6);
  EXPECT_EQ(WordAt(bytes, 0), 1);       // in memory
  EXPECT_EQ(WordAt(bytes, 2), 9);       // header words
  EXPECT_EQ(WordAt(bytes, 4), 0x0300);  // version
  EXPECT_EQ(LongAt(bytes, 6), static_cast<quint32>(bytes.size() / 2));
  // Objects counted are the written ones only; the end-of-file record counts as no object.
  EXPECT_EQ(WordAt(bytes, 10), 2);    // pen and font
  // The largest record is the 28-word font record.
  EXPECT_EQ(LongAt(bytes, 12), 28u);  // the font record
  EXPECT_EQ(WordAt(bytes, 16), 0);
  EXPECT_TRUE(bytes.endsWith(QByteArray("\x03\0\0\0\0\0", 6)));
}

TEST(Metafile, EmptyRecordingIsHeaderAndEndOfFile) {
  const QByteArray bytes = MetafileRecorder().Recording().Bytes();
  // 18 header bytes plus the 6-byte end record, 12 words in all. The largest record is the end
  // record itself.
  ASSERT_EQ(bytes.size(), 24);
  EXPECT_EQ(LongAt(bytes, 6), 12u);
  EXPECT_EQ(WordAt(bytes, 10), 0);
  EXPECT_EQ(LongAt(bytes, 12), 3u);
}

TEST(WritePlaceableMetafile, PutsTheChecksummedHeaderBeforeTheFramedRecording) {
  MetafileRecorder recorder;
  recorder.Rectangle(15, 15, 115, 115);
  // The placeable header is 22 bytes: 20 of fields and one checksum word. Then comes a standard
  // metafile that begins with the window extent and mapping mode, before the recorded rectangle.
  const QByteArray bytes = *WritePlaceableMetafile(recorder.Recording(), 1535, 1535, 400);

  const QByteArray expectedHeader(
      "\xD7\xCD\xC6\x9A"  // key
      "\0\0"              // handle
      "\0\0\0\0"          // left, top
      "\xFF\x05\xFF\x05"  // right, bottom 1535
      "\x90\x01"          // 400 units per inch
      "\0\0\0\0",         // reserved
      20);
  ASSERT_EQ(bytes.left(20), expectedHeader);
  // 1535 appears twice and cancels out.
  EXPECT_EQ(WordAt(bytes, 20), 0xCDD7 ^ 0x9AC6 ^ 400);

  // Skips the 22-byte placeable header. The size field checked below counts only this standard
  // part.
  const QByteArray standard = bytes.mid(22);
  const std::vector<WmfRecord> records = ReadWmfRecords(standard);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].Function, 0x020C);
  EXPECT_EQ(records[0].Word(0), 1535);
  EXPECT_EQ(records[0].Word(1), 1535);
  EXPECT_EQ(records[1].Function, 0x0103);
  EXPECT_EQ(records[1].Word(0), 0);
  EXPECT_EQ(records[2].Function, 0x041B);
  EXPECT_EQ(records[3].Function, 0x0000);
  EXPECT_EQ(LongAt(standard, 6), static_cast<quint32>(standard.size() / 2));
}

TEST(WritePlaceableMetafile, ChecksumCoversEveryHeaderWord) {
  const struct {
    int Right;
    int Bottom;
    int UnitsPerInch;
  } cases[] = {{435, 335, 400}, {1535, 1535, 400}, {12035, 335, 1440}};
  // Recomputes the XOR over the ten words at offsets 0 to 18, for different sizes and units per
  // inch, so a missed header word would show up.
  for (const auto& c : cases) {
    const QByteArray bytes =
        *WritePlaceableMetafile(MetafileRecorder().Recording(), c.Right, c.Bottom, c.UnitsPerInch);
    quint16 sum = 0;
    for (int offset = 0; offset < 20; offset += 2) sum ^= WordAt(bytes, offset);
    EXPECT_EQ(WordAt(bytes, 20), sum);
    EXPECT_EQ(WordAt(bytes, 10), c.Right);
    EXPECT_EQ(WordAt(bytes, 12), c.Bottom);
    EXPECT_EQ(WordAt(bytes, 14), c.UnitsPerInch);
  }
}

}  // namespace
}  // namespace vantrel
