// A level played from the command line (quillmoor --play LEVELS_FILE N): checked before the window opens.
#include "game/shell/play_command.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/levels/level_files.h"
#include "game/shell/levels_state.h"
#include "levelsfile/levels_reader.h"

namespace qm {

bool checkPlayRequest(const std::string& dataDir, PlayRequest& request, std::string& error) {
    LevelsDirectory directory;
    if (!loadLevelsDirectory(request.levelsFile, directory, error)) return false;
    const int count = std::min<int>(directory.header.levelCount, kMaxGameLevels);
    if (request.level < 1 || request.level > count) {
        error = request.levelsFile + ": there is no level " + std::to_string(request.level) + "; the file holds ";
        error += count < 1 ? std::string("no levels")
                           : count == 1 ? std::string("level 1 only") : "levels 1 to " + std::to_string(count);
        if (directory.header.levelCount > kMaxGameLevels)
            error += " that the game plays (it plays the first " + std::to_string(kMaxGameLevels) + ")";
        return false;
    }
    LevelToPlay level;
    if (!readLevelToPlay(dataDir, request.levelsFile, static_cast<int>(request.level), "", level, error)) return false;
    // The messages above name the file as it was given; the game keeps it by a path that holds
    // from any folder.
    std::error_code pathError;
    const std::filesystem::path absolute = std::filesystem::absolute(request.levelsFile, pathError);
    if (!pathError) request.levelsFile = absolute.lexically_normal().string();
    return true;
}

}  // namespace qm
