#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

// Text of a web page in the code page. A character the code page cannot hold is written as a
// numeric character reference ("&#955;"), which every browser shows as the character itself.
QByteArray EncodeHtmlText(const QString& text, int codePage);

// Text of a web page in ASCII alone, every other character written as a numeric character
// reference: it reads the same whatever character set the page declares.
QByteArray EncodeHtmlAscii(const QString& text);

// Script text in the code page, for the inside of script strings: a character the code page
// cannot hold is written as a "\u03bb" escape (two for a character beyond U+FFFF), since
// character references mean nothing inside a script element.
QByteArray EncodeScriptText(const QString& text, int codePage);

}  // namespace vantrel
