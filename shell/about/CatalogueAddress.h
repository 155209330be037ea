#pragma once

#include <QString>

namespace vantrel {

// Where the update control finds the catalogue of current versions.
inline const QString UpdateCatalogueAddress =
    QStringLiteral("https://vantrelcrossword.example/updates.aul");

// The catalogue this machine's checks use: the machine-wide setting "Update URL" of
// organisations that run their own update server, or else ours. The About window and the
// command-line update host both ask here.
QString CatalogueAddress();

}  // namespace vantrel
