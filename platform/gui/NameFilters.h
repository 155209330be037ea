#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// Our filters are "description|patterns|description|patterns...", patterns joined by ";".
// Qt reads the patterns of a name filter from its last parenthesised group, so each becomes
// "description (patterns)" with the description's own group replaced: the patterns really
// applied are the ones shown. "*.*" becomes "*", which on every platform means any file, names
// without a dot included. A description left without patterns is dropped.
QStringList QtNameFilters(const QString& filter);

}  // namespace vantrel
