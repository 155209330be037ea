#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

struct Crossword;
struct PublishOptions;

// The grid as an Encapsulated PostScript picture after the "EpsTemplate" bytes: grey unused
// squares, or with "Print skeleton" a grey band around the letter cells; the clue numbers; and
// in the answer key the letters. Texts in the code page; the template's bytes stay as they are.
// The picture cannot show letter pairs, so callers refuse puzzles made with them.
QByteArray BuildEpsGrid(const Crossword& puzzle, const PublishOptions& settings,
                        const QByteArray& templateBytes, bool answerKey, int codePage);

// A string as a PostScript literal's contents: backslash doubled; parentheses and every byte of
// 128 or more (of the character in the code page) as a backslash and its octal code.
QString EscapePostScriptText(const QString& text, int codePage);

}  // namespace vantrel
