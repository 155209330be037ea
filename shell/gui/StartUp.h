#pragma once

#include <QString>

#include "shell/branding/LoadBranding.h"

namespace vantrel {

struct Settings;
class Prompter;
class HelpWindows;

// The settings from the store and the branding file they name: decided once per run, before any
// window opens, so that the first message box already carries the program's title.
Branding LoadSettingsAndBranding(Settings& settings, const QString& programFolder);

// On the first start, stores the first-run values and offers the tutorial, which opens at once
// when the user asks for it.
void GreetNewUser(Settings& settings, Prompter& prompter, HelpWindows& help);

}  // namespace vantrel
