#pragma once

#include "Platform/Spline/BezierKnot.h"
#include "Platform/Spline/Spline.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace spline {

// A run of knots: Count knots from Start; a negative Count runs backward.
struct SplineRange {
    std::int32_t Start = 0;
    std::int32_t Count = 0;

    bool operator==(const SplineRange&) const = default;
};

// A piece of a spline walked over a range, placed by a matrix. The range wraps around a closed
// spline, for one full loop at most (back to its start knot); on an open one it stops at either
// end. A backward slice is the same geometry walked
// the other way (each knot's tangents swap). A slice is always open.
class SplineSlice {
public:
    SplineSlice() = default;
    SplineSlice(std::shared_ptr<const Spline> spline, SplineRange range, const glm::mat4& transform);

    const std::shared_ptr<const Spline>& GetSpline() const { return spline; }
    SplineRange Range() const { return range; }
    const glm::mat4& Transform() const { return transform; }

    std::size_t Count() const { return count; }
    bool Closed() const { return false; }
    // Knot index of the source spline that slice knot i stands for.
    std::size_t SourceIndex(std::size_t i) const;
    // Slice knot i, in the space the matrix places it.
    BezierKnot GetKnot(std::size_t i) const;

private:
    std::shared_ptr<const Spline> spline;
    SplineRange range;
    glm::mat4 transform{1.0f};
    std::size_t count = 0;
};

} // namespace spline
