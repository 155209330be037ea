#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

struct Crossword;
struct PublishOptions;

// The interactive web page from the "HtmlTemplateDhtml" bytes: the page numbers its words across
// first, then down, each in increasing clue number, and receives their clues, lengths, first
// cells within the used area and answer hashes. The answers themselves go in only when the
// solver may reveal words (includeAnswers). The title and author go in as typed (users put
// markup in them). Values are in the code page, a character it cannot hold written as a
// character reference, or inside the script as an escape; the template's bytes stay as they
// are. Ends in CRLF.
QByteArray BuildInteractivePage(const Crossword& puzzle, const PublishOptions& settings,
                                const QByteArray& templateBytes, bool includeAnswers, int codePage);

}  // namespace vantrel
