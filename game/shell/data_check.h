// The start-up check that every data file the game needs is present and readable.
#pragma once

#include <string>

namespace qm {

// Tests the eight data files in their fixed order, ignoring letter case in their names. At the
// first one that cannot be opened for reading returns false with that file's message.
bool checkDataFiles(const std::string& dataDir, std::string& message);

}  // namespace qm
