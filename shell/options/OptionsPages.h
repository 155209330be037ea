#pragma once

namespace vantrel {

class OptionsForm;

// Each fills its page, OptionPictureBox[0..4], with its texts and controls.
void BuildCrosswordPage(OptionsForm& form);
void BuildLanguagePage(OptionsForm& form);
void BuildPrintingPage(OptionsForm& form);
void BuildWebPage(OptionsForm& form);
void BuildAdvancedPage(OptionsForm& form);

}  // namespace vantrel
