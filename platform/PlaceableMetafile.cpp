/*
 * Wraps a finished recording in a placeable metafile. PlaceableHeader builds the 22-byte header
 * with its checksum, and WritePlaceableMetafile puts it in front of a fresh recording that sets
 * the window extent and the mapping mode, then appends the given records.
 */
#include "platform/PlaceableMetafile.h"

#include <QtEndian>

namespace vantrel {
namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableHeaderBytes = 22;
constexpr int kChecksumOffset = 20;

QByteArray PlaceableHeader(int right, int bottom, int unitsPerInch) {
  QByteArray header(kPlaceableHeaderBytes, '\0');
  char* h = header.data();
  qToLittleEndian<quint32>(kPlaceableKey, h);
  // The metafile handle (offset 4), the box's left and top (6, 8) and the reserved double word
  // (16) are all 0.
  qToLittleEndian<quint16>(static_cast<quint16>(right), h + 10);
  qToLittleEndian<quint16>(static_cast<quint16>(bottom), h + 12);
  qToLittleEndian<quint16>(static_cast<quint16>(unitsPerInch), h + 14);
  quint16 checksum = 0;
  // XORs the ten little-endian words before offset 20, so the checksum field itself is left out.
  for (int offset = 0; offset < kChecksumOffset; offset += 2) {
    checksum ^= qFromLittleEndian<quint16>(h + offset);
  }
  qToLittleEndian<quint16>(checksum, h + kChecksumOffset);
  return header;
}

}  // namespace

std::optional<QByteArray> WritePlaceableMetafile(const Metafile& recording, int right, int bottom,
                                                 int unitsPerInch) {
  if (right < 0 || bottom < 0 || right > MaximumMetafileCoordinate ||
      bottom > MaximumMetafileCoordinate) {
    return std::nullopt;
  }
  // The frame's own records come first, so the extent and the mode are set before any played
  // record.
  MetafileRecorder framed;
  framed.SetWindowExt(right, bottom);
  framed.SetMapMode(0);
  framed.PlayMetafile(recording);
  return PlaceableHeader(right, bottom, unitsPerInch) + framed.Recording().Bytes();
}

}  // namespace vantrel
