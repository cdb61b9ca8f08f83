#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"

#include <glm/vec4.hpp>

#include <memory>

// Owns the strip mesh of one troop march line. Colour, scroll speed and progress travel in the
// mesh (vertex colours, uv channel 1, uv channel 2 with the game time they were written at), so the
// shader animates the line without per-frame work here. The setters do nothing before CreateMesh.
class MarchLine : public engine::Component {
public:
    void CreateMesh(float length, glm::vec4 color, float speedScale, float movePct, float moveDuration);
    void SetColor(glm::vec4 color);
    void SetSpeedScale(float speedScale);
    void SetMoveParams(float movePct, float moveDuration);

    render::Mesh* GetLineMesh() const { return render::Live(lineMesh); }

    static constexpr int kSpeedChannel = 1;
    static constexpr int kMoveChannel = 2;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WriteColor(glm::vec4 color);
    void WriteSpeed(float speedScale);
    void WriteMove(float movePct, float moveDuration);
    void DestroyMesh();

    engine::Ref<render::MeshFilter> meshHolder;
    std::shared_ptr<render::Mesh> lineMesh;
};
