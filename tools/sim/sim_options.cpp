// The simulator's command line.
#include "sim/sim_options.h"

#include <charconv>

#include "common/file_io.h"
#include "common/program_folders.h"

namespace qm {

namespace {

// Parses the whole of `text` as a base-10 integer and checks that it lies in [low, high].
// std::from_chars skips no spaces and takes no leading '+', so " 5", "+5" and "300ms" fail, as
// does a number that does not fit in long long. For example, "300" with 200..400 passes, while
// "-5" parses but fails a low bound of 0. Callers read `value` only when this returns true.
bool wholeNumber(const std::string& text, long long low, long long high, long long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

}  // namespace

std::string simDataFolder() { return findDataFolder(programFolder(), "quillmoor.dxg"); }

// The help text is built at call time, so it names the data folder that simDataFolder finds for
// this copy of the program.
std::string simHelp() {
    return std::string(kSimUsage) +
           "\n\n"
           "Plays level LEVEL_NUMBER of LEVELS_FILE with the game's own code and no window, feeding it the\n"
           "frames of an input script, and prints the state the level ends in.\n"
           "\n"
           "  --seed N             what the game's clock said when the level started (default: the\n"
           "                       script's \"# seed\", else 1)\n"
           "  --speed 200..400     the game speed, in steps of 50 (default: the script's, else 300)\n"
           "  --script FILE        the input script or recording to play\n"
           "  --frames N --dt MS   then N more frames of MS milliseconds without input\n"
           "  --screenshot OUT.png draw the last frame into a PNG file\n"
           "  --no-draw            run the frames without drawing them: the same run, faster\n"
           "  --data DIR           the folder of the data packages\n"
           "\n"
           "  --prove LEVELS_FILE SOLUTIONS_DIR\n"
           "                       replay the solution of every level of LEVELS_FILE, SOLUTIONS_DIR/\n"
           "                       level-NN.txt, without drawing, and print for each level whether it\n"
           "                       is won at every seed (within its par when partimes.txt beside\n"
           "                       LEVELS_FILE gives one); exit status 1 when a level is not\n"
           "  --seeds N            with --prove: the start seeds to play each level at (default 5)\n"
           "  -h, --help           show this help, then exit\n"
           "  --version            show the version, then exit\n"
           "\n"
           "Data packages are read from (unless --data names a folder):\n"
           "  " + simDataFolder() + "\n"
           "The simulator writes no file but the screenshot asked for.\n";
}

// The options are collected into a local SimOptions and moved into `options` only on success, so a
// failed parse leaves the caller's options as they were. Options may come in any order, mixed with
// the positional arguments, which are checked once the loop ends.
bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error) {
    SimOptions parsed;
    std::vector<std::string> positional;
    bool dtGiven = false;
    bool seedsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything that does not begin with "--" is positional, so a single-dash argument such as
        // "-5" is kept here as well.
        if (arg.rfind("--", 0) != 0) {
            positional.push_back(arg);
            continue;
        }
        // The two value-less flags are handled before the check below, which would otherwise ask
        // them for a value.
        if (arg == "--no-draw") {
            parsed.draw = false;
            continue;
        }
        if (arg == "--prove") {
            parsed.prove = true;
            continue;
        }
        // Every other option, known or not, needs a following argument, so an unknown option given
        // last is reported as needing a value, not as unknown.
        if (i + 1 >= args.size()) {
            error = escapeForMessage(arg) + " needs a value";
            return false;
        }
        // The next argument is taken as the value even when it begins with "--": "--script
        // --no-draw" names a script file called "--no-draw".
        const std::string& value = args[++i];
        long long n = 0;
        // Fills in `error` and returns false, so each branch can end with `return bad(...)`. Only
        // the value is escaped, because `arg` is always one of the known option names when this
        // runs.
        auto bad = [&](const std::string& what) {
            error = arg + " needs " + what + ", not \"" + escapeForMessage(value) + "\"";
            return false;
        };
        if (arg == "--seed") {
            if (!wholeNumber(value, 0, INT64_MAX, n)) return bad("a whole number of at least 0");
            parsed.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--speed") {
            // The range check alone would let 275 through; 275 % 50 is 25, so it is refused.
            if (!wholeNumber(value, 200, 400, n) || n % 50 != 0) return bad("200, 250, 300, 350 or 400");
            parsed.speed = static_cast<int>(n);
        } else if (arg == "--frames") {
            if (!wholeNumber(value, 1, 100'000'000, n)) return bad("a number of frames from 1 to 100000000");
            parsed.frames = n;
        } else if (arg == "--dt") {
            if (!wholeNumber(value, 1, 60'000, n)) return bad("milliseconds from 1 to 60000");
            parsed.dt = static_cast<int>(n);
            // `dt` is a plain int with a default of 0, so whether it was given cannot be read from
            // its value; the same holds for `seeds` and its default of 5.
            dtGiven = true;
        } else if (arg == "--script") {
            parsed.scriptFile = value;
        } else if (arg == "--screenshot") {
            parsed.screenshotFile = value;
        } else if (arg == "--data") {
            parsed.dataDir = value;
        } else if (arg == "--seeds") {
            if (!wholeNumber(value, 1, 1000, n)) return bad("a number of seeds from 1 to 1000");
            parsed.seeds = static_cast<int>(n);
            seedsGiven = true;
        } else {
            error = "unknown option \"" + escapeForMessage(arg) + "\"";
            return false;
        }
    }
    if (parsed.prove) {
        if (positional.size() != 2) {
            // With more than two positional arguments, the first extra one is the one named.
            error = positional.size() < 2 ? "--prove needs the levels file and the folder of the solutions"
                                          : "unexpected argument \"" + escapeForMessage(positional[2]) + "\"";
            return false;
        }
        // Options that shape a single run are refused here. --no-draw is let through, since a
        // proof turns drawing off anyway.
        if (parsed.seed || parsed.speed || !parsed.scriptFile.empty() || parsed.frames || dtGiven ||
            !parsed.screenshotFile.empty()) {
            error = "--prove goes with --seeds and --data only";
            return false;
        }
        parsed.levelsFile = positional[0];
        parsed.solutionsDir = positional[1];
        parsed.draw = false;
        options = std::move(parsed);
        return true;
    }
    if (seedsGiven) {
        error = "--seeds goes with --prove";
        return false;
    }
    if (positional.size() != 2) {
        error = positional.size() < 2 ? "give the levels file and the level number"
                                      : "unexpected argument \"" + escapeForMessage(positional[2]) + "\"";
        return false;
    }
    parsed.levelsFile = positional[0];
    long long level = 0;
    // std::from_chars takes a leading zero, so "07" is read as level 7, while "0" fails the lower
    // bound.
    if (!wholeNumber(positional[1], 1, 1'000'000, level)) {
        error = "the level number must be a whole number of at least 1, not \"" + escapeForMessage(positional[1]) + "\"";
        return false;
    }
    parsed.level = static_cast<int>(level);
    // Either both are given or neither is: "--frames 10" without --dt fails here, and so does --dt
    // alone.
    if (parsed.frames.has_value() != dtGiven) {
        error = "--frames and --dt go together";
        return false;
    }
    if (!parsed.draw && !parsed.screenshotFile.empty()) {
        error = "--no-draw leaves nothing for --screenshot to save";
        return false;
    }
    options = std::move(parsed);
    return true;
}

}  // namespace qm
