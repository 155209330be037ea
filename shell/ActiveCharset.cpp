/*
 * Picks the character set in force: the stored setting, or the locale's when it is -1.
 */
#include "shell/ActiveCharset.h"

#include "platform/AnsiCodePage.h"

namespace vantrel {

int DetectCharset() { return CharsetForCodePage(LocaleAnsiCodePage()); }

int ResolveActiveCharset(int codePageSetting) {
  return codePageSetting == -1 ? DetectCharset() : codePageSetting;
}

}  // namespace vantrel
