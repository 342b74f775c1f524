// Test doubles for the game: a recording window, a recording sound device, and a fresh game in one line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/sound_device.h"
#include "platform/window_services.h"

namespace qm::test {

// Records what the game asks of its window; every answer can be set by the test.
class RecordingWindow : public WindowServices {
public:
    void showErrorBox(const std::string& text) override { errorBoxes.push_back(text); }
    void setCaption(const std::string& text) override { caption = text; }
    bool isFullScreen() const override { return fullScreen; }
    void setFullScreen(bool on) override {
        fullScreen = on;
        ++fullScreenSwitches;
    }
    void closeWindow() override { ++closeRequests; }
    bool surfaceReady() const override { return ready; }
    void showPointer(bool visible) override { pointerVisible = visible; }
    std::uint64_t clockMs() const override { return clock; }

    std::vector<std::string> errorBoxes;
    std::string caption;
    bool fullScreen = false;
    int fullScreenSwitches = 0;
    int closeRequests = 0;
    bool ready = true;
    bool pointerVisible = true;
    std::uint64_t clock = 424242;
};

// Records the sound device calls as "init", "load", "play:<name>" and "stop:<name>".
class RecordingSound : public SoundDevice {
public:
    bool init() override {
        calls.push_back("init");
        return initWorks;
    }
    bool load(const SoundList& list) override {
        calls.push_back("load");
        names.clear();
        for (const SoundItem& item : list.items) names.push_back(item.name);
        return loadWorks;
    }
    void play(int index) override { calls.push_back("play:" + nameOf(index)); }
    void stop(int index) override { calls.push_back("stop:" + nameOf(index)); }

    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    bool initWorks = true;
    bool loadWorks = true;
    std::vector<std::string> calls;
    std::vector<std::string> names;  // the list handed to load()

private:
    std::string nameOf(int index) const {
        return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : "#" + std::to_string(index);
    }
};

// A fresh game with recording services: `TestGame t;` then use t.game.
struct TestGame {
    RecordingWindow window;
    RecordingSound sound;
    Game game{window, sound};
};

// A tiny picture of one colour (0xAARRGGBB pixels), drawn whole as pattern 0.
inline PictureItem makePicture(const std::string& name, int width, int height, std::uint32_t argb) {
    PictureItem p;
    p.name = name;
    p.width = p.patternWidth = width;
    p.height = p.patternHeight = height;
    p.pixels.assign(static_cast<std::size_t>(width) * height, argb);
    return p;
}

// A short mono 16-bit PCM WAV file.
inline std::vector<std::uint8_t> makeWav() {
    std::vector<std::uint8_t> b;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    put(36 + 8, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);          // PCM
    put(1, 2);          // mono
    put(22050, 4);
    put(22050 * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(8, 4);
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(i * 9));
    return b;
}

inline SoundItem makeSound(const std::string& name) {
    SoundItem s;
    s.name = name;
    s.wav = makeWav();
    return s;
}

// Installs a sound list that play/stop can use, as if sounds had been started.
inline void readySounds(TestGame& t, const std::vector<std::string>& names) {
    t.game.services.sounds.items.clear();
    for (const std::string& n : names) t.game.services.sounds.items.push_back(makeSound(n));
    t.sound.load(t.game.services.sounds);
    t.sound.calls.clear();
    t.game.services.soundDeviceReady = true;
    t.game.state.settings.soundsEnabled = true;
}

}  // namespace qm::test
