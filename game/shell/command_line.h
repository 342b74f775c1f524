// The game's command line: a level played at once, recording the levels played, a run of a fixed
// number of frames, and the help that says where the game finds its data and keeps its files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shell/play_command.h"

namespace qm {

struct GameOptions {
    bool record = false;           // --record [FOLDER]: every level played is written as a script
    std::string recordFolder;      // the FOLDER named; "" for kRecordingsFolder among the user's files
    std::optional<long> frames;    // --frames N: run N frames, then close as the window's close does
    std::optional<PlayRequest> play;  // --play LEVELS_FILE N: that level at once, then the program ends
    std::string replayFile;        // --replay SCRIPT (with --play): the level played by that input script
};

inline constexpr const char* kGameUsage =
    "usage: quillmoor [--play LEVELS_FILE N [--replay SCRIPT]] [--record [FOLDER]] [--frames N]\n"
    "       quillmoor --help | --version";

// Where recordings go when --record names no folder, inside the folder of the user's files.
inline constexpr const char* kRecordingsFolder = "recordings/";

// Reads the arguments after the program name. False with a message for anything else. A
// --record followed by nothing or by another option names no folder. --play takes the two
// arguments after it whatever they look like; N must be a whole number (whether the file holds
// that level is checked when the file is read). --replay goes only with --play, and not with
// --record.
bool parseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error);

// What --help prints: the usage, the options, and the folders of this copy of the game.
std::string gameHelp(const std::string& dataDir, const std::string& filesDir);

}  // namespace qm
