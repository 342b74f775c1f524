// "Play this level": the level checked as the game checks it, written to a levels file of its own, the game started on it, and its end watched for an error.
#include <algorithm>

#include "common/file_io.h"
#include "editor/main/editor_form.h"
#include "editor/main/store_edits.h"
#include "levelsfile/level_check.h"
#include "levelsfile/levels_writer.h"

namespace qm {

namespace {

// What a game left in its error file, as lines a box can show: at most the first 2,000 bytes.
std::string gameMessage(const std::string& errorPath) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readWholeFile(errorPath, bytes, error, 1 << 20)) return "";
    std::string text(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min<std::size_t>(bytes.size(), 2000)));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    std::string shown;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!shown.empty()) shown += '\n';
        shown += escapeForMessage(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    return text.empty() ? "" : shown;
}

}  // namespace

void EditorForm::playLevelCommand() {
    if (!state_.fileOpen) {
        fail(kNoFileToEdit);
        return;
    }
    if (!state_.hasCurrentLevel()) {
        fail("This levels file has no level to play; add one with \"Add level\".");
        return;
    }
    finishStroke(state_);
    const EditorLevel& level = state_.store.level(state_.currentLevel);
    const LevelRecord record = level.toRecord();
    // The game's own test: a level it refuses is not handed to it.
    std::string why;
    if (!levelFitsGame(record, why)) {
        fail("The game cannot play level " + std::to_string(state_.currentLevel) + " \"" +
             escapeForMessage(level.levelName) + "\": " + why + ".");
        return;
    }
    const std::string game = state_.programFolder + kGameProgram;
    if (!programRunnable(game)) {
        fail(std::string("The game program \"") + kGameProgram + "\" is not in " + state_.programFolder +
             ", so the level cannot be played.");
        return;
    }
    std::string error;
    const std::string path = playFolder_.nextFile(error);
    const LevelsFile file = singleLevelFile(state_.store.header, record);
    if (path.empty() || !saveLevelsFile(path, file, error)) {
        fail("The level could not be written for the game: " + error);
        return;
    }
    const PlayedGame played{PlayFolder::errorFileOf(path), PlayFolder::statusFileOf(path)};
    if (!services_.startProgram(game, {"--play", path, "1"}, played.errorPath, played.statusPath, error)) {
        fail("The game could not be started: " + error);
        return;
    }
    playedGames_.push_back(played);
    // A game that ended before the folder was watched, or before it was listed here, is told now.
    checkPlayedGames();
}

void EditorForm::checkPlayedGames() {
    for (std::size_t i = 0; i < playedGames_.size();) {
        const PlayedGame game = playedGames_[i];
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!fileReadable(game.statusPath) || !readWholeFile(game.statusPath, bytes, error, 64)) {
            ++i;
            continue;
        }
        playedGames_.erase(playedGames_.begin() + std::ptrdiff_t(i));
        std::string status(bytes.begin(), bytes.end());
        while (!status.empty() && (status.back() == '\n' || status.back() == '\r')) status.pop_back();
        if (status == "0") continue;
        const std::string message = gameMessage(game.errorPath);
        fail(message.empty() ? "The game ended with exit status " + escapeForMessage(status) + " and no message."
                             : "The game ended with an error:\n" + message);
    }
}

}  // namespace qm
