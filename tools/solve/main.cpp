// quillmoor-solve: searches a level for a win, or for traps, on the game's own step, and writes the winning input script.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "analysis/play_actions.h"
#include "analysis/trap_finder.h"
#include "analysis/win_search.h"
#include "common/file_io.h"
#include "common/program_info.h"
#include "solve/play_bridge.h"
#include "solve/solve_options.h"

namespace {

using namespace qm;

// The frame length in milliseconds used throughout: for the idle frame in startState, for
// frameRulesFor, and as the lag of each frame in the scripts that are written.
constexpr int kFrameMs = 16;
// Frames run after the win so that the replay reaches the outcome (half a second after the exit).
constexpr int kFramesAfterWin = 40;

// Prints the message on standard error with the program's name and gives exit status 1.
// Command-line errors in main use status 2 instead.
int fail(const std::string& message) {
    std::fprintf(stderr, "quillmoor-solve: %s\n", message.c_str());
    return 1;
}

// Formats seconds with three decimals: 1.5 becomes "1.500" and 0.0004 becomes "0.000".
std::string seconds3(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s);
    return text;
}

// These become the "# " lines at the head of a written script. The help text names a script's "#
// seed" and "# speed" as the defaults for a later --after or --line run.
std::vector<std::string> scriptComments(const SolveOptions& o, const std::string& what) {
    return {"quillmoor-solve: " + what + ", level " + std::to_string(o.level) + " of " + o.levelsFile,
            "seed " + std::to_string(o.seed), "speed " + std::to_string(o.speed)};
}

// Turns the text into bytes for saveFileAtomically. The result is that call's result, and its
// message is left in error.
bool writeText(const std::string& path, const std::string& text, std::string& error) {
    return saveFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), error);
}

// The state the search starts from: the level's first frame, or the end of the --after script.
std::unique_ptr<SearchState> startState(const SolveOptions& o, const InputScript* after, std::string& error) {
    // openLevel reads o.seed and o.speed, so the caller must apply takeScriptSettings before this
    // call.
    std::unique_ptr<HeadlessRun> run = openLevel(o, error);
    if (!run) return nullptr;
    if (after) playFrames(*run, *after, [](long long) { return true; });
    // If nothing ran, because there was no --after or its script had no frames, one idle frame
    // runs so that the level's starting frame has happened before the state is copied.
    if (run->framesRun() == 0) run->runIdle(1, kFrameMs);
    // The start error is checked only after frames have run, since the level starts on a frame.
    if (!run->startError().empty()) {
        error = "level " + std::to_string(o.level) + ": " + run->startError();
        return nullptr;
    }
    return playStateOf(*run);
}

// The seed and speed a script names stand where the command line names none, as in quillmoor-sim.
void takeScriptSettings(const InputScript& script, SolveOptions& o) {
    if (!o.seedGiven && script.seed) o.seed = *script.seed;
    // A script's speed is taken only within 200..400. The step of 50 that parseSolveOptions
    // demands on the command line is not checked here.
    if (!o.speedGiven && script.speed && *script.speed >= 200 && *script.speed <= 400) o.speed = *script.speed;
}

// Runs the search for a win, then replays any win found before writing it. The script file is
// written last, so a line that fails its replay is never saved.
int solve(SolveOptions o) {
    std::string error;
    InputScript after;
    if (!o.afterFile.empty() && !readScriptFile(o.afterFile, after, error)) return fail(error);
    takeScriptSettings(after, o);
    std::unique_ptr<SearchState> start = startState(o, o.afterFile.empty() ? nullptr : &after, error);
    if (!start) return fail(error);
    SearchLimits limits;
    limits.seconds = o.timeLimit;
    limits.without = o.without;
    limits.everyFrame = o.everyFrame;
    const FrameRules rules = frameRulesFor(o.speed, kFrameMs);
    SearchOutcome found = searchForWin(*start, rules, limits);
    // The second search runs only when the first used up its states without being complete,
    // every-frame was off, and time remains. For example, with a 60 s limit and a first search of
    // 12 s, the second search gets 48 s.
    if (found.end == SearchEnd::Exhausted && !found.complete && !limits.everyFrame && o.timeLimit - found.seconds > 0) {
        // Waits of a walking step found no win: try every input at every frame, which can prove none.
        SearchLimits every = limits;
        every.everyFrame = true;
        every.seconds = o.timeLimit - found.seconds;
        SearchOutcome proof = searchForWin(*start, rules, every);
        proof.seconds += found.seconds;
        proof.states += found.states;
        // A proof that ran out of time or memory is dropped, and with it the states and seconds it
        // added. The report then shows only the first search's figures.
        if (proof.end != SearchEnd::OutOfTime && proof.end != SearchEnd::OutOfMemory) found = std::move(proof);
    }
    const bool won = found.end == SearchEnd::Won;
    std::string script;
    if (won) {
        // The winning runs, then 40 frames with no keys held, so that the replay reaches the
        // level's outcome.
        std::vector<KeyRun> tail = found.runs;
        appendRun(tail, 0, kFramesAfterWin);
        // With --after, the written script begins with that whole script, so its replay reaches
        // the search's start. Otherwise the own line has no runs: frameCount is 1, and the text is
        // "1 16" followed by the tail.
        const PlayLine line = o.afterFile.empty() ? PlayLine({}, kFrameMs) : PlayLine(after);
        script = line.scriptText(line.frameCount(), tail, kFrameMs, scriptComments(o, "a winning line"));
        // What is written must win when the simulator replays it; a script that does not is a fault here.
        if (!scriptWins(o, script, error)) return fail("the line found does not win when replayed" +
                                                      (error.empty() ? std::string() : ": " + error));
    }
    // Printed as "key value" lines, for example "solved yes", "time 12.345 s", "states N" and
    // "seconds S".
    std::printf("solved %s\n", won ? "yes" : "no");
    if (won) std::printf("time %s s\n", seconds3(found.winElapsedMs / 1000).c_str());
    else if (found.end == SearchEnd::Exhausted && found.complete)
        std::printf("why no win: every input at every frame was tried\n");
    else if (found.end == SearchEnd::Exhausted)
        std::printf("why no win found: every state was searched, but bombs laid in the middle of a step were not tried\n");
    else std::printf("why the search ran out of %s\n", found.end == SearchEnd::OutOfTime ? "time" : "memory");
    std::printf("states %zu\n", found.states);
    std::printf("seconds %s\n", seconds3(found.seconds).c_str());
    // The script is written only after a win has been replayed and only when --out was given.
    // Without --out the winning line is checked but not kept.
    if (won && !o.outFile.empty()) {
        if (!writeText(o.outFile, script, error)) return fail(error);
        std::printf("script %s\n", o.outFile.c_str());
    }
    return 0;
}

// The WayOut text is never shown by showsText, which skips that cue.
std::string noticeText(TipCue cue) {
    switch (cue) {
    case TipCue::InfotronDestroyed: return "an infotron destroyed";
    case TipCue::ExitBlocked: return "too few infotrons at the exit";
    case TipCue::NoWayOut: return "no way out";
    case TipCue::WayOut: return "a way out";
    }
    return "";
}

// What the player is shown of the trap: the game's notices, else nothing (a silent dead end),
// and whether an exit is on the screen.
std::string showsText(const TrapCandidate& t) {
    // A repeated notice is dropped by searching the text built so far. For example, two
    // ExitBlocked cues give a single "too few infotrons at the exit".
    std::string notices;
    if (t.gameSaysLost) notices = "the game's notice that the level can no longer be won";
    for (TipCue cue : t.notices) {
        const std::string text = noticeText(cue);
        if (cue != TipCue::WayOut && notices.find(text) == std::string::npos)
            notices += (notices.empty() ? "" : ", ") + text;
    }
    const std::string exit = t.exitInView ? "the exit is on screen" : "the exit is off screen";
    return (notices.empty() ? "no notice (silent)" : "a notice: " + notices) + "; " + exit;
}

// Takes a winning line (the one given, or the solver's), replays it to collect decision points,
// then hands those points to findTraps. Each trap is printed with a script that follows the line
// up to that point, then the trap's own frames.
int traps(SolveOptions o) {
    std::string error;
    InputScript lineScript;
    if (!o.lineFile.empty()) {
        if (!readScriptFile(o.lineFile, lineScript, error)) return fail(error);
        takeScriptSettings(lineScript, o);
    }
    const FrameRules rules = frameRulesFor(o.speed, kFrameMs);
    const auto began = std::chrono::steady_clock::now();
    // The seconds left of the limit, counted from when the clock was started here, which is after
    // any --line script was read.
    auto left = [&] {
        return o.timeLimit - std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    // The winning line: the one given, or the solver's.
    std::optional<PlayLine> line;
    if (!o.lineFile.empty()) {
        line.emplace(lineScript);
    } else {
        std::unique_ptr<SearchState> start = startState(o, nullptr, error);
        if (!start) return fail(error);
        SearchLimits limits;
        // The solver gets half the limit, so that most of the other half is left for findTraps.
        limits.seconds = o.timeLimit / 2;
        const SearchOutcome found = searchForWin(*start, rules, limits);
        if (found.end != SearchEnd::Won) {
            std::printf("no winning line: the solver found none in %s s; give one with --line\n",
                        seconds3(found.seconds).c_str());
            std::printf("traps 0\n");
            return 0;
        }
        // The solver's runs are rendered to text and parsed back into lineScript. Both branches
        // can then be replayed in the same way through playFrames.
        line.emplace(found.runs, kFrameMs);
        std::string text = line->scriptText(line->frameCount(), {}, kFrameMs, {});
        parseInputScript(text, lineScript, error);
    }
    // The line's states where the player can start a step, up to its win.
    std::vector<LinePoint> points;
    std::unique_ptr<HeadlessRun> run = openLevel(o, error);
    if (!run) return fail(error);
    bool wasDeciding = false;
    bool won = false;
    playFrames(*run, lineScript, [&](long long frames) {
        if (!run->startError().empty()) return false;
        std::unique_ptr<SearchState> s = playStateOf(*run);
        if (levelWon(*s)) {
            won = true;
            return false;
        }
        const bool deciding = atDecision(*s) && !playerOutOfLives(*s);
        // A point is taken only on the first frame of each stretch of deciding frames. For
        // example, deciding on frames 10, 11 and 12 gives a single point, at frame 10. Frames
        // after a life is lost are not deciding.
        if (deciding && !wasDeciding) points.push_back(LinePoint{std::move(s), frames});
        wasDeciding = deciding;
        return true;
    });
    if (!run->startError().empty()) return fail("level " + std::to_string(o.level) + ": " + run->startError());
    // won is set only when the replay reaches levelWon. A line that ends short of a win is
    // refused, since traps are sought around a winning line.
    if (!won) return fail("the line does not win the level at seed " + std::to_string(o.seed));

    TrapLimits limits;
    // At least one second is given, even when the solver used up the whole limit.
    limits.seconds = std::max(1.0, left());
    const TrapReport report = findTraps(points, rules, limits);
    int number = 0;
    for (const TrapCandidate& t : report.traps) {
        ++number;
        std::printf("trap %d: at %s s, the player in cell %d,%d: %s\n", number, seconds3(t.elapsedMs / 1000).c_str(),
                    t.col, t.row, t.reason.c_str());
        std::printf("  shows: %s\n", showsText(t).c_str());
        // The line, cut at the trap's frame count, is followed by the trap's own tail frames.
        const std::string script = line->scriptText(t.lineFrames, t.tail, kFrameMs,
                                                    scriptComments(o, "trap " + std::to_string(number)));
        if (!o.outFile.empty()) {
            // For example, --out run gives run-trap-2.txt for the second trap.
            const std::string path = o.outFile + "-trap-" + std::to_string(number) + ".txt";
            if (!writeText(path, script, error)) return fail(error);
            std::printf("  script: %s\n", path.c_str());
        } else {
            std::printf("  script:\n");
            // Prints each line of the script indented by four spaces. When there is no newline
            // left, find returns npos: substr then takes the rest of the text, and at jumps to the
            // end, which ends the loop.
            std::size_t at = 0;
            while (at < script.size()) {
                const std::size_t end = script.find('\n', at);
                std::printf("    %s\n", script.substr(at, end - at).c_str());
                at = end == std::string::npos ? script.size() : end + 1;
            }
        }
    }
    // Undecided candidates are listed without scripts and are not counted in "traps N".
    for (const TrapCandidate& t : report.undecided)
        std::printf("undecided: at %s s, the player in cell %d,%d: %s\n", seconds3(t.elapsedMs / 1000).c_str(), t.col,
                    t.row, t.reason.c_str());
    std::printf("checked %zu states in %s s%s\n", report.statesChecked, seconds3(report.seconds).c_str(),
                report.outOfTime ? "; time ran out before every state near the line was checked" : "");
    std::printf("traps %d\n", number);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // --help and --version are answered before any parsing, so they work even alongside arguments
    // that would not parse.
    if (qm::answerInfoRequest(args, "quillmoor-solve", qm::solveHelp())) return 0;
    qm::SolveOptions options;
    std::string error;
    if (!qm::parseSolveOptions(args, options, error)) {
        // A parse error prints the message and the usage text, with exit status 2.
        std::fprintf(stderr, "quillmoor-solve: %s\n%s\n", error.c_str(), qm::kSolveUsage);
        return 2;
    }
    // parseSolveOptions has already refused --after, --without and --every-frame together with
    // --traps.
    return options.traps ? traps(options) : solve(options);
}
