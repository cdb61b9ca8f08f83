/*
 * Turns chained builder calls into a JSON station document and lets the engine create a live
 * station from it. StationDoc gathers splines, links and named knots, Template wraps them into an
 * object with a container and a station component, and MakeStation instantiates that object.
 * PoseOf goes the other way and turns a baked route back into a world position.
 */
#include "tests/Scripts/NavSpline/StationFixture.h"

#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Spline/SplineComponents.h"
#include "Scripts/NavSpline/NavSplineComponents.h"

using nlohmann::json;

namespace {
json KnotRef(spline::SplineKnotIndex knot) {
    return json::array({knot.Spline, knot.Knot});
}
} // namespace

StationDoc& StationDoc::Spline(const std::vector<glm::vec3>& points, bool closed) {
    json knots = json::array();
    for (const glm::vec3& p : points)
        knots.push_back({{"position", {p.x, p.y, p.z}}});
    // A spline's index is its place in the order of these calls, and the knot references in Link,
    // Special and Idle rely on that order.
    splines.push_back({{"knots", knots}, {"closed", closed}});
    return *this;
}

StationDoc& StationDoc::Link(spline::SplineKnotIndex a, spline::SplineKnotIndex b) {
    links.push_back(json::array({KnotRef(a), KnotRef(b)}));
    return *this;
}

StationDoc& StationDoc::Special(const std::string& name, spline::SplineKnotIndex knot) {
    specialNodes.push_back({{"Name", name}, {"KnotIndex", KnotRef(knot)}});
    return *this;
}

StationDoc& StationDoc::Idle(const std::vector<spline::SplineKnotIndex>& knots) {
    // Each call replaces the earlier list, whereas the other builders append. An empty argument
    // still writes an empty IdleKnots field, while never calling Idle leaves the field out.
    idleKnots = json::array();
    for (const auto& knot : knots)
        idleKnots.push_back(KnotRef(knot));
    return *this;
}

json StationDoc::Template(const std::string& name) const {
    json station = {{"SpecialNodes", specialNodes}};
    if (!idleKnots.is_null())
        station["IdleKnots"] = idleKnots;
    return {{"name", name},
            {"components",
             {{{"type", "SplineContainer"}, {"fields", {{"splines", splines}, {"knotLinks", links}}}},
              {{"type", "NavSplineStation"}, {"fields", station}}}}};
}

void StationTest::SetUp() {
    EngineTest::SetUp();
    // The component types are registered before a test builds a station, because the template
    // refers to them by type name.
    spline::RegisterSplineComponents();
    RegisterNavSplineComponents();
}

NavSplineStation* StationTest::MakeStation(const StationDoc& doc, const std::string& name,
                                           const std::string& parentName) {
    engine::SceneObject* parent = parentName.empty() ? nullptr : engine::SceneObject::Create(parentName);
    engine::SceneObject* object = engine::Instantiate(doc.Template(name), parent);
    // The result is null when no object was created or it carries no station component.
    return object ? object->GetComponent<NavSplineStation>() : nullptr;
}

glm::vec3 PoseOf(const NavSplinePathInfo& info) {
    float u = 0.0f;
    // The route has to be non-empty, since its baked spline is read here. With t = 0.375 on four
    // curves of 1 unit, c is 1 and u is 0.5, which gives x = 1.5.
    const std::size_t c = info.LinearSpline->SplineToCurveT(info.t, u);
    const spline::BezierCurve& curve = info.LinearSpline->GetCurve(c);
    return curve.P0 + (curve.P3 - curve.P0) * u;
}
