#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

struct Crossword;
struct PublishOptions;

// The clue document from the "RtfTemplate" bytes: one paragraph per clue, across then down. The
// answer key puts the number and the answer in bold before an em dash and the clue, and never
// shows letter counts. The template's bytes stay as they are.
QByteArray BuildRtfClues(const Crossword& puzzle, const PublishOptions& settings,
                         const QByteArray& templateBytes, bool answerKey, int codePage);

// Text as RTF reads it literally: backslash and braces escaped, so a clue like "{see 4}" cannot
// unbalance the document, and every character beyond 7-bit written as \'hh bytes of the code
// page, so the file survives any 7-bit transport and readers map the bytes the RTF way; a
// character the code page cannot hold is written as \uN with "?" for older readers.
QString EscapeRtfText(const QString& text, int codePage);

}  // namespace vantrel
