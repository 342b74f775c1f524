// soundgen: writes the game's sound package folder (manifest.txt and one WAV per sound).
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "soundgen/sound_recipes.h"
#include "soundgen/wave_file.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: soundgen sounds <output folder>\n");
    // Exit status 2 marks a usage error. A failed write exits with 1.
    return 2;
}

bool save(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string error;
    if (qm::saveFileAtomically(path, bytes, error)) return true;
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The only accepted form is "soundgen sounds <output folder>".
    if (argc != 3 || std::string(argv[1]) != "sounds") return usage();
    const std::string folder = std::string(argv[2]) + "/";
    std::string manifest = "quillmoor-package 1\n# The game's sound effects, synthesised by soundgen.\n";
    // The same generator is passed to every encodeWav call, in recipe order.
    qm::Random dither(0x50D);
    for (const qm::synth::SoundRecipe& recipe : qm::synth::soundRecipes()) {
        const std::string file = recipe.name + ".wav";
        std::vector<std::uint8_t> wav = qm::synth::encodeWav(recipe.render(), qm::synth::kRate, dither);
        // Stops at the first failed write. manifest.txt is saved only after every WAV has been
        // saved.
        if (!save(folder + file, wav)) return 1;
        // For example, "sound explozie explozie.wav 8": the name, the file, then maxCopies.
        manifest += "sound " + recipe.name + " " + file + " " + std::to_string(recipe.maxCopies) + "\n";
    }
    const std::vector<std::uint8_t> text(manifest.begin(), manifest.end());
    return save(folder + "manifest.txt", text) ? 0 : 1;
}
