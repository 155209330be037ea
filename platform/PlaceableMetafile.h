#pragma once

#include <QByteArray>
#include <optional>

#include "platform/MetafileRecorder.h"

namespace vantrel {

// The bytes of a placeable metafile file: the 22-byte placeable header (bounding box from
// (0, 0) to (right, bottom) in units of 1/unitsPerInch inch, with its checksum), then a standard
// metafile that sets the window extent to the bounding box and the mapping mode to 0 and plays
// the recording. The caller saves the bytes, so that a failed save never leaves half a file.
// Nothing when the box does not fit the 16-bit signed coordinates of a metafile (right or bottom
// beyond MaximumMetafileCoordinate): such a file would wrap to negative sizes no reader draws.
std::optional<QByteArray> WritePlaceableMetafile(const Metafile& recording, int right, int bottom,
                                                 int unitsPerInch);

inline constexpr int MaximumMetafileCoordinate = 32767;

}  // namespace vantrel
