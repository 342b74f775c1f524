// The simulator's report: the level's state at the end of a run, as stable text.
#pragma once

#include <string>

#include "sim/headless_run.h"

namespace qm {

std::string simReport(const HeadlessRun& run);

}  // namespace qm
