// Renders a sound-effect recipe into a finished mono effect: layers mixed, echo added, offset
// removed, level set to the recipe's peak, and faded in and out by a hair so it never clicks.
#pragma once

#include "sample_buffer.h"
#include "sfx_recipe.h"

namespace audiogen {

MonoBuffer render_sfx(const SfxRecipe& recipe);

}  // namespace audiogen
