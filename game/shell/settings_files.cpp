// Loading and saving the configuration and roster files at start-up and at close.
#include "game/shell/settings_files.h"

#include "game/shell/config_file.h"
#include "common/file_io.h"
#include "game/shell/keep_aside.h"
#include "game/shell/roster_file.h"

namespace qm {

namespace {

// Keeps the damaged file aside and words the notice the player sees.
std::string damagedNotice(const std::string& path, const std::string& what) {
    std::string kept, error;
    std::string notice = fileNameOf(path) + " is damaged (" + what + ")";
    if (keepAside(path, kept, error)) return notice + ": kept as " + fileNameOf(kept) + ", defaults used";
    return notice + ": defaults used";
}

}  // namespace

std::string loadConfigFile(Game& game) {
    std::string path = findFileNoCase(game.state.shell.dataDir, kConfigFileName);
    if (!fileReadable(path)) return fileNameOf(path) + " cannot be read: default settings used";
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::string notice;
    if (!readWholeFile(path, bytes, error, kMaxConfigBytes)) {
        notice = damagedNotice(path, "too large or unreadable");
    } else if (!parseConfig(bytes, game.state.settings, error)) {
        notice = damagedNotice(path, error);
    } else {
        return "";
    }
    // The start-up check refuses to run without this file: put the defaults in its place at once,
    // so that the next start works even if this run never reaches its close.
    if (!fileReadable(path)) saveConfigFile(game, error);
    return notice;
}

std::string loadRosterFile(Game& game) {
    std::string path = findFileNoCase(game.state.shell.dataDir, kRosterFileName);
    if (!fileReadable(path)) return "";
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readWholeFile(path, bytes, error, kMaxRosterBytes)) return damagedNotice(path, "too large or unreadable");
    RosterReadResult result = parseRoster(bytes, game.state.roster);
    if (!result.ok) return damagedNotice(path, result.error);
    if (result.overLimit) {
        std::string notice = fileNameOf(path) + " lists " + std::to_string(result.countInFile) +
                             " players: the first 100 were read";
        std::string kept;
        if (keepAside(path, kept, error)) notice += ", the file was kept as " + fileNameOf(kept);
        return notice;
    }
    return "";
}

bool saveRosterFile(const Game& game, std::string& error) {
    std::vector<std::uint8_t> bytes = formatRoster(game.state.roster);
    return saveFileAtomically(findFileNoCase(game.state.shell.dataDir, kRosterFileName), bytes, error);
}

bool saveConfigFile(const Game& game, std::string& error) {
    std::vector<std::uint8_t> bytes = formatConfig(game.state.settings);
    return saveFileAtomically(findFileNoCase(game.state.shell.dataDir, kConfigFileName), bytes, error);
}

}  // namespace qm
