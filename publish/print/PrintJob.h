#pragma once

#include "publish/print/PrintLayout.h"

namespace vantrel {

struct Crossword;
struct PublishOptions;
class PrintSurface;

// What one print job works with: the surface it prints on, the puzzle and the settings as they
// stand, the character set and code page of the puzzle's text, and the job's layout.
struct PrintJob {
  PrintSurface& Surface;
  const Crossword& Puzzle;
  const PublishOptions& Options;
  int Charset;
  int CodePage;
  PrintLayout Layout;
};

}  // namespace vantrel
