#pragma once

namespace vantrel {

struct Settings;
class Prompter;
class VantrelRegistry;

// On the first start (the store has no "Welcomed" of exactly 1) stores the first-run values,
// makes the character set automatic and offers the tutorial. registry is open on the settings
// key. Returns whether the user asked for the tutorial.
bool GreetFirstRun(VantrelRegistry& registry, Settings& settings, Prompter& prompter);

}  // namespace vantrel
