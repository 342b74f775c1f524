// Plays the sound list through SDL2_mixer: overlapping copies up to each item's maximum.
#include "platform/sdl/sdl_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace qm {

// Only an opened device holds the mixer and the audio subsystem. Chunks are freed through unload()
// before the mixer is closed.
SdlSoundDevice::~SdlSoundDevice() {
    if (!open_) return;
    unload();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A second call on an open device does nothing. If the mixer cannot open, the audio subsystem is
// shut again, so a failed init leaves nothing open and may be retried.
bool SdlSoundDevice::init() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    return true;
}

void SdlSoundDevice::unload() {
    // Every channel is halted first, so no chunk is still playing when it is freed.
    Mix_HaltChannel(-1);
    for (Slot& slot : slots_)
        if (slot.chunk) Mix_FreeChunk(slot.chunk);
    slots_.clear();
    started_.clear();
}

// Items get consecutive blocks of channels in list order. For example, maxCopies 4, 0 and 50 give
// channels 0–3, channel 4, and channels 5–36, because of the clamp to 1..32. That is 37 channels
// in all. One item with empty or unloadable WAV data fails the whole load. Since unload() ran
// first, the device is then left with no sounds.
bool SdlSoundDevice::load(const SoundList& list) {
    if (!open_) return false;
    unload();
    std::vector<Slot> slots;
    int channels = 0;
    bool ok = true;
    for (const SoundItem& item : list.items) {
        Slot slot;
        if (!item.wav.empty()) {
            SDL_RWops* rw = SDL_RWFromConstMem(item.wav.data(), static_cast<int>(item.wav.size()));
            // The freesrc argument of 1 makes the mixer close `rw` itself.
            slot.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        }
        if (!slot.chunk) {
            ok = false;
            break;
        }
        slot.firstChannel = channels;
        slot.channels = std::clamp(item.maxCopies, 1, kMaxCopies);
        channels += slot.channels;
        slots.push_back(slot);
    }
    if (!ok) {
        for (Slot& slot : slots) Mix_FreeChunk(slot.chunk);
        return false;
    }
    // Channels are allocated only after every chunk has loaded. started_ gets one stamp per
    // channel, and 0 means never started.
    Mix_AllocateChannels(channels);
    slots_ = std::move(slots);
    started_.assign(static_cast<std::size_t>(channels), 0);
    return true;
}

void SdlSoundDevice::play(int index) {
    if (!open_ || index < 0 || index >= static_cast<int>(slots_.size())) return;
    const Slot& slot = slots_[static_cast<std::size_t>(index)];
    // A silent channel of the item's block if there is one, else the one playing the oldest copy.
    int channel = -1;
    for (int c = slot.firstChannel; c < slot.firstChannel + slot.channels; ++c) {
        if (!Mix_Playing(c)) {
            channel = c;
            break;
        }
        // nextStart_ only grows, so the smallest stamp is the oldest copy. With stamps 7, 5 and 9
        // on a busy three-channel block, the second channel is chosen.
        if (channel < 0 || started_[static_cast<std::size_t>(c)] < started_[static_cast<std::size_t>(channel)])
            channel = c;
    }
    // Playing on a busy channel restarts it with the new copy.
    if (Mix_PlayChannel(channel, slot.chunk, 0) >= 0) started_[static_cast<std::size_t>(channel)] = ++nextStart_;
}

void SdlSoundDevice::stop(int index) {
    if (!open_ || index < 0 || index >= static_cast<int>(slots_.size())) return;
    const Slot& slot = slots_[static_cast<std::size_t>(index)];
    for (int c = slot.firstChannel; c < slot.firstChannel + slot.channels; ++c) Mix_HaltChannel(c);
}

int SdlSoundDevice::playingCopies(int index) const {
    // Out-of-range indexes count as silent. The result lies in 0..slot.channels.
    if (!open_ || index < 0 || index >= static_cast<int>(slots_.size())) return 0;
    const Slot& slot = slots_[static_cast<std::size_t>(index)];
    int playing = 0;
    for (int c = slot.firstChannel; c < slot.firstChannel + slot.channels; ++c)
        if (Mix_Playing(c)) ++playing;
    return playing;
}

}  // namespace qm
