#pragma once

#include <QByteArrayList>
#include <QString>

namespace vantrel {

// The folder of the user's settings files: VANTREL_REGISTRY_DIR when set, otherwise
// "VantrelCrossword" in the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
QString RegistryFolder();

// The user's settings file that holds the keys of a root ("HKEY_CURRENT_USER", ...; upper case):
// user.reg for the current user, system.reg for the other six roots, empty for any other name.
// These are the files the program writes.
QString RegistryFilePath(const QString& rootName);

// The machine's administrator's settings file, read only, whose values of the machine-wide roots
// win over the user's system.reg: VantrelCrossword/system.reg in the first of the system's
// configuration folders ($XDG_CONFIG_DIRS, by default /etc/xdg) that has one; empty when none
// has. With VANTREL_REGISTRY_DIR set, the system.reg there stands for it, so that tests isolate
// every setting in one folder.
QString AdministratorRegistryFilePath();

// What the paths above are worked out from besides the folders that exist: the environment
// variables that locate them, and whether Qt's test mode moved the configuration folder. While it
// stays the same, so do RegistryFolder and RegistryFilePath.
QByteArrayList RegistryPathInputs();

}  // namespace vantrel
