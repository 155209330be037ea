#pragma once

#include <QString>

#include "engine/LetterPairs.h"
#include "publish/formats/PublishOptions.h"

namespace vantrel {

// The settings held in memory for the whole run: filled at start-up and replaced when the
// Options dialog is accepted. A few settings are instead read from the store when used
// ("Timeout", "Favor Loose", "Random primary", "Java disable cheating", "Saved applet").
// The options that shape published output are the base, so builders see only those.
struct Settings : PublishOptions {
  bool ShowOptionalSteps = false;
  QString HtmlFileExtension = QStringLiteral("html");
  int CodePageSetting = -1;  // character-set number, -1 automatic
  bool RightToLeftSetting = false;
  LetterPairs Pairs;  // "Combine characters"
  QString CustomizationFile;
};

}  // namespace vantrel
