#pragma once

#include <cstdint>
#include <functional>

namespace spline {

// A knot of a container: the spline's index in the container and the knot's index in that
// spline. (-1, -1) is the invalid reference.
struct SplineKnotIndex {
    std::int32_t Spline = -1;
    std::int32_t Knot = -1;

    constexpr SplineKnotIndex() = default;
    constexpr SplineKnotIndex(std::int32_t spline, std::int32_t knot) : Spline(spline), Knot(knot) {}

    static constexpr SplineKnotIndex Invalid() { return {}; }
    constexpr bool IsValid() const { return Spline >= 0 && Knot >= 0; }
    constexpr bool operator==(const SplineKnotIndex&) const = default;
};

} // namespace spline

template <> struct std::hash<spline::SplineKnotIndex> {
    size_t operator()(const spline::SplineKnotIndex& index) const {
        return std::hash<std::uint64_t>()(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(index.Spline)) << 32) |
            static_cast<std::uint32_t>(index.Knot));
    }
};
