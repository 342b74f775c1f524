// Sound cues by name: play and stop through the sound device, silent while sounds are off.
#include "game/shell/sound_cues.h"

#include "platform/data_package.h"
#include "common/file_io.h"

namespace qm {

namespace {

// Index of the sound to act on, or -1 when nothing should happen.
int soundIndex(const Game& game, std::string_view name) {
    if (!game.settings.soundsEnabled || !game.soundDeviceReady) return -1;
    return game.sounds.indexOf(name);
}

}  // namespace

bool startSounds(Game& game, std::string& error) {
    if (game.soundDeviceReady) return true;
    if (!game.soundDevice.init()) {
        error = "no sound device";
        return false;
    }
    if (game.sounds.empty()) {
        DataPackage package;
        if (!loadDataPackage(findFileNoCase(game.shell.dataDir, "sounds.dxg"), package, error)) return false;
        game.sounds = std::move(package.sounds);
    }
    if (!game.soundDevice.load(game.sounds)) {
        error = "the sound device cannot play the sounds of sounds.dxg";
        return false;
    }
    game.soundDeviceReady = true;
    return true;
}

void playSound(Game& game, std::string_view name) {
    int index = soundIndex(game, name);
    if (index >= 0) game.soundDevice.play(index);
}

void stopSound(Game& game, std::string_view name) {
    int index = soundIndex(game, name);
    if (index >= 0) game.soundDevice.stop(index);
}

}  // namespace qm
