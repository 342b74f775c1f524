// Sound cues: played and stopped by name, silent while sounds are off, unknown names ignored.
#include <gtest/gtest.h>

#include "game/shell/sound_cues.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

using test::TestGame;

// Once the device is ready, each playSound call reaches it, so the repeat is played twice. Unknown
// or empty names make no call. With soundsEnabled false, neither play nor stop reaches the device,
// so the count stays at 3.
TEST(SoundCues, PlayAndStopByNameOnlyWhileSoundsAreOn) {
    TestGame t;
    Game& g = t.game;
    test::readySounds(t, {"click", "vantrel"});
    playSound(g, "vantrel");
    playSound(g, "vantrel");
    stopSound(g, "vantrel");
    playSound(g, "no such sound");
    stopSound(g, "");
    EXPECT_EQ(t.sound.calls, (std::vector<std::string>{"play:vantrel", "play:vantrel", "stop:vantrel"}));
    g.state.settings.soundsEnabled = false;
    playSound(g, "click");
    stopSound(g, "vantrel");
    EXPECT_EQ(t.sound.calls.size(), 3u);
}

// Sounds are on and a sound is loaded, but readySounds is never called, so the device is not ready
// and no call is made.
TEST(SoundCues, NothingPlaysBeforeTheDeviceIsReady) {
    TestGame t;
    Game& g = t.game;
    g.state.settings.soundsEnabled = true;
    g.services.sounds.items.push_back(test::makeSound("click"));
    playSound(g, "click");
    EXPECT_TRUE(t.sound.calls.empty());
}

}  // namespace
}  // namespace qm
