// quillmoor-sim: plays a level of a levels file without a window and prints the state it ends in, or proves every level of a file winnable by its solution.
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/program_info.h"
#include "game/shell/input_script.h"
#include "platform/surface_png.h"
#include "sim/headless_run.h"
#include "sim/sim_options.h"
#include "sim/sim_prove.h"
#include "sim/sim_report.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "quillmoor-sim: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (qm::answerInfoRequest(args, "quillmoor-sim", qm::simHelp())) return 0;
    qm::SimOptions options;
    std::string error;
    if (!qm::parseSimOptions(args, options, error)) {
        std::fprintf(stderr, "quillmoor-sim: %s\n%s\n", error.c_str(), qm::kSimUsage);
        return 2;
    }
    if (options.prove) {
        std::string report;
        const bool proven = qm::proveLevels(options.levelsFile, options.solutionsDir,
                                            options.dataDir.empty() ? qm::simDataFolder() : options.dataDir,
                                            options.seeds, report, error);
        std::fputs(report.c_str(), stdout);
        if (!error.empty()) return fail(error);
        return proven ? 0 : 1;
    }
    qm::InputScript script;
    if (!options.scriptFile.empty()) {
        std::vector<std::uint8_t> bytes;
        if (!qm::readWholeFile(options.scriptFile, bytes, error, 64u * 1024 * 1024)) return fail(error);
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!qm::parseInputScript(text, script, error)) return fail(options.scriptFile + ": " + error);
    }
    if (!options.speed) options.speed = script.speed;
    qm::HeadlessRun run(options.seed.value_or(script.seed.value_or(1)));
    if (!run.open(options, error)) return fail(error);
    run.replay(script, options.frames, options.dt);
    // With nothing to run, one frame starts the level so that the report shows it, and another
    // draws it for a screenshot.
    if (run.framesRun() == 0) run.runLevelStart(!options.screenshotFile.empty());
    // The game's reason names the file and the level already.
    if (!run.startError().empty()) return fail(run.startError());
    std::fputs(qm::simReport(run).c_str(), stdout);
    for (const std::string& box : run.errors()) std::fprintf(stderr, "quillmoor-sim: the game reported: %s\n", box.c_str());
    if (!options.screenshotFile.empty()) {
        if (!qm::saveSurfacePng(run.game().services.surface, options.screenshotFile, error)) return fail(error);
    }
    return 0;
}
