#include "platform/component/ComponentRegistry.h"

#include <QStringList>

#include "platform/VantrelRegistry.h"

namespace vantrel {

namespace {

const QString kClassesKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Classes");
const QString kLibraryValue = QStringLiteral("InprocServer32");

}  // namespace

void RecordComponentClass(const QString& classId, const QString& libraryPath) {
  VantrelRegistry registry;
  registry.SetRootPath(kClassesKey + QLatin1Char('\\') + classId);
  registry.SetValue(kLibraryValue, libraryPath);
}

void ForgetComponentClass(const QString& classId) {
  VantrelRegistry registry;
  registry.SetRootPath(kClassesKey);
  registry.DeleteKey(classId);
}

QString RegisteredComponentLibrary(const QString& classId) {
  // Opening a key creates it, so a class is looked for among the keys before its own is opened.
  VantrelRegistry registry;
  registry.SetRootPath(kClassesKey);
  QStringList classes;
  registry.GetAllSubkeys(classes);
  if (classId.isEmpty() || !classes.contains(classId, Qt::CaseInsensitive)) return {};
  registry.SetRootPath(kClassesKey + QLatin1Char('\\') + classId);
  return registry.Value(kLibraryValue);
}

}  // namespace vantrel
