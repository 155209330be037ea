#pragma once

#include <QString>

namespace vantrel {

struct Crossword;

// What the program tells the user about a layout it made; the wizard and the command-line
// maker word it alike.

// "15x13, 18 words": the used area and the number of words placed.
QString PuzzleSizeText(const Crossword& puzzle);

// Which words the layout left out, empty when every word was used. The list of several words
// stands after an empty line, made of two lineBreaks.
QString UnusedWordsText(const Crossword& puzzle, const QString& lineBreak);

// Why no layout could be made: the chosen primary word crosses no other word.
QString PrimaryWordCannotCrossText();

}  // namespace vantrel
