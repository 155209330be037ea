#pragma once

namespace vantrel {

struct Settings;
class VantrelRegistry;

// Fills the settings from the store at start-up, applying the defaults and ranges of each
// setting and carrying values of older versions forward. The registry is left open on
// SettingsKeyPath, for the first-run step that follows.
void LoadSettings(Settings& settings, VantrelRegistry& registry);

}  // namespace vantrel
