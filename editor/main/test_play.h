// Test-play: the level shown, unsaved edits and all, written alone to a levels file of its own in a temporary folder for the game to play.
#pragma once

#include <string>

#include "levelsfile/levels_model.h"

namespace qm {

// The name of the game's program, found beside the editor's.
inline constexpr const char* kGameProgram = "quillmoor";

// The levels file of one level: the open file's header word and author, and `level` as a save
// writes it.
LevelsFile singleLevelFile(const Tlevels& header, const LevelRecord& level);

// A folder of the editor's own in the system's temporary folder, made when first asked for and
// removed, with the levels files written for the game, when the editor ends.
class PlayFolder {
public:
    PlayFolder() = default;
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;
    ~PlayFolder();

    // A path for the next levels file to play, in the folder ("level-1.lev", "level-2.lev", ...):
    // a game still playing an earlier one keeps its file. Empty, with `error` set, when the folder
    // cannot be made.
    std::string nextFile(std::string& error);
    // Beside a levels file to play: the file the game's standard error goes to, and the file its
    // exit status is written to when it ends ("level-1.err", "level-1.status").
    static std::string errorFileOf(const std::string& levelsPath);
    static std::string statusFileOf(const std::string& levelsPath);

private:
    std::string folder_;
    int files_ = 0;
};

// True when `path` is a file the user may run.
bool programRunnable(const std::string& path);

}  // namespace qm
