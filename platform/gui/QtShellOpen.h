#pragma once

#include <QUrl>

#include "platform/FileDialogs.h"

namespace vantrel {

// A target with a scheme of two letters or more ("http:", "mailto:") is an address; anything
// else, a drive-letter path included, is a file and becomes an absolute local-file URL.
QUrl ShellTargetUrl(const QString& target);

// Hands files and addresses to the desktop's default handler.
class QtShellOpen : public ShellOpen {
 public:
  bool OpenWithShell(const QString& pathOrUrl) override;
};

}  // namespace vantrel
