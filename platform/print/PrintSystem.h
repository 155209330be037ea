#pragma once

namespace vantrel {

// Whether the print system turned away the last job this thread handed to it: a queue that
// rejects jobs, a printer removed meanwhile, a scheduler that stopped. Qt hands a job over
// without looking at the answer, so a refused job would otherwise pass for printed.
bool PrintSystemRefusedLastJob();

}  // namespace vantrel
