#pragma once

#include <QString>
#include <memory>

#include "platform/installer/InstallerService.h"

typedef struct _LibmsiDatabase LibmsiDatabase;

namespace vantrel {

// An installer package opened read-only with libmsi.
class MsiDatabase : public InstallerDatabase {
 public:
  // Null when the file is missing, unreadable or not an installer package.
  static std::unique_ptr<MsiDatabase> Open(const QString& packagePath);
  ~MsiDatabase() override;

  std::unique_ptr<InstallerView> OpenView(const QString& query) override;

  LibmsiDatabase* Handle() const { return database_; }

 private:
  explicit MsiDatabase(LibmsiDatabase* database) : database_(database) {}

  LibmsiDatabase* database_;
};

}  // namespace vantrel
