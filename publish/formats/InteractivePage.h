#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

struct Crossword;
struct PublishOptions;

// The interactive web page from the "HtmlTemplateDhtml" text: the page numbers its words across
// first, then down, each in increasing clue number, and receives their clues, lengths, first
// cells within the used area and answer hashes. The answers themselves go in only when the
// solver may reveal words (includeAnswers). The title and author go in as typed (users put
// markup in them). Bytes in the code page, ending in CRLF.
QByteArray BuildInteractivePage(const Crossword& puzzle, const PublishOptions& settings,
                                const QString& templateText, bool includeAnswers, int codePage);

}  // namespace vantrel
