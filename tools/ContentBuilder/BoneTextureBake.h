#pragma once

#include "Platform/Assets/GPUSkinningAnimation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace contentbuilder {

// The bone texture of a baked animation from its frames' bone matrices: frame f of a clip puts bone b's
// matrix rows 0 to 2 into texels pixelSegmentation + (f x bones + b) x 3 + row, as half floats (the
// identity's rows for the bones of a frame without matrices); texels no frame names stay zero. None, with the
// reason, when a clip's frames do not fit the texture, overlap another clip's or hold numbers past half
// floats.
std::optional<std::vector<std::uint8_t>> BakeBoneTexture(const assets::GPUSkinningAnimation& anim,
                                                         std::string& error);

} // namespace contentbuilder
