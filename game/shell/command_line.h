// The game's command line: recording the levels played, and a run of a fixed number of frames.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qm {

struct GameOptions {
    std::string recordFolder;      // --record FOLDER: every level played is written there as a script
    std::optional<long> frames;    // --frames N: run N frames, then close as the window's close does
};

inline constexpr const char* kGameUsage = "usage: quillmoor [--record FOLDER] [--frames N]";

// Reads the arguments after the program name. False with a message for anything else.
bool parseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error);

}  // namespace qm
