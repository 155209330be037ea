#include "platform/installer/MsiDatabase.h"

#include <libmsi.h>

#include <QFile>
#include <QFileInfo>

#include "platform/installer/GLibObject.h"

namespace vantrel {
namespace {

// libmsi hands back integer fields as text too, and an empty string for a null field.
QString FieldText(LibmsiRecord* record, guint field) {
  if (libmsi_record_is_null(record, field)) return {};
  gchar* text = libmsi_record_get_string(record, field);
  const QString result = QString::fromUtf8(text);
  g_free(text);
  return result;
}

class MsiView : public InstallerView {
 public:
  explicit MsiView(LibmsiQuery* query) : query_(query) {}

  bool Execute() override {
    GError* error = nullptr;
    executed_ = libmsi_query_execute(query_.get(), nullptr, &error);
    GErrorPtr owned(error);
    return executed_;
  }

  std::optional<QStringList> Fetch() override {
    if (!executed_) return std::nullopt;
    GError* error = nullptr;
    GObjectPtr<LibmsiRecord> record(libmsi_query_fetch(query_.get(), &error));
    GErrorPtr owned(error);
    if (!record) return std::nullopt;
    QStringList fields;
    const guint count = libmsi_record_get_field_count(record.get());
    for (guint field = 1; field <= count; ++field) fields.append(FieldText(record.get(), field));
    return fields;
  }

  void Close() override {
    if (!executed_) return;
    GError* error = nullptr;
    libmsi_query_close(query_.get(), &error);
    GErrorPtr owned(error);
    executed_ = false;
  }

 private:
  GObjectPtr<LibmsiQuery> query_;
  bool executed_ = false;
};

}  // namespace

std::unique_ptr<MsiDatabase> MsiDatabase::Open(const QString& packagePath) {
  // libmsi warns on stderr and may misread a folder or a device; only plain files are packages.
  if (!QFileInfo(packagePath).isFile()) return nullptr;
  GError* error = nullptr;
  LibmsiDatabase* database = libmsi_database_new(QFile::encodeName(packagePath).constData(),
                                                 LIBMSI_DB_FLAGS_READONLY, nullptr, &error);
  GErrorPtr owned(error);
  // A file that is not a package gives no database and no error either.
  if (!database) return nullptr;
  if (error) {
    g_object_unref(database);
    return nullptr;
  }
  return std::unique_ptr<MsiDatabase>(new MsiDatabase(database));
}

MsiDatabase::~MsiDatabase() { g_object_unref(database_); }

std::unique_ptr<InstallerView> MsiDatabase::OpenView(const QString& query) {
  GError* error = nullptr;
  LibmsiQuery* handle = libmsi_query_new(database_, query.toUtf8().constData(), &error);
  GErrorPtr owned(error);
  if (!handle) return nullptr;
  return std::make_unique<MsiView>(handle);
}

}  // namespace vantrel
