// Loading and saving the configuration and roster files at start-up and at close.
#include "game/shell/settings_files.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "common/file_io.h"
#include "game/shell/best_times_file.h"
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

// Keeps the damaged file aside and words the notice the player sees; `instead` says what the
// game goes on with.
std::string damagedNotice(const std::string& path, const std::string& what,
                          const std::string& instead = "defaults used") {
    std::string kept, error;
    std::string notice = fileNameOf(path) + " is damaged (" + what + ")";
    if (keepAside(path, kept, error)) return notice + ": kept as " + fileNameOf(kept) + ", " + instead;
    return notice + ": " + instead + "; it could not be kept aside, so it will not be overwritten";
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

bool bestTimesFileSound(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    std::vector<NamedTimes> scratch;
    return readWholeFile(path, bytes, error, kMaxBestTimesBytes) &&
           parseBestTimes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), scratch, error);
}

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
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
    if (!fileReadable(path)) {
        // Without the folder there is no file either: the folder's own notice says why.
        if (!game.state.shell.filesFolderProblem.empty()) return "";
        return fileNameOf(path) + " cannot be read: default settings used";
    }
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
    if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return "";  // the first start
    // 100 records never need more than kMaxRosterBytes: a longer file is read as far as they go.
    std::vector<std::uint8_t> bytes;
    bool whole = false;
    std::string error;
    ReadFailure failure = ReadFailure::None;
    if (!readFileStart(path, bytes, whole, error, kMaxRosterBytes, &failure)) {
        if (failure == ReadFailure::Missing) return "";
        if (failure == ReadFailure::CannotRead) {
            // Nothing says the file is damaged: it stays, and nothing is saved over it.
            game.state.shell.rosterLocked = true;
            return fileNameOf(path) + " cannot be read: " + causeOf(error) + "; players will not be saved";
        }
        // A folder, a FIFO or a device: nothing to keep aside, and every save will refuse it.
        return fileNameOf(path) + " cannot be read (" + errorWithoutPath(error, path) + "): players will not be saved";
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
    if (!shell.created || !shell.savesPlayerFiles) return;
    std::vector<std::uint8_t> bytes = formatRoster(game.state.roster);
    // A file that could not be read is left alone; the start-up notice has said so, and the
    // close tells whether this run's changes were lost.
    if (bytes == shell.rosterOnDisk || shell.rosterLocked) return;
    shell.rosterOnDisk = std::move(bytes);
    std::string error, warning;
    if (!saveRosterFile(game, error, warning)) {
        if (shell.filesFolderProblem.empty()) showNotice(game, MessageId::RosterNotSaved, error);
    } else if (!warning.empty()) {
        showNotice(game, MessageId::RosterNotSaved, warning);
    }
}

std::string loadBestTimesFile(Game& game) {
    ShellState& shell = game.state.shell;
    BestTimes& times = game.state.bestTimes;
    times = BestTimes{};
    shell.bestTimesOnDisk = formatBestTimes({});
    shell.bestTimesSavedChanges = 0;
    const std::string path = findFileNoCase(filesFolder(game), kBestTimesFileName);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return "";  // no level won yet
    std::vector<std::uint8_t> bytes;
    std::string error;
    ReadFailure failure = ReadFailure::None;
    if (!readWholeFile(path, bytes, error, kMaxBestTimesBytes, &failure)) {
        switch (failure) {
        case ReadFailure::Missing: return "";
        case ReadFailure::TooLarge: return damagedNotice(path, "too large", "best times start afresh");
        case ReadFailure::CannotRead:
            // Nothing says the file is damaged: it stays, and nothing is saved over it.
            shell.bestTimesLocked = true;
            return fileNameOf(path) + " cannot be read: " + causeOf(error) + "; best times will not be saved";
        default:
            return fileNameOf(path) + " cannot be read (" + errorWithoutPath(error, path) +
                   "): best times will not be saved";
        }
    }
    std::vector<NamedTimes> players;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!parseBestTimes(text, players, error)) return damagedNotice(path, error, "best times start afresh");
    placeTimes(times, std::move(players), game.state.roster);
    shell.bestTimesOnDisk.assign(text);
    return "";
}

bool saveBestTimesFile(const Game& game, std::string& error, std::string& warning) {
    const std::string text = formatBestTimes(timesToSave(game.state.bestTimes, game.state.roster));
    std::string kept;
    return saveKeepingDamaged(findFileNoCase(filesFolder(game), kBestTimesFileName), bytesOf(text),
                              bestTimesFileSound, kept, error, warning) == SaveOutcome::Saved;
}

namespace {

void saveBestTimesOnChange(Game& game) {
    ShellState& shell = game.state.shell;
    if (!shell.created || !shell.savesPlayerFiles) return;
    // A player renamed or deleted changes the file as much as a new best time does.
    const bool rosterChanged = formatRoster(game.state.roster) != shell.rosterOnDisk;
    if (!rosterChanged && game.state.bestTimes.changes == shell.bestTimesSavedChanges) return;
    shell.bestTimesSavedChanges = game.state.bestTimes.changes;
    std::string text = formatBestTimes(timesToSave(game.state.bestTimes, game.state.roster));
    if (text == shell.bestTimesOnDisk) return;
    // A file that could not be read is left alone; the start-up notice has said so.
    if (shell.bestTimesLocked) return;
    std::string error, warning;
    // A failed save is told once; the next change and the close try again.
    if (!saveBestTimesFile(game, error, warning)) {
        if (shell.filesFolderProblem.empty()) showNotice(game, MessageId::BestTimesNotSaved, error);
        return;
    }
    shell.bestTimesOnDisk = std::move(text);
    if (!warning.empty()) showNotice(game, MessageId::BestTimesNotSaved, warning);
}

}  // namespace

void savePlayerFilesOnChange(Game& game) {
    // The best times first: they compare the roster with the one last saved.
    saveBestTimesOnChange(game);
    saveRosterOnChange(game);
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
