// The start-up check that every data file the game needs is present and readable.
#include "game/shell/data_check.h"

#include <array>

#include "common/file_io.h"

namespace qm {

namespace {

// Each entry pairs the name looked up in the data folder with the whole message shown when that
// file fails the check.
struct DataFile {
    const char* name;
    const char* message;
};

// This text is appended to every message below, and the line break before it starts it on a new
// line after the first sentence.
#define QM_HELP "\n\rPlease read the Troubleshooting section in file readme.doc to find out what you sould do."

// The checks run in table order, so when several files are missing the earliest one in this table
// decides the message.
constexpr std::array<DataFile, 8> kDataFiles{{
    {"quillmoor.dxg", "Cannot find the quillmoor.dxg data file!!!" QM_HELP},
    {"meniu.dxg", "Cannot find the meniu.dxg data file!!!" QM_HELP},
    {"computer.dxg", "Cannot find the computer.dxg data file!!!" QM_HELP},
    {"forest.dxg", "Cannot find the forest.dxg data file!!!" QM_HELP},
    {"underground.dxg", "Cannot find the underground.dxg data file!!!" QM_HELP},
    {"kitchen.dxg", "Cannot find the kitchen.dxg data file!!!" QM_HELP},
    {"quillmoor.lev", "Cannot find the quilmoor.lev data file!!!" QM_HELP},
    {"Quillmoor.cfg", "Cannot find Quillmoor.cfg data file!!!" QM_HELP},
}};

#undef QM_HELP

}  // namespace

bool checkDataFiles(const std::string& dataDir, std::string& message) {
    for (const DataFile& file : kDataFiles) {
        // A file passes only if fileReadable accepts the path that findFileNoCase gives. The loop
        // stops at the first failure, and message is left untouched when every file passes.
        if (!fileReadable(findFileNoCase(dataDir, file.name))) {
            message = file.message;
            return false;
        }
    }
    return true;
}

}  // namespace qm
