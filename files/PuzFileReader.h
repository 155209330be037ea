#pragma once

#include <QByteArray>
#include <optional>

#include "files/InterchangeContent.h"

namespace vantrel {

// An Across Lite binary puzzle: its solution grid ("." blocks), the rebus squares of its GRBS
// and RTBL sections, its texts in ISO-8859-1 and its clues, numbered as the format numbers them
// (a square starting a run of two or more letters). The checksums are not checked: many programs
// write them wrong, and the grid and clues are read as carefully either way. Nothing for a file
// that is not such a puzzle or is cut short.
std::optional<InterchangeContent> ParsePuzFile(const QByteArray& bytes);

}  // namespace vantrel
