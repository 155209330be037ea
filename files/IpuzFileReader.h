#pragma once

#include <QByteArray>
#include <optional>

#include "files/InterchangeContent.h"

namespace vantrel {

// An ipuz crossword: its grid from "puzzle" (numbers; "#" or null blocks) and "solution" (a
// square's letters), its "Across" and "Down" clues as [number, clue] or {"number", "clue"}, its
// texts, and whether it carries this program's right-to-left note. Nothing for a file that is
// not an ipuz crossword or whose parts disagree.
std::optional<InterchangeContent> ParseIpuzFile(const QByteArray& bytes);

}  // namespace vantrel
