#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vantrel {

// Conversions between Unicode and one Windows code page ("CP1252", "CP932", ...) through iconv.
// The code page must be one that iconv knows; when the system lacks it, Latin-1 stands in.

// A character the code page cannot hold is written as "?", one per character.
QByteArray ConvertToCodePage(QStringView text, int codePage);

// A byte (or byte pair) the code page does not define is read as U+FFFD.
QString ConvertFromCodePage(QByteArrayView bytes, int codePage);

}  // namespace vantrel
