// The sound device the programs play through; a real one in platform/sdl, doubles for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/sound_list.h"

namespace qm {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Opens the audio output. False when there is no usable device.
    virtual bool init() = 0;
    // Prepares every item of the list for playing; index i of play/stop is item i.
    virtual bool load(const SoundList& list) = 0;
    // Starts one more copy; beyond the item's maximum the oldest copy is restarted.
    virtual void play(int index) = 0;
    // Stops every playing copy of the item.
    virtual void stop(int index) = 0;
};

// Accepts everything and plays nothing: for headless runs.
class NullSoundDevice : public SoundDevice {
public:
    bool init() override { return true; }
    bool load(const SoundList&) override { return true; }
    void play(int) override {}
    void stop(int) override {}
};

}  // namespace qm
