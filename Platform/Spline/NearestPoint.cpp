#include "Platform/Spline/NearestPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spline {

namespace {

struct Best {
    float t = 0.0f;
    float squared = std::numeric_limits<float>::max();
};

Best Sample(const NativeSpline& spline, const glm::vec3& point, float low, float high, int segments) {
    Best best;
    for (int k = 0; k <= segments; ++k) {
        const float t = low + (high - low) * static_cast<float>(k) / static_cast<float>(segments);
        const glm::vec3 delta = spline.EvaluatePosition(t) - point;
        const float squared = glm::dot(delta, delta);
        if (squared < best.squared)
            best = {t, squared};
    }
    return best;
}

// The point of the chord from a to b nearest to point, as a fraction of the chord.
float ProjectOnChord(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point) {
    const glm::vec3 chord = b - a;
    const float squared = glm::dot(chord, chord);
    return squared > 0.0f ? std::clamp(glm::dot(point - a, chord) / squared, 0.0f, 1.0f) : 0.0f;
}

} // namespace

float GetNearestPoint(const NativeSpline& spline, const glm::vec3& point, glm::vec3& nearest, float& t,
                      int resolution, int iterations) {
    t = 0.0f;
    if (spline.Count() == 0) {
        nearest = glm::vec3(0.0f);
        return glm::distance(nearest, point);
    }
    resolution = std::max(resolution, 1);
    const float wanted = std::ceil(spline.GetLength() * static_cast<float>(resolution));
    const int first = static_cast<int>(std::clamp(wanted, 4.0f, 4096.0f));
    const int refined = 4 * resolution;

    float low = 0.0f;
    float high = 1.0f;
    int segments = first;
    Best best = Sample(spline, point, low, high, segments);
    for (int pass = 0; pass < std::max(iterations, 0); ++pass) {
        const float step = (high - low) / static_cast<float>(segments);
        low = std::max(best.t - step, 0.0f);
        high = std::min(best.t + step, 1.0f);
        segments = refined;
        best = Sample(spline, point, low, high, segments);
    }

    // The nearest point may lie between the best sample and a neighbour.
    const float step = (high - low) / static_cast<float>(segments);
    t = best.t;
    nearest = spline.EvaluatePosition(t);
    float bestSquared = best.squared;
    for (const float side : {-step, step}) {
        const float other = std::clamp(best.t + side, 0.0f, 1.0f);
        if (other == best.t)
            continue;
        const glm::vec3 a = spline.EvaluatePosition(best.t);
        const glm::vec3 b = spline.EvaluatePosition(other);
        const float fraction = ProjectOnChord(a, b, point);
        const float candidateT = best.t + (other - best.t) * fraction;
        const glm::vec3 candidate = spline.EvaluatePosition(candidateT);
        const glm::vec3 delta = candidate - point;
        if (glm::dot(delta, delta) < bestSquared) {
            bestSquared = glm::dot(delta, delta);
            t = candidateT;
            nearest = candidate;
        }
    }
    return std::sqrt(bestSquared);
}

} // namespace spline
