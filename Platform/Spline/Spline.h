#pragma once

#include "Platform/Spline/BezierCurve.h"
#include "Platform/Spline/BezierKnot.h"
#include "Platform/Spline/CurveUtility.h"

#include <cstddef>
#include <vector>

namespace spline {

// An editable spline: an ordered list of knots; curve i joins knot i to knot i + 1, and on a
// closed spline the last curve joins the last knot back to knot 0.
class Spline {
public:
    Spline() = default;
    Spline(std::vector<BezierKnot> knots, bool closed) : knots(std::move(knots)), closed(closed) {}

    std::size_t Count() const { return knots.size(); }
    bool Closed() const { return closed; }
    void SetClosed(bool value) { closed = value; }

    const BezierKnot& operator[](std::size_t index) const { return knots[index]; }
    const std::vector<BezierKnot>& Knots() const { return knots; }
    void SetKnot(std::size_t index, const BezierKnot& knot) { knots[index] = knot; }
    void Add(const BezierKnot& knot) { knots.push_back(knot); }
    void Clear() { knots.clear(); }

    // The index of the knot after index: the next one, or 0 after the last on a closed spline;
    // -1 after the last knot of an open spline.
    int NextIndex(std::size_t index) const;
    // Curve index (the knot to its next); index must be below Count().
    BezierCurve GetCurve(std::size_t index) const;
    // The curve's length measured over an N-entry table.
    float GetCurveLength(std::size_t index, std::size_t entries = CurveUtility::kDefaultTableEntries) const;

private:
    std::vector<BezierKnot> knots;
    bool closed = false;
};

} // namespace spline
