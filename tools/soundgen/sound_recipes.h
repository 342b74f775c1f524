// The game's sound effects: how each one is synthesised and how many copies may overlap.
#pragma once

#include <string>
#include <vector>

#include "soundgen/synth.h"

namespace qm::synth {

struct SoundRecipe {
    std::string name;      // item name in the sound package
    int maxCopies = 1;     // copies that may play at once
    Samples (*render)();   // renders the sound at kRate; the same samples every time
};

// Every sound the game plays, in package order.
std::vector<SoundRecipe> soundRecipes();

}  // namespace qm::synth
