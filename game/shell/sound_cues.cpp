// Sound cues by name: play and stop through the sound device, silent while sounds are off.
#include "game/shell/sound_cues.h"

#include "common/file_io.h"
#include "platform/data_package.h"

namespace qm {

namespace {

// Index of the sound to act on, or -1 when nothing should happen.
int soundIndex(const Game& game, std::string_view name) {
    if (!game.state.settings.soundsEnabled || !game.services.soundDeviceReady) return -1;
    return game.services.sounds.indexOf(name);
}

}  // namespace

bool startSounds(Game& game, std::string& error) {
    if (game.services.soundDeviceReady) return true;
    if (!game.services.soundDevice.init()) {
        error = "no sound device";
        return false;
    }
    if (game.services.sounds.empty()) {
        DataPackage package;
        if (!loadDataPackage(findFileNoCase(game.state.shell.dataDir, "sounds.dxg"), package, error)) return false;
        game.services.sounds = std::move(package.sounds);
    }
    if (!game.services.soundDevice.load(game.services.sounds)) {
        error = "the sound device cannot play the sounds of sounds.dxg";
        return false;
    }
    game.services.soundDeviceReady = true;
    return true;
}

void playSound(Game& game, std::string_view name) {
    int index = soundIndex(game, name);
    if (index >= 0) game.services.soundDevice.play(index);
}

void stopSound(Game& game, std::string_view name) {
    int index = soundIndex(game, name);
    if (index >= 0) game.services.soundDevice.stop(index);
}

}  // namespace qm
