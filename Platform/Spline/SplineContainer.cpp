/*
 * Adds splines to the container, resolves knot references and passes on the object's world matrix.
 */
#include "Platform/Spline/SplineContainer.h"

#include "Platform/Engine/Transform.h"

namespace spline {

std::shared_ptr<Spline> SplineContainer::AddSpline() {
    splines.push_back(std::make_shared<Spline>());
    return splines.back();
}

// The pointer leads into the spline's own knot vector, so adding knots or replacing the splines
// can leave it dangling.
const BezierKnot* SplineContainer::FindKnot(SplineKnotIndex index) const {
    if (!index.IsValid() || static_cast<std::size_t>(index.Spline) >= splines.size())
        return nullptr;
    const Spline& owner = *splines[static_cast<std::size_t>(index.Spline)];
    if (static_cast<std::size_t>(index.Knot) >= owner.Count())
        return nullptr;
    return &owner[static_cast<std::size_t>(index.Knot)];
}

glm::mat4 SplineContainer::GetLocalToWorldMatrix() const {
    return GetTransform().GetLocalToWorldMatrix();
}

} // namespace spline
