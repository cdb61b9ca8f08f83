/*
 * Resolves a range against its source spline once, at construction, then maps slice knots to
 * source knots on demand.
 */
#include "Platform/Spline/SplineSlice.h"

#include <algorithm>
#include <cstdlib>

namespace spline {

SplineSlice::SplineSlice(std::shared_ptr<const Spline> source, SplineRange range, const glm::mat4& transform)
    : spline(std::move(source)), range(range), transform(transform) {
    const std::int64_t n = spline ? static_cast<std::int64_t>(spline->Count()) : 0;
    // Widened to 64 bits first, since the lowest 32-bit value has no positive counterpart.
    const std::int64_t wanted = std::llabs(static_cast<std::int64_t>(range.Count));
    if (n == 0 || range.Start < 0 || range.Start >= n) {
        count = 0;
    } else if (spline->Closed()) {
        // At most one full loop, back to the start knot: a range from a script cannot ask for more.
        count = static_cast<std::size_t>(std::min(wanted, n + 1));
    } else {
        // With 5 knots and Start 3, forward has room for 2 and backward for 4.
        const std::int64_t room = range.Count >= 0 ? n - range.Start : range.Start + 1;
        count = static_cast<std::size_t>(std::min(wanted, room));
    }
}

std::size_t SplineSlice::SourceIndex(std::size_t i) const {
    const std::int64_t n = static_cast<std::int64_t>(spline->Count());
    const std::int64_t step = range.Count >= 0 ? 1 : -1;
    const std::int64_t raw = range.Start + step * static_cast<std::int64_t>(i);
    // C++ remainders keep the sign, so n is added: for 4 knots, raw -1 becomes 3.
    return static_cast<std::size_t>(((raw % n) + n) % n);
}

BezierKnot SplineSlice::GetKnot(std::size_t i) const {
    const BezierKnot& source = (*spline)[SourceIndex(i)];
    return (range.Count >= 0 ? source : source.Reversed()).Transform(transform);
}

} // namespace spline
