#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vantrel {

struct Crossword;
struct PublishOptions;
class TextMeasurer;

// The grid as a placeable Windows metafile at 400 units per inch, a cell a quarter inch square:
// grey unused squares, or with "Print skeleton" a grey band around the letter cells; the clue
// numbers (right-aligned in a right-to-left puzzle); and in the answer key the letters, letter
// pairs written out. Texts are in the code page and set in the "Font" face with fontCharset;
// measurer places them. Nothing for a grid that does not fit a metafile (WmfGridFits).
std::optional<QByteArray> BuildWmfGrid(const Crossword& puzzle, const PublishOptions& settings,
                                       bool answerKey, int fontCharset, int codePage,
                                       const TextMeasurer& measurer);

// Whether the used area fits the 16-bit coordinates of a metafile: at most 327 cells each way,
// which only a loaded crossword can exceed.
bool WmfGridFits(const Crossword& puzzle);

// Shown (exclamation icon, OK) instead of writing a metafile of a grid that does not fit one.
inline QString WmfGridTooBigText() {
  return QStringLiteral(
      "This crossword is too big to save as a metafile.  A metafile can hold a grid of at most "
      "327 by 327 squares; save the puzzle as an EPS picture instead.");
}

}  // namespace vantrel
