#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <initializer_list>
#include <vector>

namespace vantrel {

// A finished recording: its records (without the header and the end-of-file record) and what
// the header has to declare about them.
struct Metafile {
  QByteArray Records;
  int ObjectCount = 0;         // handle-table slots the records need
  quint32 MaxRecordWords = 3;  // the largest record in 16-bit words (end of file has 3)

  // The standard Windows metafile: the header of an in-memory metafile, the records and the
  // end-of-file record.
  QByteArray Bytes() const;
};

// Colours as the metafile stores them: red in the low byte, then green, then blue.
using ColorRef = quint32;

constexpr ColorRef MakeColorRef(int red, int green, int blue) {
  return static_cast<ColorRef>(red & 0xFF) | static_cast<ColorRef>(green & 0xFF) << 8 |
         static_cast<ColorRef>(blue & 0xFF) << 16;
}

enum class PenStyle : quint16 { Solid = 0, InsideFrame = 6 };

enum class BackgroundMode : quint16 { Transparent = 1, Opaque = 2 };

// The logical font a font record carries. FaceName is in the ANSI code page; only its first 31
// bytes fit the record.
struct LogicalFont {
  qint16 Height = 0;
  qint16 Width = 0;
  qint16 Escapement = 0;
  qint16 Orientation = 0;
  qint16 Weight = 0;
  quint8 Italic = 0;
  quint8 Underline = 0;
  quint8 StrikeOut = 0;
  quint8 CharSet = 0;
  quint8 OutPrecision = 0;
  quint8 ClipPrecision = 0;
  quint8 Quality = 0;
  quint8 PitchAndFamily = 0;
  QByteArray FaceName;
};

// Records drawing calls as Windows metafile records, the way a metafile device context does:
// an object is written to the metafile when it is first selected and takes the lowest free slot
// of the handle table; deleting it frees the slot. The recording starts with the default pen,
// brush and font selected; since a metafile cannot name those, selecting one of them again
// records an equivalent object (black pen, white brush, default font) once and reuses it.
class MetafileRecorder {
 public:
  using Object = int;
  static constexpr Object DefaultPen = 0;
  static constexpr Object DefaultBrush = 1;
  static constexpr Object DefaultFont = 2;

  MetafileRecorder();

  Object CreatePen(PenStyle style, int width, ColorRef color);
  Object CreateSolidBrush(ColorRef color);
  Object CreateFontIndirect(const LogicalFont& font);

  // Returns the object of the same kind that was selected before.
  Object SelectObject(Object object);
  // The default objects are never deleted.
  void DeleteObject(Object object);

  void SetBkMode(BackgroundMode mode);
  void SetWindowExt(int width, int height);
  void SetMapMode(int mode);
  void Rectangle(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // text is in the code page of the selected font's character set.
  void TextOut(int x, int y, const QByteArray& text);

  // Appends another recording's records. Its objects keep their slots, so this is for a
  // recording that has recorded no objects of its own.
  void PlayMetafile(const Metafile& metafile);

  const Metafile& Recording() const { return metafile_; }

 private:
  enum class Kind { Pen, Brush, Font };
  struct Entry {
    Kind ObjectKind;
    QByteArray CreateRecord;
    int Slot = -1;  // -1 while not in the metafile
    bool Default = false;
  };

  void AppendRecord(const QByteArray& record);
  void AppendParameterRecord(quint16 function, std::initializer_list<int> parameters);
  Object AddObject(Kind kind, const QByteArray& createRecord, bool isDefault = false);
  int TakeFreeSlot();

  std::vector<Entry> objects_;
  std::vector<bool> slotUsed_;
  std::array<Object, 3> selected_{DefaultPen, DefaultBrush, DefaultFont};
  Metafile metafile_;
};

}  // namespace vantrel
