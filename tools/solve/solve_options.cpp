// The level analyser's command line.
#include "solve/solve_options.h"

#include <charconv>
#include <cmath>

#include "analysis/win_search.h"
#include "common/file_io.h"
#include "sim/sim_options.h"

namespace qm {

namespace {

// The whole text must be read as a number within [low, high]. "12x" fails because the end falls
// short. "-1" fails when low is 0. A leading "+" or space, and any overflow, also fail through
// from_chars.
bool wholeNumber(const std::string& text, long long low, long long high, long long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Accepts a decimal above 0 and at most 86400, exponent form included, so "1e2" gives 100. "inf"
// fails isfinite and "nan" fails the comparisons.
bool seconds(const std::string& text, double& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value > 0 &&
           value <= 86400;
}

}  // namespace

// The help text ends with the data folder that simDataFolder reports.
std::string solveHelp() {
    return std::string(kSolveUsage) +
           "\n\n"
           "Searches the player's inputs on level LEVEL_NUMBER of LEVELS_FILE, on the game's own step and\n"
           "timing, for a win; prints \"solved yes\" or \"solved no\", the level's time of the win, the\n"
           "states explored and the seconds spent. The winning script replays with quillmoor-sim.\n"
           "\n"
           "  --seed N             what the game's clock said when the level started (default: the\n"
           "                       --after or --line script's \"# seed\", else 1)\n"
           "  --speed 200..400     the game speed, in steps of 50 (default: that script's, else 300)\n"
           "  --time-limit S       give up after S seconds (default 60)\n"
           "  --after SCRIPT       search from the state this input script reaches: can the level\n"
           "                       still be won from there? The script written holds it too.\n"
           "  --out SCRIPT         write the winning input script there\n"
           "  --without ACTION     search without an action, to show that the level needs it: snap (Space\n"
           "                       and a direction), bomb (laying one), push (a step that pushes a pebble\n"
           "                       or a charge) or console (a step against a console); may be repeated\n"
           "  --every-frame        try a step at every frame, not only after waits of a step's length:\n"
           "                       slower, but a search that runs out of states then proves no win\n"
           "  --traps              look for traps instead: states one wrong action away from a winning\n"
           "                       line, or a few actions from the start, from which the level can no\n"
           "                       longer be won; prints each with its reason and script, then \"traps N\"\n"
           "  --line SCRIPT        with --traps: the winning line to look around (default: the solver's)\n"
           "  --out PREFIX         with --traps: write each trap's script to PREFIX-trap-N.txt\n"
           "  --data DIR           the folder of the data packages (default: as quillmoor-sim finds it)\n"
           "  -h, --help           show this help, then exit\n"
           "  --version            show the version, then exit\n"
           "\n"
           "Data packages are read from (unless --data names a folder):\n"
           "  " + simDataFolder() + "\n";
}

bool parseSolveOptions(const std::vector<std::string>& args, SolveOptions& options, std::string& error) {
    // The options are parsed into a fresh SolveOptions and copied out only on success, so a
    // failure leaves the caller's options as they were.
    SolveOptions parsed;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything not beginning with "--" is positional. A value after an option never reaches
        // this test, because ++i consumes it first.
        if (arg.rfind("--", 0) != 0) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--traps") {
            parsed.traps = true;
            continue;
        }
        if (arg == "--every-frame") {
            parsed.everyFrame = true;
            continue;
        }
        // Every other "--" argument takes a value. An unknown option that comes last is therefore
        // reported as needing a value.
        if (i + 1 >= args.size()) {
            error = escapeForMessage(arg) + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        long long n = 0;
        // Builds the message and answers false, so that each check can simply return bad(...).
        auto bad = [&](const std::string& what) {
            error = arg + " needs " + what + ", not \"" + escapeForMessage(value) + "\"";
            return false;
        };
        if (arg == "--seed") {
            // The upper bound is INT64_MAX because n is a long long. The cast to the unsigned seed
            // keeps the value unchanged.
            if (!wholeNumber(value, 0, INT64_MAX, n)) return bad("a whole number of at least 0");
            parsed.seed = static_cast<std::uint64_t>(n);
            parsed.seedGiven = true;
        } else if (arg == "--speed") {
            // 275 is within range, but 275 % 50 is 25, so it is refused.
            if (!wholeNumber(value, 200, 400, n) || n % 50 != 0) return bad("200, 250, 300, 350 or 400");
            parsed.speed = static_cast<int>(n);
            parsed.speedGiven = true;
        } else if (arg == "--time-limit") {
            // timeLimit is written in place. Any partial value left by a failure is discarded
            // along with parsed.
            if (!seconds(value, parsed.timeLimit)) return bad("seconds above 0, at most 86400");
        } else if (arg == "--out") {
            // Repeated --out, --after, --line or --data options keep the last value.
            parsed.outFile = value;
        } else if (arg == "--after") {
            parsed.afterFile = value;
        } else if (arg == "--line") {
            parsed.lineFile = value;
        } else if (arg == "--without") {
            // Each --without adds its bit, so repeats accumulate, and naming the same action twice
            // changes nothing.
            if (value == "snap") parsed.without |= kWithoutSnap;
            else if (value == "bomb") parsed.without |= kWithoutBomb;
            else if (value == "push") parsed.without |= kWithoutPush;
            else if (value == "console") parsed.without |= kWithoutConsole;
            else return bad("snap, bomb, push or console");
        } else if (arg == "--data") {
            parsed.dataDir = value;
        } else {
            error = "unknown option \"" + escapeForMessage(arg) + "\"";
            return false;
        }
    }
    // Exactly two positionals are needed. With too many, the first extra one (the third) is named.
    if (positional.size() != 2) {
        error = positional.size() < 2 ? "give the levels file and the level number"
                                      : "unexpected argument \"" + escapeForMessage(positional[2]) + "\"";
        return false;
    }
    parsed.levelsFile = positional[0];
    long long level = 0;
    // The level runs from 1 to 1,000,000, which fits the int cast below.
    if (!wholeNumber(positional[1], 1, 1'000'000, level)) {
        error = "the level number must be a whole number of at least 1, not \"" + escapeForMessage(positional[1]) + "\"";
        return false;
    }
    parsed.level = static_cast<int>(level);
    // The pairings are checked after every argument has been read, so the order of options does
    // not matter.
    if (!parsed.lineFile.empty() && !parsed.traps) {
        error = "--line goes with --traps";
        return false;
    }
    if ((parsed.without != 0 || parsed.everyFrame) && parsed.traps) {
        // When both --without and --every-frame are given, the message names --without.
        error = std::string(parsed.without != 0 ? "--without" : "--every-frame") + " goes with a search for a win, not --traps";
        return false;
    }
    if (!parsed.afterFile.empty() && parsed.traps) {
        error = "--after and --traps do not go together";
        return false;
    }
    options = std::move(parsed);
    return true;
}

}  // namespace qm
