/*
 * Builds what the agent tests walk on and with: stations of straight roads, and figures carrying a
 * skinning component. Line lays out one road and passes it to Station, which creates the object
 * and registers it with the manager; Agent then asks the manager for an agent on that map, so the
 * station has to come first.
 */
#include "tests/Scripts/NavSpline/AgentFixture.h"

#include "Platform/Spline/BezierKnot.h"

#include <memory>

NavSplineStation* AgentTest::Station(const std::string& name, const std::vector<Road>& roads,
                                     const std::vector<SpecialNode>& nodes,
                                     const std::vector<std::string>& entrances) {
    auto* object = engine::SceneObject::Create(name);
    // Kept inactive until the roads and special nodes are filled in, so that activation finds
    // complete data.
    object->SetActive(false);
    auto* container = object->AddComponent<spline::SplineContainer>();
    for (const Road& road : roads) {
        std::vector<spline::BezierKnot> knots;
        for (const glm::vec3& position : road.knots)
            knots.push_back(spline::BezierKnot{position});
        auto added = container->AddSpline();
        *added = spline::Spline(std::move(knots), road.closed);
    }
    auto* station = object->AddComponent<NavSplineStation>();
    station->SpecialNodes = nodes;
    object->SetActive(true);
    if (entrances.empty())
        Manager().AddStation(name, station);
    else
        Manager().AddStation(name, station, entrances);
    return station;
}

NavSplineStation* AgentTest::Line(const std::string& name, int knots, float z,
                                  const std::vector<std::string>& entrances, std::vector<SpecialNode> extra) {
    Road road;
    // With knots = 3 this gives x = 0, 10, 20 and the names P0, P1, P2, placed after the caller's
    // extra nodes. The spline index is 0 because the station has a single road.
    for (int i = 0; i < knots; ++i) {
        road.knots.emplace_back(10.0f * static_cast<float>(i), 0.0f, z);
        extra.push_back(SpecialNode{"P" + std::to_string(i), spline::SplineKnotIndex(0, i)});
    }
    return Station(name, {road}, extra, entrances);
}

engine::Transform* AgentTest::Figure(const std::string& name) {
    auto* object = engine::SceneObject::Create(name);
    object->AddComponent<GPUSkinningPlayerComponent>();
    return &object->GetTransform();
}

NavSplineAgent& AgentTest::Agent(engine::Transform* figure, const std::string& map) {
    return *Manager().CreateAgent(map, figure,
                                  figure->GetSceneObject().GetComponent<GPUSkinningPlayerComponent>());
}
