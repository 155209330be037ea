#pragma once

#include <QStringList>

namespace vantrel::autoupdate {

// The minisign public keys a package may be signed with: those the machine's administrator
// listed in the setting "Trusted keys" (base64 key lines separated by ";") and those a release
// build was configured with.
QStringList TrustedUpdateKeys();

}  // namespace vantrel::autoupdate
