// A level played from the command line (quillmoor --play LEVELS_FILE N): checked before the window opens.
#pragma once

#include <string>

namespace qm {

struct PlayRequest {
    std::string levelsFile;  // as given; a relative path starts from the working folder
    long long level = 0;     // the level's number in the file, 1 for the first
};

// Checks that the level can be played before any window opens: the levels file reads, level N
// is one of the levels the game plays of it (the first 100), and the level loads with its tile
// set from the data folder. Makes `levelsFile` an absolute path, so that the game finds it
// whatever folder it works in. False with a message naming the file and what is wrong.
bool checkPlayRequest(const std::string& dataDir, PlayRequest& request, std::string& error);

}  // namespace qm
