#pragma once

#include <QString>

namespace vantrel::autoupdate {

// A new folder for one update's files under the temporary folder, with a name nobody can guess
// and that only its owner may enter (mode 0700); empty when it cannot be made. It stays when the
// update is over: the helper started from it deletes what it has used.
QString CreatePrivateUpdateFolder();

}  // namespace vantrel::autoupdate
