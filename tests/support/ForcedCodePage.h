#pragma once

#include <QByteArray>

namespace vantrel::testing {

// Stands for a user whose locale has this ANSI code page while the object lives.
class ForcedCodePage {
 public:
  explicit ForcedCodePage(const QByteArray& codePage) : old_(qgetenv(kVariable)) {
    qputenv(kVariable, codePage);
  }
  ~ForcedCodePage() { qputenv(kVariable, old_); }
  ForcedCodePage(const ForcedCodePage&) = delete;
  ForcedCodePage& operator=(const ForcedCodePage&) = delete;

 private:
  static constexpr const char* kVariable = "VANTREL_ANSI_CODEPAGE";
  QByteArray old_;
};

}  // namespace vantrel::testing
