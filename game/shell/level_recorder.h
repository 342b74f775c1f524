// Records every level played as an input script: the frames from its start to its outcome.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/shell/input_script.h"
#include "platform/frame_input.h"

namespace qm {

struct Game;

// Runs the game's frames and keeps those of each level played, from the frame that starts the
// level to the one that reaches its outcome or restarts it (or the close of the game), with the
// level's seed and game speed. Each level is written to the folder as
// "level-NNN-YYYYMMDD-HHMMSS.txt", or "...-HHMMSS-2.txt" and on when that name is taken. What
// is held as the level starts (a direction kept down through a restart) opens the first frame,
// so that a replay holds it too.
class LevelRecorder {
public:
    explicit LevelRecorder(std::string folder);

    // One frame of the game, recorded when a level is being played.
    void runFrame(Game& game, const FrameInput& input, int lag);
    // The game closes: a level still being played is written as far as it went.
    void finish();

    // Where the last recording went.
    const std::string& lastFile() const { return lastFile_; }
    // Why a recording could not be written since the last call ("" when none failed).
    std::string takeError() { return std::exchange(error_, std::string()); }

private:
    void write();

    std::string folder_;
    bool recording_ = false;
    int level_ = 0;
    std::uint64_t startedMs_ = 0;
    InputScript script_;
    std::string lastFile_;
    std::string error_;
};

}  // namespace qm
