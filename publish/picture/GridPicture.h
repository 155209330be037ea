#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vantrel {

struct Crossword;
struct PublishOptions;

// The grid as the printed puzzle shows it (skeleton or filled squares, greys, numbers, and in
// the answer key the letters), drawn by the printing code on a picture just large enough for the
// used area and the band around it. The options' box size, number size, darkness and skeleton
// apply. Text stays text in the SVG picture, so it can be searched and selected.
QByteArray DrawSvgGrid(const Crossword& puzzle, const PublishOptions& options, bool answerKey,
                       int codePage);

// The same as a PNG picture at dotsPerInch, which it records; nothing when the picture could not
// be drawn.
std::optional<QByteArray> DrawPngGrid(const Crossword& puzzle, const PublishOptions& options,
                                      bool answerKey, int codePage, int dotsPerInch);

// Whether a PNG picture of the grid at dotsPerInch stays within what an image can hold.
bool PngGridFits(const Crossword& puzzle, const PublishOptions& options, int dotsPerInch);

// Shown instead of drawing a PNG picture that would be too large.
QString PngGridTooLargeText(int dotsPerInch);

}  // namespace vantrel
