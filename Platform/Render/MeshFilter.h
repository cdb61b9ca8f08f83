#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Renderer.h"

#include <memory>

namespace render {

// Holds the mesh that the object's mesh renderer draws; the mesh is shared, never copied.
class MeshFilter : public engine::Component {
public:
    // None when unset or destroyed.
    Mesh* GetMesh() const { return Live(mesh); }
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

private:
    std::shared_ptr<Mesh> mesh;
};

// Draws the mesh of its object's mesh filter.
class MeshRenderer : public Renderer {
public:
    const Mesh* GetDrawMesh() const override;
};

} // namespace render
