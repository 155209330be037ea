#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

struct Crossword;
struct PublishOptions;

// The printable web page from the "HtmlTemplate" text: the used area as a table of boxes and
// the across and down clue lists. The answer key shows the letters in the boxes. Titles, names
// and clues go in as typed (users put markup in them). Bytes in the code page, ending in CRLF.
QByteArray BuildPrintablePage(const Crossword& puzzle, const PublishOptions& settings,
                              const QString& templateText, bool answerKey, int codePage);

}  // namespace vantrel
