#pragma once

class QApplication;

namespace vantrel {

// The program's start: seeds the random numbers, loads the settings, greets a first-time user,
// then shows the main window with whatever the command line names, and runs until it closes.
int Main(QApplication& application);

}  // namespace vantrel
