/*
 * Builds Windows metafile records in memory. RecordWriter lays out the bytes of one record, the
 * pen, brush and font helpers build creation records, and MetafileRecorder appends records to its
 * Metafile while tracking the largest record and the handle-table slots in use. A created object
 * is only registered: its creation record is written on its first SelectObject, which takes the
 * lowest free slot, and DeleteObject frees that slot again. Metafile::Bytes then writes the
 * 18-byte header in front of the collected records and adds the end-of-file record, taking the
 * header's counts from what the recorder accumulated.
 */
#include "platform/MetafileRecorder.h"

#include <QtEndian>
#include <algorithm>

namespace vantrel {
namespace {

// Record functions of the Windows Metafile Format.
constexpr quint16 kEndOfFile = 0x0000;
constexpr quint16 kSetBkMode = 0x0102;
constexpr quint16 kSetMapMode = 0x0103;
constexpr quint16 kSelectObject = 0x012D;
constexpr quint16 kDeleteObject = 0x01F0;
constexpr quint16 kSetWindowExt = 0x020C;
constexpr quint16 kLineTo = 0x0213;
constexpr quint16 kMoveTo = 0x0214;
constexpr quint16 kCreatePenIndirect = 0x02FA;
constexpr quint16 kCreateFontIndirect = 0x02FB;
constexpr quint16 kCreateBrushIndirect = 0x02FC;
constexpr quint16 kRectangle = 0x041B;
constexpr quint16 kTextOut = 0x0521;

// The brush style is the first word of a brush record; a face name always fills a fixed 32-byte
// field.
constexpr quint16 kSolidBrushStyle = 0;
constexpr int kFaceNameBytes = 32;

// A record: its size in 16-bit words (filled in by Finish), its function, then little-endian
// parameters.
class RecordWriter {
 public:
  // The size is written first as a 32-bit placeholder so that Finish can overwrite bytes 0 to 3 in
  // place; a record with no parameters is therefore 3 words, two for the size and one for the
  // function.
  explicit RecordWriter(quint16 function) {
    Long(0);
    Word(function);
  }

  // Takes int so that signed coordinates and enum values can be passed; the cast keeps the low 16
  // bits, so -1 is written as 0xFFFF, which reads back as -1 as a signed 16-bit field.
  RecordWriter& Word(int value) {
    char bytes[2];
    qToLittleEndian(static_cast<quint16>(value), bytes);
    bytes_.append(bytes, 2);
    return *this;
  }

  RecordWriter& Long(quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    bytes_.append(bytes, 4);
    return *this;
  }

  RecordWriter& Byte(quint8 value) {
    bytes_.append(static_cast<char>(value));
    return *this;
  }

  RecordWriter& Bytes(const QByteArray& bytes) {
    bytes_.append(bytes);
    return *this;
  }

  // Records hold whole words.
  RecordWriter& PadToWord() {
    // An odd length gets one zero byte; for example, a 5-byte TextOut string is padded before its
    // coordinates are written.
    if (bytes_.size() % 2 != 0) bytes_.append('\0');
    return *this;
  }

  // Pads the record, then writes its length in words over the placeholder; for example,
  // end-of-file is 6 bytes (size 3) and a pen record is 4+2+2+2+2+4 = 16 bytes (size 8).
  QByteArray Finish() {
    PadToWord();
    qToLittleEndian(static_cast<quint32>(bytes_.size() / 2), bytes_.data());
    return bytes_;
  }

 private:
  QByteArray bytes_;
};

QByteArray PenRecord(PenStyle style, int width, ColorRef color) {
  // The width is a point whose y is unused.
  return RecordWriter(kCreatePenIndirect)
      .Word(static_cast<quint16>(style))
      .Word(width)
      .Word(0)
      .Long(color)
      .Finish();
}

// Writes the style, the colour and a trailing zero word, 14 bytes in all, so every brush record is
// 7 words.
QByteArray BrushRecord(ColorRef color) {
  return RecordWriter(kCreateBrushIndirect).Word(kSolidBrushStyle).Long(color).Word(0).Finish();
}

// Cuts the face name to 31 bytes and zero-pads it to exactly 32, so the name always ends with a
// zero byte and every font record is 6+10+8+32 = 56 bytes, or 28 words.
QByteArray FontRecord(const LogicalFont& font) {
  QByteArray face = font.FaceName.left(kFaceNameBytes - 1);
  face.append(kFaceNameBytes - face.size(), '\0');
  return RecordWriter(kCreateFontIndirect)
      .Word(font.Height)
      .Word(font.Width)
      .Word(font.Escapement)
      .Word(font.Orientation)
      .Word(font.Weight)
      .Byte(font.Italic)
      .Byte(font.Underline)
      .Byte(font.StrikeOut)
      .Byte(font.CharSet)
      .Byte(font.OutPrecision)
      .Byte(font.ClipPrecision)
      .Byte(font.Quality)
      .Byte(font.PitchAndFamily)
      .Bytes(face)
      .Finish();
}

}  // namespace

QByteArray Metafile::Bytes() const {
  constexpr int kHeaderBytes = 18;
  const QByteArray endOfFile = RecordWriter(kEndOfFile).Finish();
  // Counts the whole file: the header, the collected records and end-of-file; with no records this
  // is (18 + 0 + 6) / 2 = 12 words.
  const quint32 totalWords = (kHeaderBytes + Records.size() + endOfFile.size()) / 2;

  QByteArray header(kHeaderBytes, '\0');
  char* h = header.data();
  qToLittleEndian<quint16>(1, h);      // an in-memory metafile
  qToLittleEndian<quint16>(9, h + 2);  // header size in words
  qToLittleEndian<quint16>(0x0300, h + 4);
  qToLittleEndian<quint32>(totalWords, h + 6);
  // ObjectCount is the largest number of slots ever in use at once, not the number of objects
  // created.
  qToLittleEndian<quint16>(static_cast<quint16>(ObjectCount), h + 10);
  // This value starts at 3 because the end-of-file record never goes through AppendRecord.
  qToLittleEndian<quint32>(MaxRecordWords, h + 12);
  // The last word, the number of parameters, is always 0.
  return header + Records + endOfFile;
}

// Registers the default objects as entries 0, 1 and 2, matching DefaultPen, DefaultBrush and
// DefaultFont. Nothing is written here, so a recording that never reselects a default holds no
// record for it.
MetafileRecorder::MetafileRecorder() {
  AddObject(Kind::Pen, PenRecord(PenStyle::Solid, 0, MakeColorRef(0, 0, 0)), true);
  AddObject(Kind::Brush, BrushRecord(MakeColorRef(255, 255, 255)), true);
  AddObject(Kind::Font, FontRecord(LogicalFont{}), true);
}

MetafileRecorder::Object MetafileRecorder::CreatePen(PenStyle style, int width, ColorRef color) {
  return AddObject(Kind::Pen, PenRecord(style, width, color));
}

MetafileRecorder::Object MetafileRecorder::CreateSolidBrush(ColorRef color) {
  return AddObject(Kind::Brush, BrushRecord(color));
}

MetafileRecorder::Object MetafileRecorder::CreateFontIndirect(const LogicalFont& font) {
  return AddObject(Kind::Font, FontRecord(font));
}

// An object with slot -1 gets the lowest free slot and its creation record before the select
// record, which is also how a default is written the first time it is reselected. selected_ is
// indexed by Kind, so selecting a brush returns the previous brush, never the pen.
MetafileRecorder::Object MetafileRecorder::SelectObject(Object object) {
  Entry& entry = objects_[object];
  if (entry.Slot < 0) {
    entry.Slot = TakeFreeSlot();
    AppendRecord(entry.CreateRecord);
  }
  AppendParameterRecord(kSelectObject, {entry.Slot});
  Object& selected = selected_[static_cast<int>(entry.ObjectKind)];
  const Object previous = selected;
  selected = object;
  return previous;
}

// Defaults stay, and a never-selected object has nothing to delete. Resetting Slot to -1 makes a
// later select write the creation record again, possibly into a different slot.
void MetafileRecorder::DeleteObject(Object object) {
  Entry& entry = objects_[object];
  if (entry.Default || entry.Slot < 0) return;
  AppendParameterRecord(kDeleteObject, {entry.Slot});
  slotUsed_[entry.Slot] = false;
  entry.Slot = -1;
}

void MetafileRecorder::SetBkMode(BackgroundMode mode) {
  AppendParameterRecord(kSetBkMode, {static_cast<int>(mode)});
}

void MetafileRecorder::SetWindowExt(int width, int height) {
  // The parameters are stored in the reverse of the call order, height before width; Rectangle,
  // MoveTo and LineTo do the same with their coordinates.
  AppendParameterRecord(kSetWindowExt, {height, width});
}

void MetafileRecorder::SetMapMode(int mode) { AppendParameterRecord(kSetMapMode, {mode}); }

void MetafileRecorder::Rectangle(int left, int top, int right, int bottom) {
  AppendParameterRecord(kRectangle, {bottom, right, top, left});
}

void MetafileRecorder::MoveTo(int x, int y) { AppendParameterRecord(kMoveTo, {y, x}); }

void MetafileRecorder::LineTo(int x, int y) { AppendParameterRecord(kLineTo, {y, x}); }

void MetafileRecorder::TextOut(int x, int y, const QByteArray& text) {
  // The record holds a length word, the bytes, a pad byte when the length is odd, then y and x;
  // for "ABC" that is 6+2+3+1+2+2 = 16 bytes, or 8 words.
  AppendRecord(RecordWriter(kTextOut)
                   .Word(static_cast<int>(text.size()))
                   .Bytes(text)
                   .PadToWord()
                   .Word(y)
                   .Word(x)
                   .Finish());
}

void MetafileRecorder::PlayMetafile(const Metafile& metafile) {
  // Header figures are merged by maximum, not summed, because the other recording's slots are not
  // renumbered; this recorder's slot table and selections stay as they were.
  metafile_.Records += metafile.Records;
  metafile_.ObjectCount = std::max(metafile_.ObjectCount, metafile.ObjectCount);
  metafile_.MaxRecordWords = std::max(metafile_.MaxRecordWords, metafile.MaxRecordWords);
}

void MetafileRecorder::AppendRecord(const QByteArray& record) {
  // Every record except end-of-file passes through here, which keeps MaxRecordWords current; the
  // size is even because Finish pads it.
  metafile_.Records += record;
  metafile_.MaxRecordWords =
      std::max(metafile_.MaxRecordWords, static_cast<quint32>(record.size() / 2));
}

void MetafileRecorder::AppendParameterRecord(quint16 function,
                                             std::initializer_list<int> parameters) {
  RecordWriter record(function);
  for (const int parameter : parameters) record.Word(parameter);
  AppendRecord(record.Finish());
}

MetafileRecorder::Object MetafileRecorder::AddObject(Kind kind, const QByteArray& createRecord,
                                                     bool isDefault) {
  // Entries are never removed, so an Object is a stable index into objects_.
  objects_.push_back({kind, createRecord, -1, isDefault});
  return static_cast<Object>(objects_.size()) - 1;
}

int MetafileRecorder::TakeFreeSlot() {
  // Reuses the lowest free slot, or else appends one. With slots [used, free, used] it returns 1;
  // with all three used it returns 3 and the table grows to 4.
  const auto freeSlot = std::find(slotUsed_.begin(), slotUsed_.end(), false);
  const int slot = static_cast<int>(freeSlot - slotUsed_.begin());
  if (freeSlot == slotUsed_.end()) {
    slotUsed_.push_back(true);
  } else {
    *freeSlot = true;
  }
  metafile_.ObjectCount = std::max(metafile_.ObjectCount, static_cast<int>(slotUsed_.size()));
  return slot;
}

}  // namespace vantrel
