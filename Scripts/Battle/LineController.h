#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/LineRenderer.h"

#include <glm/vec3.hpp>

#include <array>
#include <span>
#include <vector>

// Draws the line renderers of its object and children between two points, or between two tracked
// objects after every frame. Points are given in world space and kept in the object's space.
class LineController : public engine::Component {
public:
    void Init(float fromX, float fromY, float fromZ, float toX, float toY, float toZ);
    void SetupNodes(engine::Transform* from, engine::Transform* to);
    const std::vector<glm::vec3>& GetPoints() const { return points; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The object's own line takes the count of points; the others keep theirs.
    void Apply(std::span<const glm::vec3> values);

    std::vector<engine::Ref<render::LineRenderer>> childLines;
    engine::Ref<render::LineRenderer> ownLine;
    std::vector<glm::vec3> points;
    engine::Ref<engine::Transform> fromNode;
    engine::Ref<engine::Transform> toNode;
    std::array<glm::vec3, 2> nodeBuffer{};
};
