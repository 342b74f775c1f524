// The game's command line: recording the levels played, a run of a fixed number of frames, and
// the help that says where the game finds its data and keeps its files.
#include "game/shell/command_line.h"

#include <charconv>

#include "common/file_io.h"

namespace qm {

bool parseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error) {
    GameOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--record") {
            parsed.record = true;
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
            if (ec != std::errc() || end != text.data() + text.size() || n < 1) {
                error = "--frames needs a whole number of frames of at least 1, not \"" + escapeForMessage(text) + "\"";
                return false;
            }
            parsed.frames = n;
        } else if (arg == "--frames") {
            error = arg + " needs a value";
            return false;
        } else {
            error = "unknown argument \"" + escapeForMessage(arg) + "\"";
            return false;
        }
    }
    options = std::move(parsed);
    return true;
}

std::string gameHelp(const std::string& dataDir, const std::string& filesDir) {
    return std::string(kGameUsage) +
           "\n\n"
           "Quillmoor, an action-puzzle game on a grid of tiles.\n"
           "\n"
           "  --record [FOLDER]  write every level played into FOLDER as a replayable input script;\n"
           "                     with no FOLDER, into the folder \"recordings\" among your files\n"
           "  --frames N         run N frames, then close as closing the window does\n"
           "  -h, --help         show this help and the folders below, then exit\n"
           "  --version          show the version, then exit\n"
           "\n"
           "Data (pictures, sounds, levels) is read from:\n"
           "  " + dataDir + "\n"
           "Your players (playersnames.grf), settings (Quillmoor.Cfg) and recordings are kept in:\n"
           "  " + filesDir + "\n";
}

}  // namespace qm
