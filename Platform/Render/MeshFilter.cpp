/*
 * Looks up the object's mesh filter on each call, giving null without one.
 */
#include "Platform/Render/MeshFilter.h"

namespace render {

const Mesh* MeshRenderer::GetDrawMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetMesh() : nullptr;
}

} // namespace render
