#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Spline/SplineContainer.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"
#include "Scripts/NavSpline/NavSplineAgent.h"
#include "Scripts/NavSpline/NavSplineManager.h"
#include "Scripts/NavSpline/NavSplineStation.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <glm/vec3.hpp>

#include <string>
#include <utility>
#include <vector>

// Stations of straight roads (knots without tangents) and figures that walk them.
class AgentTest : public EngineTest {
protected:
    struct Road {
        std::vector<glm::vec3> knots;
        bool closed = false;
    };

    // A station registered under name; its special nodes name knots (spline, knot).
    NavSplineStation* Station(const std::string& name, const std::vector<Road>& roads,
                              const std::vector<SpecialNode>& nodes,
                              const std::vector<std::string>& entrances = {});
    // A straight open road of knots at x = 0, 10, 20 ... along z = z, named P0, P1, ...
    NavSplineStation* Line(const std::string& name, int knots, float z = 0.0f,
                           const std::vector<std::string>& entrances = {},
                           std::vector<SpecialNode> extra = {});

    // A figure whose animation target is a skinning component without an asset, so its
    // animator switches keys without playing anything.
    engine::Transform* Figure(const std::string& name = "Figure");
    NavSplineAgent& Agent(engine::Transform* figure, const std::string& map = "town");
    NavSplineAgent& Agent() { return Agent(Figure()); }

    static NavSplineManager& Manager() { return *NavSplineManager::Instance(); }
    static glm::vec3 At(const NavSplineAgent& agent) { return agent.GetTransform()->GetPosition(); }
    static void Frame(float dt) { engine::World::RunFrame(dt); }
};
