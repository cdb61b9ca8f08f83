#pragma once

#include <span>

namespace contentbuilder {

// `contentbuilder gpu-skinning --description ANIM.json --texture BONES.bin --output ANIM.skin`: packs a
// baked animation description and its raw half-float bone texture into one file (docs/formats.md), after
// checking both as the client will. args are those after the mode's name. Returns the exit status.
int RunGPUSkinningMode(std::span<char* const> args);

} // namespace contentbuilder
