#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vantrel {

// Conversions between Unicode and one Windows code page ("CP1252", "CP932", ...) through iconv.
// The code page must be one that iconv knows; when the system lacks it, Latin-1 stands in.

// A character the code page cannot hold is written as "?", one per character; a stand-in that
// ConvertFromCodePage gave for a byte is written as that byte again.
QByteArray ConvertToCodePage(QStringView text, int codePage);

// A byte the code page does not define (or the first of a pair it does not define) is read as a
// stand-in of its own, so that every file reads back to the bytes it came from: a C1 control
// character (U+0080 to U+009F) for the bytes 0x80 to 0x9F, as the Windows tables map them, and
// the private-use character U+F800 + the byte for the others.
QString ConvertFromCodePage(QByteArrayView bytes, int codePage);

}  // namespace vantrel
