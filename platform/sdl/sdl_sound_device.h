// The sound device on SDL2_mixer: one block of mixer channels per sound item.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound_device.h"

struct Mix_Chunk;

namespace qm {

class SdlSoundDevice : public SoundDevice {
public:
    // Copies per item are kept within 1..kMaxCopies whatever the data file says.
    static constexpr int kMaxCopies = 32;

    SdlSoundDevice() = default;
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    bool init() override;
    bool load(const SoundList& list) override;
    void play(int index) override;
    void stop(int index) override;

    // How many copies of the item are sounding now.
    int playingCopies(int index) const;

private:
    struct Slot {
        Mix_Chunk* chunk = nullptr;
        int firstChannel = 0;
        int channels = 0;
    };
    void unload();

    bool open_ = false;
    std::vector<Slot> slots_;
    // Per channel: when its current copy started, to find the oldest copy of an item.
    std::vector<std::uint64_t> started_;
    std::uint64_t nextStart_ = 0;
};

}  // namespace qm
