#pragma once

#include <QString>

namespace vantrel {

// Shown (exclamation icon, OK) by the exports that cannot show letter pairs or right-to-left
// words; the export then does nothing else.
inline QString LanguageOptionsWarningText() {
  return QStringLiteral(
      "This option is unavailable because you have one or more special language options "
      "enabled.\r\n\r\nTo use this feature, you will need to clear the list of letter pairs to "
      "treat as a single character and the right-to-left check box on the Language tab in the "
      "Options dialog box, and then use the \"Create another puzzle like this one\" link to "
      "rebuild the puzzle.");
}

}  // namespace vantrel
