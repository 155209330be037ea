#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

struct Crossword;

// The letters the answers on an applet page are shifted by. The applet and the page's fallback
// script hold the same text; change all three together or published pages stop playing. It
// only keeps the answers out of plain view in the page source: anyone can read it from them.
inline const QString AppletAnswerKey =
    QStringLiteral("mVqTzRbKcXnWpLfHsJdYgUeAoIiQkMwBvNtZrCxSyDlEhFjGaPuOn");

// Shifts each letter A-Z of text by its key letter (the key repeats along the text, and any
// character takes up a key position); other characters are copied.
QString EncipherAnswer(const QString& text, const QString& key);

// "0x" and the upper-case hexadecimal digits of a 32-bit value that the applet recomputes from
// the puzzle's counts to accept the page, and that alone tells it whether the solver may reveal
// answers.
QString AppletChecksum(const Crossword& puzzle, bool solvingAllowed);

// The applet's size in pixels: 16 per square beside a side column, never narrower than five
// squares nor lower than the column's controls.
int AppletWidth(int trimWidth);
int AppletHeight(int trimHeight);

// The applet page from the "HtmlTemplateJava" template's bytes: every word as four groups of
// <param> lines (enciphered answers, clues, first columns, first rows), across words first, each
// direction in increasing clue number. Clues go in as typed but for double quotes, which would end
// the attribute and become apostrophes. The template's bytes stay as they are, and it declares
// them Windows-1252: in that code page the values are written in it, a character it cannot hold
// as a character reference; in any other code page every character outside ASCII is a character
// reference, so that the page reads as the same letters in a browser and in the applet. Ends in
// CRLF.
QByteArray BuildAppletPage(const Crossword& puzzle, const QByteArray& templateBytes,
                           bool solvingAllowed, int codePage);

}  // namespace vantrel
