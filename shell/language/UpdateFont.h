#pragma once

#include <QString>

class QComboBox;
class QWidget;

namespace vantrel {

struct CodePageState;
struct Settings;

// Gives the marked controls of the main window the puzzle face and the character set to show.
// charset -1 first takes the stored choice (or the locale's script) into force for new
// puzzles; any other number is the character set of a puzzle read from a file, shown until
// the next update with -1.
void UpdateFont(QWidget* window, int charset, const Settings& settings, CodePageState& state);

// Gives the marked controls of the Options dialog the sample's face and the character set of
// the region chosen in the list, or of the locale when none or automatic detection is chosen.
void UpdateOptionsFonts(QWidget* dialog, const QComboBox& regionList, const QString& sampleFace);

}  // namespace vantrel
