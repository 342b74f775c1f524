// A game without a window: set up at one level of a levels file and stepped through the frame driver.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/shell/input_script.h"
#include "platform/window_services.h"
#include "sim/sim_options.h"

namespace qm {

// Pictures read from a data folder, kept for later runs on the same folder: reading the packages
// takes longer than playing most levels without drawing. For runs that draw nothing they are read
// as sizes without pixels (the level's cells take their drawing offsets from them); one set serves
// runs of one kind, and a run of the other kind reads its own.
struct SimPictures {
    bool sizesOnly = false;                       // read for runs without drawing
    PictureList perslist;                         // "quillmoor.dxg"
    std::map<std::string, PictureList> tileSets;  // by the name the levels give

    bool empty() const { return perslist.empty() && tileSets.empty(); }
};

class HeadlessRun {
public:
    // The window's clock is the seed, so that every start of a level seeds alike.
    explicit HeadlessRun(std::uint64_t seed);

    // Loads the data packages and the levels file's directory, and installs the start of the
    // level, which loads it in the first frame. False with a message naming what is wrong. A run
    // without drawing decodes no picture: it reads only their sizes.
    // With `shared`, the pictures come from it, and those it lacks are read into it: the run is
    // the same as one that reads them itself. (A tile set that cannot be read is left for the
    // start of the level to report.)
    bool open(const SimOptions& options, std::string& error, SimPictures* shared = nullptr);

    // Runs frames through the game's frame driver; stops early when the game asks to close.
    void run(const InputScript& script);
    // The same, stopping after the frame that reaches the level's outcome screen, as the game
    // played with --play ends there: what a script does after its win does not count.
    void runToOutcome(const InputScript& script);
    // COUNT frames of LAG ms without input; `first` goes with the first of them (a script's
    // letGoOfHeld, so that nothing stays held).
    void runIdle(long long count, int lag, const FrameInput& first = {});
    // What quillmoor-sim runs: the script, then `idleFrames` frames of `idleLag` ms without input,
    // the whole run ending with the frame that reaches the level's outcome, so that the report
    // shows the level as it ended and never the menus that follow.
    void replay(const InputScript& script, std::optional<long long> idleFrames, int idleLag);
    // The level's outcome screen has been reached.
    bool atOutcome() const;
    // For a run with nothing else to play: one frame of 16 ms starts the level; with `shown`, a
    // second one draws it as play begins (the frame that starts a level draws nothing).
    void runLevelStart(bool shown);

    long long framesRun() const { return framesRun_; }
    // Why the first frame could not start the level ("" when it did).
    const std::string& startError() const { return startError_; }
    const GameState& state() const { return game_->state; }
    Game& game() { return *game_; }
    // Error boxes the game asked for (a damaged tile set, ...).
    const std::vector<std::string>& errors() const { return window_.errors(); }

private:
    void frame(const FrameInput& input, int lag);
    void play(const InputScript& script, bool stopAtOutcome);

    NullWindow window_;
    NullSoundDevice sound_;
    std::unique_ptr<Game> game_;  // the grid is large: kept on the heap
    long long framesRun_ = 0;
    std::string startError_;
};

}  // namespace qm
