/*
 * Updates the code page in force and the charset shown; a loaded puzzle's charset changes only the
 * latter.
 */
#include "shell/language/CodePageState.h"

#include "shell/ActiveCharset.h"

namespace vantrel {

void CodePageState::Update(int charset, int codePageSetting) {
  if (charset == -1) {
    ActiveCodePage = ResolveActiveCharset(codePageSetting);
    FontCharset = ActiveCodePage;
  } else {
    FontCharset = charset;
  }
}

}  // namespace vantrel
