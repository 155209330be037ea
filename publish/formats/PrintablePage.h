#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

struct Crossword;
struct PublishOptions;

// The printable web page from the "HtmlTemplate" bytes: the used area as a table of boxes and
// the across and down clue lists. The answer key shows the letters in the boxes. Titles, names
// and clues go in as typed (users put markup in them), in the code page, with a character
// reference for any character it cannot hold; the template's bytes stay as they are. Ends in
// CRLF.
QByteArray BuildPrintablePage(const Crossword& puzzle, const PublishOptions& settings,
                              const QByteArray& templateBytes, bool answerKey, int codePage);

}  // namespace vantrel
