/*
 * Feeds two end points, converted from world to local space, to the line renderers gathered in
 * Awake. Init draws once and keeps its points for GetPoints. SetupNodes instead makes LateUpdate
 * redraw every frame through nodeBuffer, which leaves the points from Init unchanged.
 */
#include "Scripts/Battle/LineController.h"

#include "Platform/Engine/SceneObject.h"

void LineController::Awake() {
    for (render::LineRenderer* line : GetSceneObject().GetComponentsInChildren<render::LineRenderer>(true))
        childLines.emplace_back(line);
    ownLine = GetComponent<render::LineRenderer>();
}

void LineController::Init(float fromX, float fromY, float fromZ, float toX, float toY, float toZ) {
    const engine::Transform& self = GetTransform();
    points = {self.InverseTransformPoint({fromX, fromY, fromZ}), self.InverseTransformPoint({toX, toY, toZ})};
    Apply(points);
}

void LineController::SetupNodes(engine::Transform* from, engine::Transform* to) {
    fromNode = from;
    toNode = to;
}

// Forgets both nodes, so tracking resumes after a new enable only once SetupNodes is called again.
void LineController::OnDisable() {
    fromNode.Reset();
    toNode.Reset();
}

void LineController::LateUpdate() {
    const engine::Transform* from = fromNode.Get();
    const engine::Transform* to = toNode.Get();
    // With either node missing nothing is redrawn, and the lines keep their last positions.
    if (!from || !to)
        return;
    const engine::Transform& self = GetTransform();
    // Converted anew each time, because this object may have moved as well as the nodes.
    nodeBuffer = {self.InverseTransformPoint(from->GetPosition()),
                  self.InverseTransformPoint(to->GetPosition())};
    Apply(nodeBuffer);
}

void LineController::Apply(std::span<const glm::vec3> values) {
    if (render::LineRenderer* line = ownLine.Get()) {
        line->SetPositionCount(static_cast<int>(values.size()));
        line->SetPositions(values);
    }
    for (const auto& child : childLines)
        if (render::LineRenderer* line = child.Get())
            line->SetPositions(values);
}
