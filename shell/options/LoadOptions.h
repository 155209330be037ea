#pragma once

namespace vantrel {

class OptionsForm;
struct Settings;

// Shows the settings in the dialog's controls: most from the settings in force, the ones the
// program reads only when it uses them ("Timeout", "Pack in more words", "Favor loose", "Random
// primary", "Java disable cheating", "Show optional steps") from the store.
void LoadOptions(OptionsForm& form, const Settings& settings);

}  // namespace vantrel
