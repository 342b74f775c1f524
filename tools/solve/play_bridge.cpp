// Between the simulator's headless game and the analyser: a level started as quillmoor-sim starts it, its play state, and scripts made of a given script and the analyser's frames.
#include "solve/play_bridge.h"

#include <algorithm>

#include "common/file_io.h"
#include "game/shell/screen_id.h"

namespace qm {

bool readScriptFile(const std::string& path, InputScript& script, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, error, 64u * 1024 * 1024)) return false;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!parseInputScript(text, script, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::unique_ptr<HeadlessRun> openLevel(const SolveOptions& options, std::string& error) {
    SimOptions sim;
    sim.levelsFile = options.levelsFile;
    sim.level = options.level;
    sim.seed = options.seed;
    sim.speed = options.speed;
    sim.dataDir = options.dataDir;
    sim.draw = false;
    auto run = std::make_unique<HeadlessRun>(options.seed);
    if (!run->open(sim, error)) return nullptr;
    return run;
}

void playFrames(HeadlessRun& run, const InputScript& script, const std::function<bool(long long)>& after) {
    for (const ScriptRun& r : script.runs) {
        for (long long i = 0; i < r.count; ++i) {
            run.runIdle(1, r.lag, i == 0 ? r.input : FrameInput{});
            if (!after(run.framesRun())) return;
        }
    }
}

std::unique_ptr<SearchState> playStateOf(const HeadlessRun& run) {
    auto state = makeSearchState();
    state->world = run.state().world;
    state->player = run.state().player;
    state->random = run.state().random;
    return state;
}

PlayLine::PlayLine(std::vector<KeyRun> runs, int dt) : own_(std::move(runs)), dt_(dt) {}

PlayLine::PlayLine(InputScript given) : given_(std::move(given)) {}

long long PlayLine::frameCount() const {
    if (given_) return given_->frameCount();
    long long n = 1;
    for (const KeyRun& r : own_) n += r.frames;
    return n;
}

std::string PlayLine::scriptText(long long frames, const std::vector<KeyRun>& tail, int dt,
                                 const std::vector<std::string>& comments) const {
    std::string out;
    for (const std::string& c : comments) out += "# " + c + "\n";
    if (!given_) {
        // The analyser's own frames: plain lines throughout.
        std::vector<KeyRun> runs;
        long long left = frames - 1;  // the first frame starts the level
        for (const KeyRun& r : own_) {
            if (left <= 0) break;
            const int take = static_cast<int>(std::min<long long>(left, r.frames));
            appendRun(runs, r.keys, take);
            left -= take;
        }
        for (const KeyRun& r : tail) appendRun(runs, r.keys, r.frames);
        return out + "1 " + std::to_string(dt_) + "\n" + scriptLines(runs, dt);
    }
    // A given script, cut, then the tail as a recording: its first frame lets go of what the
    // given part left held, so that the tail's frames hold exactly their keys.
    InputScript cut;  // the seed and speed go with the comments
    long long left = frames;
    for (const ScriptRun& r : given_->runs) {
        if (left <= 0) break;
        ScriptRun part = r;
        part.count = std::min(left, r.count);
        left -= part.count;
        cut.runs.push_back(part);
    }
    InputScript tailScript;
    std::string error;
    parseInputScript(scriptLines(tail, dt), tailScript, error);
    const FrameInput letGo = cut.letGoOfHeld();
    for (std::size_t i = 0; i < tailScript.runs.size(); ++i) {
        ScriptRun r = tailScript.runs[i];
        if (i == 0) {
            FrameInput first = letGo;
            first.events.insert(first.events.end(), r.input.events.begin(), r.input.events.end());
            r.input = first;
        }
        cut.runs.push_back(r);
    }
    return out + formatInputScript(cut);
}

bool scriptWins(const SolveOptions& options, const std::string& text, std::string& error) {
    InputScript script;
    if (!parseInputScript(text, script, error)) return false;
    std::unique_ptr<HeadlessRun> run = openLevel(options, error);
    if (!run) return false;
    run->runToOutcome(script);
    const GameState& st = run->state();
    return st.world.endings.levelWon && st.world.levelOutcome == LevelOutcome::Made;
}

}  // namespace qm
