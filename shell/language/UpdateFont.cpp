/*
 * Joins the state, the settings and the control marking. The main window's marked controls follow
 * the state's font charset, and the Options dialog's follow its region list.
 */
#include "shell/language/UpdateFont.h"

#include "shell/ActiveCharset.h"
#include "shell/Settings.h"
#include "shell/language/CodePageControls.h"
#include "shell/language/CodePageState.h"
#include "shell/language/RegionList.h"

namespace vantrel {

void UpdateFont(QWidget* window, int charset, const Settings& settings, CodePageState& state) {
  state.Update(charset, settings.CodePageSetting);
  ApplyCodePageFont(window, settings.PuzzleFontName, state.FontCharset);
}

void UpdateOptionsFonts(QWidget* dialog, const QComboBox& regionList, const QString& sampleFace) {
  // No selection counts as -1, the same as automatic detection, so the locale's script is used.
  ApplyCodePageFont(dialog, sampleFace,
                    ResolveActiveCharset(SelectedRegion(regionList).value_or(-1)));
}

}  // namespace vantrel
