#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Spline/KnotLinkCollection.h"
#include "Platform/Spline/Spline.h"
#include "Platform/Spline/SplineKnotIndex.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace spline {

// The scene component that holds splines in its object's local space, and the links between
// their knots. Slices keep the splines they cut alive (shared ownership).
class SplineContainer : public engine::Component {
public:
    const std::vector<std::shared_ptr<Spline>>& Splines() const { return splines; }
    void SetSplines(std::vector<std::shared_ptr<Spline>> value) { splines = std::move(value); }
    std::shared_ptr<Spline> AddSpline();

    KnotLinkCollection& KnotLinks() { return links; }
    const KnotLinkCollection& KnotLinks() const { return links; }
    void LinkKnots(SplineKnotIndex a, SplineKnotIndex b) { links.Link(a, b); }

    // The knot the reference names, or null when it names none.
    const BezierKnot* FindKnot(SplineKnotIndex index) const;

    glm::mat4 GetLocalToWorldMatrix() const;

private:
    std::vector<std::shared_ptr<Spline>> splines;
    KnotLinkCollection links;
};

} // namespace spline
