#pragma once

#include "Platform/Engine/SceneObject.h"
#include "Platform/Spline/SplineKnotIndex.h"
#include "Scripts/NavSpline/NavSplineStation.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Station documents for tests: splines of straight knots (no tangents), so every curve's
// length is its chord.
struct StationDoc {
    nlohmann::json splines = nlohmann::json::array();
    nlohmann::json links = nlohmann::json::array();
    nlohmann::json specialNodes = nlohmann::json::array();
    nlohmann::json idleKnots;

    StationDoc& Spline(const std::vector<glm::vec3>& points, bool closed = false);
    StationDoc& Link(spline::SplineKnotIndex a, spline::SplineKnotIndex b);
    StationDoc& Special(const std::string& name, spline::SplineKnotIndex knot);
    StationDoc& Idle(const std::vector<spline::SplineKnotIndex>& knots);
    nlohmann::json Template(const std::string& name) const;
};

class StationTest : public EngineTest {
protected:
    void SetUp() override;

    // A station object built from doc, under a parent object named parentName (none when empty).
    NavSplineStation* MakeStation(const StationDoc& doc, const std::string& name = "Station",
                                  const std::string& parentName = "Town");
};

// The world position where a walker at t along the route stands (the chord between knots).
glm::vec3 PoseOf(const NavSplinePathInfo& info);
