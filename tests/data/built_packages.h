// Loads the packages the build made, from the programs' folder named by QM_BIN_DIR.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/data_package.h"

namespace qm::test {

inline std::string binDir() {
    const char* dir = std::getenv("QM_BIN_DIR");
    return dir != nullptr ? std::string(dir) + "/" : std::string("./");
}

inline DataPackage loadBuilt(const std::string& name) {
    DataPackage package;
    std::string error;
    EXPECT_TRUE(loadDataPackage(binDir() + name, package, error)) << error;
    return package;
}

}  // namespace qm::test
