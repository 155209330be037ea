#include "publish/print/PrintLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Crossword.h"
#include "publish/formats/PublishOptions.h"

namespace vantrel {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr int kMaximumStrip = 160;  // 8 points

// To the nearest whole twip, halves to even (the default rounding mode).
int Round(double value) { return static_cast<int>(std::lrint(value)); }

}  // namespace

PrintLayout MakePrintLayout(const Crossword& puzzle, const PublishOptions& options,
                            double paperWidth, double paperHeight) {
  PrintLayout layout;
  layout.PaperWidth = Round(paperWidth);
  layout.PaperHeight = Round(paperHeight);
  layout.Bottom = layout.PaperHeight - 1080;
  // A finished puzzle uses at least one cell each way; the guard keeps a damaged one harmless.
  const int widthLimit = Round(paperWidth - 2160) / std::max(1, puzzle.TrimWidth);
  const int heightLimit = Round(paperHeight - 2880) / std::max(1, puzzle.TrimHeight);
  layout.Cell = std::min({widthLimit, heightLimit, Round(options.BoxSize * 14.4)});
  layout.Strip = std::min(3 * layout.Cell / 20, kMaximumStrip);
  layout.NumberOffset = layout.Cell / 20;
  const double numberShare = options.NumberSize / 100.0;
  layout.NumberFontSize = (layout.Cell * options.NumberSize / 100) / kTwipsPerPoint;
  layout.LetterFontSize = layout.Cell * (0.95 - numberShare) / kTwipsPerPoint;
  layout.LetterDrop = Round(layout.Cell * (numberShare - 0.1));
  const int level = ((100 - options.SquareDarkness) * 255) / 100;
  layout.Grey = PrintRgb(level, level, level);
  return layout;
}

}  // namespace vantrel
