// The game's command line: a level played at once, recording the levels played, a run of a fixed
// number of frames, and the help that says where the game finds its data and keeps its files.
#include "game/shell/command_line.h"

#include <charconv>
#include <limits>

#include "common/file_io.h"

namespace qm {

bool parseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error) {
    // The options are built in a local copy and copied out only at the end, so options is left
    // unchanged on any error.
    GameOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--record") {
            parsed.record = true;
            // A following argument that starts with '-' is left to be read as an option, so no
            // folder name starting with '-' can be given. An empty following argument is taken as
            // the folder and refused below.
            if (!hasValue || args[i + 1].rfind('-', 0) == 0) continue;
            parsed.recordFolder = args[++i];
            if (parsed.recordFolder.empty()) {
                error = "--record was given an empty folder name";
                return false;
            }
        } else if (arg == "--frames" && hasValue) {
            const std::string& text = args[++i];
            long n = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            const bool whole = end == text.data() + text.size() && !text.empty();
            // Only a run made entirely of digits that overflows long gets the out-of-range
            // message, for example "99999999999999999999". Text such as "12x" is not whole and
            // gets the general message.
            if (whole && ec == std::errc::result_out_of_range) {
                error = "--frames " + escapeForMessage(text) + " is out of range (at most " +
                        std::to_string(std::numeric_limits<long>::max()) + ")";
                return false;
            }
            // from_chars reads a minus sign, so "-3" parses and is refused here by n < 1, as is
            // "0".
            if (ec != std::errc() || !whole || n < 1) {
                error = "--frames needs a whole number of frames of at least 1, not \"" + escapeForMessage(text) + "\"";
                return false;
            }
            parsed.frames = n;
        } else if (arg == "--frames") {
            error = arg + " needs a value";
            return false;
        } else if (arg == "--replay") {
            // Only an empty script name is refused: a following argument that starts with '-' is
            // taken as the script.
            if (!hasValue || args[i + 1].empty()) {
                error = "--replay needs an input script";
                return false;
            }
            parsed.replayFile = args[++i];
        } else if (arg == "--play") {
            // The check i + 2 >= args.size() makes sure both the file and the number follow. They
            // are consumed whatever they look like.
            if (i + 2 >= args.size()) {
                error = "--play needs a levels file and a level number";
                return false;
            }
            PlayRequest play;
            play.levelsFile = args[++i];
            const std::string& text = args[++i];
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), play.level);
            if (play.levelsFile.empty()) {
                error = "--play was given an empty levels file name";
                return false;
            }
            // No range is checked here: "0" or "-1" passes as long as it is a whole number that
            // fits.
            const bool whole = !text.empty() && end == text.data() + text.size();
            if (whole && ec == std::errc::result_out_of_range) {
                error = "--play level number " + escapeForMessage(text) + " is out of range: no levels file holds it";
                return false;
            }
            if (!whole || ec != std::errc()) {
                error = "--play needs a whole level number after the levels file, not \"" + escapeForMessage(text) + "\"";
                return false;
            }
            // A repeated --play, --frames or --replay replaces the earlier one.
            parsed.play = std::move(play);
        } else {
            error = "unknown argument \"" + escapeForMessage(arg) + "\"";
            return false;
        }
    }
    // These checks run after the loop, so the options may come in any order.
    if (!parsed.replayFile.empty() && !parsed.play) {
        error = "--replay needs --play LEVELS_FILE N: the level the script plays";
        return false;
    }
    if (!parsed.replayFile.empty() && parsed.record) {
        error = "--replay and --record do not go together: the script is a recording already";
        return false;
    }
    options = std::move(parsed);
    return true;
}

// The two folders are inserted into the help text as they are given.
std::string gameHelp(const std::string& dataDir, const std::string& filesDir) {
    return std::string(kGameUsage) +
           "\n\n"
           "Quillmoor, an action-puzzle game on a grid of tiles.\n"
           "\n"
           "  --play LEVELS_FILE N\n"
           "                     play level N of LEVELS_FILE at once, with the default player, and end\n"
           "                     when its outcome is reached; no player's progress or best time is\n"
           "                     kept (tile sets still come from the data folder)\n"
           "  --replay SCRIPT    with --play: watch the level played by an input script or a\n"
           "                     recording at its own pace (Esc stops it), then print its outcome\n"
           "                     on standard output: levelOutcome made, killed, aborted or none\n"
           "  --record [FOLDER]  write every level played into FOLDER as a replayable input script;\n"
           "                     with no FOLDER, into the folder \"recordings\" among your files\n"
           "  --frames N         run N frames, then close as closing the window does\n"
           "  -h, --help         show this help and the folders below, then exit\n"
           "  --version          show the version, then exit\n"
           "\n"
           "Data (pictures, sounds, levels) is read from:\n"
           "  " + dataDir + "\n"
           "Your players (playersnames.grf), their best times (besttimes.txt), settings\n"
           "(Quillmoor.Cfg) and recordings are kept in:\n"
           "  " + filesDir + "\n";
}

}  // namespace qm
