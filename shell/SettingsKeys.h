#pragma once

#include <QString>

namespace vantrel {

// Every setting of the user lives under this key.
inline const QString SettingsKeyPath =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Morvane\\VantrelCrossword");

// Filled by the installer; the program only reads "Customization" from it.
inline const QString MachineKeyPath =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Morvane\\VantrelCrossword");

}  // namespace vantrel
