#pragma once

#include <QString>

namespace vantrel {

// Why a file named to be opened cannot be read at all: it is not there, or it is a folder. Empty
// when it is a file, which its reader then judges. A reader's own message would call a missing
// file damaged, which sends the user looking for the wrong fault.
QString UnopenableInputText(const QString& path);

}  // namespace vantrel
