/*
 * Clears the same four tables that IsEmpty tests; a table added later belongs in both.
 */
#include "Platform/Render/MaterialPropertyBlock.h"

namespace render {

void MaterialPropertyBlock::Clear() {
    floats.Clear();
    vectors.Clear();
    matrices.Clear();
    textures.Clear();
}

} // namespace render
