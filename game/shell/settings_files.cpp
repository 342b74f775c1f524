// Loading and saving the configuration and roster files at start-up and at close.
#include "game/shell/settings_files.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "common/file_io.h"
#include "game/shell/config_file.h"
#include "game/shell/keep_aside.h"
#include "game/shell/messages.h"
#include "game/shell/roster_file.h"

namespace qm {

namespace {

// The folder the roster and the settings live in: the player's own, or the data folder.
const std::string& filesFolder(const Game& game) {
    const ShellState& shell = game.state.shell;
    return shell.filesDir.empty() ? shell.dataDir : shell.filesDir;
}

// Keeps the damaged file aside and words the notice the player sees.
std::string damagedNotice(const std::string& path, const std::string& what) {
    std::string kept, error;
    std::string notice = fileNameOf(path) + " is damaged (" + what + ")";
    if (keepAside(path, kept, error)) return notice + ": kept as " + fileNameOf(kept) + ", defaults used";
    return notice + ": defaults used; it could not be kept aside, so it will not be overwritten";
}

// True when a regular file is at `path`. (A folder or the like is left for the save to refuse.)
bool regularFileAt(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A roster file the game may replace: one it reads whole and without fault, of at most 100 players.
bool rosterFileSound(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    bool whole = false;
    std::string error;
    if (!readFileStart(path, bytes, whole, error, kMaxRosterBytes) || !whole) return false;
    Roster scratch;
    RosterReadResult result = parseRoster(bytes, scratch);
    return result.ok && !result.overLimit;
}

bool configFileSound(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    Settings scratch;
    return readWholeFile(path, bytes, error, kMaxConfigBytes) && parseConfig(bytes, scratch, error);
}

enum class SaveOutcome { Saved, NotKeptAside, Failed };

// Saves over `path`, but never over a file there that does not read as sound: that one is kept
// aside first (it stays in place until the save has gone through). The kept copy is dropped
// again only when the save failed with the old file still in place, so nothing changed; once
// the new file is in place it is the only copy of the old one, even when the save comes with a
// warning. `keptPath` names the kept copy, if any; `warning` is the save's warning, if any.
SaveOutcome saveKeepingDamaged(const std::string& path, std::span<const std::uint8_t> bytes,
                               bool (*sound)(const std::string&), std::string& keptPath, std::string& error,
                               std::string& warning) {
    keptPath.clear();
    warning.clear();
    if (regularFileAt(path) && !sound(path)) {
        std::string why;
        if (!keepCopyAside(path, keptPath, why)) {
            error = fileNameOf(path) + " was not saved: the file there is damaged and could not be kept aside (" +
                    why + ")";
            return SaveOutcome::NotKeptAside;
        }
    }
    if (!saveFileAtomically(path, bytes, error, &warning)) {
        if (!keptPath.empty()) ::unlink(keptPath.c_str());
        keptPath.clear();
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

}  // namespace

std::string loadConfigFile(Game& game) {
    std::string path = findFileNoCase(filesFolder(game), kConfigFileName);
    if (!fileReadable(path)) return fileNameOf(path) + " cannot be read: default settings used";
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::string what;
    if (!readWholeFile(path, bytes, error, kMaxConfigBytes)) {
        what = "too large or unreadable";
    } else if (!parseConfig(bytes, game.state.settings, error)) {
        what = error;
    } else {
        return "";
    }
    // The start-up check refuses to run without this file: put the defaults in its place at once,
    // so that the next start works even if this run never reaches its close. The damaged file is
    // kept aside only when they could be saved; otherwise it stays, and the game still starts.
    std::string notice = fileNameOf(path) + " is damaged (" + what + ")";
    std::string kept, warning;
    switch (saveKeepingDamaged(path, formatConfig(game.state.settings), configFileSound, kept, error, warning)) {
    case SaveOutcome::Saved:
        return notice + ": kept as " + fileNameOf(kept) + ", defaults used" +
               (warning.empty() ? "" : " (but the folder could not be flushed to disk)");
    case SaveOutcome::NotKeptAside:
        return notice + ": defaults used; it could not be kept aside, so it will not be overwritten";
    case SaveOutcome::Failed:
        break;
    }
    // The reason is what follows the file name in the message (the disk is full, ...).
    const std::size_t colon = error.rfind(": ");
    const std::string reason = colon == std::string::npos ? error : error.substr(colon + 2);
    return notice + ": defaults used, but they could not be saved (" + reason + "); the file is left as it is";
}

std::string loadRosterFile(Game& game) {
    std::string path = findFileNoCase(filesFolder(game), kRosterFileName);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return "";  // the first start
    // 100 records never need more than kMaxRosterBytes: a longer file is read as far as they go.
    std::vector<std::uint8_t> bytes;
    bool whole = false;
    std::string error;
    if (!readFileStart(path, bytes, whole, error, kMaxRosterBytes)) {
        if (regularFileAt(path)) return damagedNotice(path, "unreadable");
        // A folder, a FIFO or a device: nothing to keep aside, and every save will refuse it.
        const std::string reason = error.compare(0, path.size() + 2, path + ": ") == 0 ? error.substr(path.size() + 2)
                                                                                       : error;
        return fileNameOf(path) + " cannot be read (" + reason + "): players will not be saved";
    }
    RosterReadResult result = parseRoster(bytes, game.state.roster);
    if (!result.ok) return damagedNotice(path, result.error);
    std::string notice;
    if (result.overLimit) {
        notice = fileNameOf(path) + " lists " + std::to_string(result.countInFile) + " players: the first 100 were read";
    } else if (!whole) {
        notice = fileNameOf(path) + " is longer than its " + std::to_string(result.countInFile) +
                 " players need: they were read";
    } else {
        return "";
    }
    // Kept aside, so that the others are not lost by the next save.
    std::string kept;
    if (keepAside(path, kept, error)) return notice + ", the file was kept as " + fileNameOf(kept);
    return notice + "; it could not be kept aside, so it will not be overwritten";
}

bool saveRosterFile(const Game& game, std::string& error, std::string& warning) {
    std::vector<std::uint8_t> bytes = formatRoster(game.state.roster);
    std::string kept;
    return saveKeepingDamaged(findFileNoCase(filesFolder(game), kRosterFileName), bytes, rosterFileSound, kept,
                              error, warning) == SaveOutcome::Saved;
}

void saveRosterOnChange(Game& game) {
    ShellState& shell = game.state.shell;
    if (!shell.created) return;
    std::vector<std::uint8_t> bytes = formatRoster(game.state.roster);
    if (bytes == shell.rosterOnDisk) return;
    shell.rosterOnDisk = std::move(bytes);
    std::string error, warning;
    if (!saveRosterFile(game, error, warning)) showNotice(game, MessageId::RosterNotSaved, error);
    else if (!warning.empty()) showNotice(game, MessageId::RosterNotSaved, warning);
}

bool saveConfigFile(const Game& game, std::string& error, std::string& warning) {
    // A sound device that failed at start silenced this run only: the next start tries again.
    Settings settings = game.state.settings;
    if (game.state.shell.soundsSilencedAtStart) settings.soundsEnabled = true;
    std::vector<std::uint8_t> bytes = formatConfig(settings);
    std::string kept;
    return saveKeepingDamaged(findFileNoCase(filesFolder(game), kConfigFileName), bytes, configFileSound, kept,
                              error, warning) == SaveOutcome::Saved;
}

}  // namespace qm
