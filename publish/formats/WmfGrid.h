#pragma once

#include <QByteArray>

namespace vantrel {

struct Crossword;
struct PublishOptions;
class TextMeasurer;

// The grid as a placeable Windows metafile at 400 units per inch, a cell a quarter inch square:
// grey unused squares, or with "Print skeleton" a grey band around the letter cells; the clue
// numbers (right-aligned in a right-to-left puzzle); and in the answer key the letters, letter
// pairs written out. Texts are in the code page and set in the "Font" face with fontCharset;
// measurer places them.
QByteArray BuildWmfGrid(const Crossword& puzzle, const PublishOptions& settings, bool answerKey,
                        int fontCharset, int codePage, const TextMeasurer& measurer);

}  // namespace vantrel
