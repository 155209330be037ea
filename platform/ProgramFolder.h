#pragma once

#include <QString>

namespace vantrel {

// The folder that holds the program's own files: the "Template" folder of replaced output
// templates, a branding file named without a folder and the pictures it names.
//
// Run from its build folder, or from a folder copied as a whole, the program keeps them beside
// itself. An installed program shares its folder with every other program on the system, so the
// installation keeps them in a data folder at a fixed place relative to the program; when that
// folder exists, it is the one.
QString ProgramFolder();

// The folder of what only the program starts (its update library and helpers), at a fixed place
// relative to the program when installed. A program run from its build folder has none.
QString PrivateProgramFolder();

}  // namespace vantrel
