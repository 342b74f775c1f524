// The game's command line: recording the levels played, and a run of a fixed number of frames.
#include "game/shell/command_line.h"

#include <charconv>

#include "common/file_io.h"

namespace qm {

bool parseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error) {
    GameOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--record" && hasValue && !args[i + 1].empty()) {
            parsed.recordFolder = args[++i];
        } else if (arg == "--frames" && hasValue) {
            const std::string& text = args[++i];
            long n = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec != std::errc() || end != text.data() + text.size() || n < 1) {
                error = "--frames needs a whole number of frames of at least 1, not \"" + escapeForMessage(text) + "\"";
                return false;
            }
            parsed.frames = n;
        } else if (arg == "--record" || arg == "--frames") {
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

}  // namespace qm
