#pragma once

#include <QString>

#include "files/CrosswordFile.h"

namespace vantrel {

struct Crossword;

// Whether the path names an ipuz (".ipuz") or Across Lite (".puz") puzzle, in any case.
bool IsInterchangeFile(const QString& path);

// Reads an ipuz or Across Lite puzzle into the puzzle, which keeps the letter pairs its squares
// hold. A file that cannot be read or whose grid breaks this program's layout rules is refused
// with its message, and the puzzle stays as it was.
CrosswordRead ReadInterchangeFile(const QString& path, Crossword& puzzle);

}  // namespace vantrel
