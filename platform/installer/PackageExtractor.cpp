/*
 * Unpacks the files a PackageLayout lists from the package's cabinets into a staging folder, and
 * returns where each one landed, keyed by File key. For each cabinet name from the Media table,
 * CabinetBytes loads either an embedded stream, when the name starts with "#", or a file beside
 * the package. ExtractCabinet then loads those bytes with libgcab, and StageFile, called for each
 * cabinet entry, gives every known entry a name of ours and records its path and date in the
 * shared Extraction. A final pass requires every layout file to be staged at its declared size.
 */
#include "platform/installer/PackageExtractor.h"

#include <libgcab.h>
#include <libmsi.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "platform/installer/GLibObject.h"
#include "platform/installer/MsiDatabase.h"

namespace vantrel {
namespace {

QByteArray ReadStream(GInputStream* stream) {
  QByteArray bytes;
  // Reads in 64 KiB chunks until the stream reports its end.
  char buffer[65536];
  for (;;) {
    GError* error = nullptr;
    const gssize count = g_input_stream_read(stream, buffer, sizeof buffer, nullptr, &error);
    GErrorPtr owned(error);
    // A read error drops the bytes already read; ExtractCabinet treats the empty result as a
    // missing cabinet.
    if (count < 0) return {};
    if (count == 0) return bytes;
    bytes.append(buffer, count);
  }
}

// The bytes of the embedded cabinet stream of that name; empty when there is none.
QByteArray EmbeddedCabinet(MsiDatabase& database, const QString& name) {
  GError* error = nullptr;
  // Every stream is listed and compared here, so a name from the package never enters a query.
  GObjectPtr<LibmsiQuery> query(
      libmsi_query_new(database.Handle(), "SELECT `Name`,`Data` FROM `_Streams`", &error));
  GErrorPtr queryError(error);
  // A query that cannot be made or executed counts as no such stream.
  if (!query || !libmsi_query_execute(query.get(), nullptr, nullptr)) return {};
  const QByteArray wanted = name.toUtf8();
  // Stops at the first stream whose name is equal; e.g. the cabinet "#data1.cab" looks for the
  // stream "data1.cab".
  while (GObjectPtr<LibmsiRecord> record{libmsi_query_fetch(query.get(), nullptr)}) {
    gchar* streamName = libmsi_record_get_string(record.get(), 1);
    const bool found = wanted == streamName;
    g_free(streamName);
    if (!found) continue;
    GObjectPtr<GInputStream> stream(libmsi_record_get_stream(record.get(), 2));
    return stream ? ReadStream(stream.get()) : QByteArray();
  }
  return {};
}

QByteArray CabinetBytes(MsiDatabase& database, const QString& packagePath, const QString& cabinet) {
  if (cabinet.startsWith(u'#')) return EmbeddedCabinet(database, cabinet.sliced(1));
  // Only a plain file name is accepted; "sub/x.cab", "..\x.cab" and ".." give nothing, so only
  // files in the package's own folder are read.
  if (cabinet.contains(u'/') || cabinet.contains(u'\\') || cabinet == u"..") return {};
  QFile file(QFileInfo(packagePath).dir().filePath(cabinet));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Passed through libgcab's user-data pointer to StageFile; Staged points at the caller's hash,
// which fills as entries are written.
struct Extraction {
  const PackageLayout* Layout;
  QString Folder;
  QHash<QString, StagedFile>* Staged;
};

// Files of the cabinet are named by their File key; each is written under a name of ours, so
// a name inside the cabinet never decides where anything lands.
gboolean StageFile(GCabFile* file, gpointer data) {
  auto* extraction = static_cast<Extraction*>(data);
  const QString key = QString::fromUtf8(gcab_file_get_name(file));
  const auto& files = extraction->Layout->Files;
  const auto it = std::find_if(files.begin(), files.end(), [&](const PackageFile& packageFile) {
    return packageFile.Key == key;
  });
  // Returning FALSE makes libgcab skip an entry that has no matching File key, so stray entries
  // are never written.
  if (it == files.end()) return FALSE;
  // The name comes from the entry's index in the layout; e.g. the third layout file becomes
  // "file-2", unique within the layout.
  const QString stagedName = QStringLiteral("file-%1").arg(it - files.begin());
  gcab_file_set_extract_name(file, stagedName.toUtf8().constData());
  StagedFile staged{QDir(extraction->Folder).filePath(stagedName), {}};
  // The date reference is released after conversion; with no date, Date stays invalid and a repair
  // then replaces the file only when it is missing.
  if (GDateTime* date = gcab_file_get_date_time(file)) {
    staged.Date = QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(date));
    g_date_time_unref(date);
  }
  // A key that appears in two cabinets ends up with the later cabinet's entry.
  extraction->Staged->insert(key, staged);
  return TRUE;
}

bool ExtractCabinet(const QByteArray& bytes, Extraction& extraction) {
  if (bytes.isEmpty()) return false;
  // The memory stream wraps the bytes without a destroy function; bytes outlives the stream, which
  // is released before this function returns.
  GObjectPtr<GInputStream> stream(
      g_memory_input_stream_new_from_data(bytes.constData(), bytes.size(), nullptr));
  GObjectPtr<GCabCabinet> cabinet(gcab_cabinet_new());
  GError* error = nullptr;
  if (!gcab_cabinet_load(cabinet.get(), stream.get(), nullptr, &error)) {
    GErrorPtr owned(error);
    return false;
  }
  GObjectPtr<GFile> folder(g_file_new_for_path(QFile::encodeName(extraction.Folder).constData()));
  const bool extracted = gcab_cabinet_extract_simple(cabinet.get(), folder.get(), StageFile,
                                                     &extraction, nullptr, &error);
  GErrorPtr owned(error);
  return extracted;
}

}  // namespace

std::optional<QHash<QString, StagedFile>> ExtractPackageFiles(MsiDatabase& database,
                                                              const QString& packagePath,
                                                              const PackageLayout& layout,
                                                              const QString& folder,
                                                              QString& problem) {
  QHash<QString, StagedFile> staged;
  Extraction extraction{&layout, folder, &staged};
  for (const QString& cabinet : layout.Cabinets) {
    // The first missing or damaged cabinet stops extraction, and the files staged so far are not
    // returned.
    if (!ExtractCabinet(CabinetBytes(database, packagePath, cabinet), extraction)) {
      problem = QStringLiteral("the cabinet %1 of the package is missing or damaged").arg(cabinet);
      return std::nullopt;
    }
  }
  for (const PackageFile& file : layout.Files) {
    const auto it = staged.constFind(file.Key);
    // Catches files that no cabinet held and files of the wrong length; e.g. a layout size of 1024
    // against 1000 staged bytes rejects the package.
    if (it == staged.cend() || QFileInfo(it->Path).size() != file.Size) {
      problem = QStringLiteral("the package lacks the file %1").arg(file.RelativePath);
      return std::nullopt;
    }
  }
  return staged;
}

}  // namespace vantrel
