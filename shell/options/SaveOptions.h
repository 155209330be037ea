#pragma once

namespace vantrel {

class OptionsForm;
struct Settings;

// Puts the values of the dialog's controls in force and stores every one of them. The letter
// pairs must have been validated. False when the store could not be opened: the printing
// settings and titles are then in force for this run, but nothing was stored and the rest
// keep their old values.
bool SaveOptions(OptionsForm& form, Settings& settings);

}  // namespace vantrel
