#pragma once

namespace vantrel {

class FinalPage;

// The contents of the panels under the final page's tabs, one builder per panel.
void BuildSavePanel(FinalPage& page);
void BuildPrintPanel(FinalPage& page);
void BuildWebPanel(FinalPage& page);
void BuildPublishPanel(FinalPage& page);
void BuildAdvancedPanel(FinalPage& page);

}  // namespace vantrel
