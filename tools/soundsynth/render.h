#pragma once
// Turns a recipe into 16-bit samples at kSampleRate, mono.
#include <cstdint>
#include <vector>

#include "soundsynth/recipe.h"

namespace hl::soundsynth {

/// Renders the clip: exactly round(length * rate) samples, its peak at the recipe's
/// level, no DC, faded at both ends unless it loops. The same recipe always gives the
/// same samples. Throws RecipeError when the recipe renders silence.
std::vector<int16_t> Render(const Recipe& recipe);

}  // namespace hl::soundsynth
