/*
 * Turns a filter string of alternating descriptions and semicolon-joined patterns into Qt name
 * filters, one for each description and pattern pair, each built by QtNameFilter.
 */
#include "platform/gui/NameFilters.h"

#include <QRegularExpression>

namespace vantrel {

namespace {

// Example: description "Text (*.txt)" with patterns "*.txt; *.*" trims to the globs "*.txt" and
// "*", drops the description's group and gives "Text (*.txt *)".
QString QtNameFilter(const QString& description, const QString& patterns) {
  QStringList globs;
  for (const QString& pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
    const QString glob = pattern.trimmed();
    globs.append(glob == u"*.*" ? QStringLiteral("*") : glob);
  }
  globs.removeDuplicates();
  static const QRegularExpression trailingGroup(QStringLiteral(R"(\s*\([^()]*\)\s*$)"));
  QString label = description;
  label.remove(trailingGroup);
  label = label.trimmed();
  const QString group = u'(' + globs.join(u' ') + u')';
  return label.isEmpty() ? group : label + u' ' + group;
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  // The test i + 1 < size stops before an odd trailing part. An empty filter splits into one part
  // and gives no filters.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters.append(QtNameFilter(parts[i], parts[i + 1]));
  }
  return filters;
}

}  // namespace vantrel
