#pragma once

#include "platform/FileDialogs.h"

namespace vantrel {

// The system clipboard as plain text.
class QtClipboard : public Clipboard {
 public:
  QString Text() const override;
  void SetText(const QString& text) override;
};

}  // namespace vantrel
