/*
 * Reads a package's Property, File, Component, Directory and Media tables and turns them into a
 * PackageLayout: the product's codes, name and version, each file's path relative to the target
 * folder, and the cabinet names. SelectAll runs a query to its end as rows of strings.
 * SecondByFirst and DirectoryResolver index those rows, so each file's component maps to a
 * directory and each directory to a chain of folder names. Any name that could leave the target
 * folder, or any directory that cannot be resolved, rejects the whole package.
 */
#include "platform/installer/PackageLayout.h"

#include <QHash>
#include <QRegularExpression>

namespace vantrel {
namespace {

// Names in the tables come as "short|long"; the long name is the one the file gets.
QString LongName(const QString& name) {
  const qsizetype bar = name.indexOf(u'|');
  // E.g. "PROGRA~1|Program Files" gives "Program Files"; a name without a bar is returned
  // unchanged.
  return bar < 0 ? name : name.sliced(bar + 1);
}

// A name from the package becomes a path part, so it must not climb out or hold a separator.
bool IsSafeName(const QString& name) {
  // An empty name, "." and ".." are refused, and so is a NUL character.
  return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
         !name.contains(u'\\') && !name.contains(QChar(0));
}

class DirectoryResolver {
 public:
  explicit DirectoryResolver(const std::vector<QStringList>& rows) {
    for (const QStringList& row : rows) {
      // Short rows are skipped, so their directory is unknown and RelativePath gives nothing for
      // it.
      if (row.size() < 3) continue;
      parents_.insert(row[0], row[1]);
      // DefaultDir is "target:source"; the target part names the installed folder.
      names_.insert(row[0], LongName(row[2].section(u':', 0, 0)));
    }
  }

  // The folder below the target folder, "" for a root; nothing for an unknown or unsafe one.
  std::optional<QString> RelativePath(const QString& directory) const {
    QStringList parts;
    QString current = directory;
    // A chain longer than the table has a loop in it.
    for (qsizetype steps = 0; steps <= parents_.size(); ++steps) {
      if (!parents_.contains(current)) return std::nullopt;
      const QString parent = parents_.value(current);
      // An empty parent or a directory that is its own parent is a root; the root's own name is
      // not part of the path.
      if (parent.isEmpty() || parent == current) {
        std::reverse(parts.begin(), parts.end());
        return parts.join(u'/');
      }
      const QString name = names_.value(current);
      // A "." name adds no part; e.g. APP named "App" under the root, BIN named "bin" under APP
      // and SUB named "." under BIN give "App/bin" for SUB.
      if (name != u".") {
        if (!IsSafeName(name)) return std::nullopt;
        parts.append(name);
      }
      current = parent;
    }
    return std::nullopt;
  }

 private:
  QHash<QString, QString> parents_;
  QHash<QString, QString> names_;
};

// The second field of each record by its first, for two-column queries.
QHash<QString, QString> SecondByFirst(const std::vector<QStringList>& rows) {
  QHash<QString, QString> pairs;
  for (const QStringList& row : rows) {
    // Short rows are dropped, and a later row with the same first field replaces an earlier one.
    if (row.size() >= 2) pairs.insert(row[0], row[1]);
  }
  return pairs;
}

}  // namespace

bool IsInstallerCode(const QString& text) {
  // Braces around 8-4-4-4-12 hexadecimal digits, with nothing before or after.
  static const QRegularExpression guid(QStringLiteral(
      R"(^\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\}$)"));
  return guid.match(text).hasMatch();
}

std::optional<std::vector<QStringList>> SelectAll(InstallerDatabase& database,
                                                  const QString& query) {
  std::unique_ptr<InstallerView> view = database.OpenView(query);
  // A table the package lacks makes the view fail here, and the caller reports the missing table.
  if (!view || !view->Execute()) return std::nullopt;
  std::vector<QStringList> rows;
  while (std::optional<QStringList> row = view->Fetch()) rows.push_back(*row);
  view->Close();
  return rows;
}

std::optional<PackageLayout> ReadPackageLayout(InstallerDatabase& database, QString& problem) {
  const auto properties =
      SelectAll(database, QStringLiteral("SELECT `Property`,`Value` FROM `Property`"));
  const auto files = SelectAll(
      database, QStringLiteral("SELECT `File`,`Component_`,`FileName`,`FileSize` FROM `File`"));
  const auto components =
      SelectAll(database, QStringLiteral("SELECT `Component`,`Directory_` FROM `Component`"));
  const auto directories = SelectAll(
      database,
      QStringLiteral("SELECT `Directory`,`Directory_Parent`,`DefaultDir` FROM `Directory`"));
  const auto media = SelectAll(database, QStringLiteral("SELECT `Cabinet` FROM `Media`"));
  if (!properties || !files || !components || !directories || !media) {
    problem = QStringLiteral("the package lacks one of its tables");
    return std::nullopt;
  }

  const QHash<QString, QString> property = SecondByFirst(*properties);
  PackageLayout layout;
  // Upper-cased, so the recorded codes always have one form.
  layout.ProductCode = property.value(QStringLiteral("ProductCode")).toUpper();
  layout.UpgradeCode = property.value(QStringLiteral("UpgradeCode")).toUpper();
  layout.ProductName = property.value(QStringLiteral("ProductName"));
  layout.ProductVersion = property.value(QStringLiteral("ProductVersion"));
  // Only the product code is checked; the upgrade code may be empty or of any form.
  if (!IsInstallerCode(layout.ProductCode)) {
    problem = QStringLiteral("the package has no valid product code");
    return std::nullopt;
  }

  const QHash<QString, QString> componentFolders = SecondByFirst(*components);
  const DirectoryResolver resolver(*directories);
  for (const QStringList& row : *files) {
    // Short rows are skipped, and their files are not installed.
    if (row.size() < 4) continue;
    const QString name = LongName(row[2]);
    const std::optional<QString> folder =
        componentFolders.contains(row[1]) ? resolver.RelativePath(componentFolders.value(row[1]))
                                          : std::nullopt;
    if (!folder || !IsSafeName(name)) {
      problem = QStringLiteral("the package places the file %1 outside its folder").arg(row[0]);
      return std::nullopt;
    }
    layout.Files.push_back(
        {row[0], folder->isEmpty() ? name : *folder + u'/' + name, row[3].toLongLong()});
  }
  for (const QStringList& row : *media) {
    // Rows with no cabinet name are skipped, so only media with a cabinet are unpacked.
    if (!row.isEmpty() && !row[0].isEmpty()) layout.Cabinets.append(row[0]);
  }
  return layout;
}

}  // namespace vantrel
