#include "shell/ActiveCharset.h"

#include "platform/AnsiCodePage.h"

namespace vantrel {

int DetectCharset() {
  switch (LocaleAnsiCodePage()) {
    case 932: return 128;
    case 936: return 134;
    case 949: return 129;
    case 950: return 136;
    case 1250: return 238;
    case 1251: return 204;
    case 1253: return 161;
    case 1254: return 162;
    case 1255: return 177;
    case 1256: return 178;
    case 1257: return 186;
    default: return 0;
  }
}

int ResolveActiveCharset(int codePageSetting) {
  return codePageSetting == -1 ? DetectCharset() : codePageSetting;
}

}  // namespace vantrel
