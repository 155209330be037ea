#pragma once

#include <QString>

namespace vantrel {

// Every setting of the user lives under this key.
inline const QString SettingsKeyPath =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword");

// Filled by the installer; the program reads "Customization" from it, and "Update URL"
// where an organisation runs its own update server.
inline const QString MachineKeyPath =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword");

// Read by the generation driver when a run starts, shown in the Options dialog beside the time
// limit: searching until the time limit with the packing strategies as well as random layouts.
inline const QString PackInMoreWordsSetting = QStringLiteral("Pack in more words");

}  // namespace vantrel
