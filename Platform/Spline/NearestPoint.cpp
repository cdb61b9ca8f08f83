#include "Platform/Spline/NearestPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace spline {

namespace {

struct Candidate {
    float t = 0.0f;
    float squared = std::numeric_limits<float>::max();
    glm::vec3 point{0.0f};
};

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 delta = a - b;
    return glm::dot(delta, delta);
}

Candidate At(const NativeSpline& spline, const glm::vec3& point, float t) {
    const glm::vec3 position = spline.EvaluatePosition(t);
    return {t, SquaredDistance(position, point), position};
}

// The point of the chord from a to b nearest to point, as a fraction of the chord.
float ProjectOnChord(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point) {
    const glm::vec3 chord = b - a;
    const float squared = glm::dot(chord, chord);
    return squared > 0.0f ? std::clamp(glm::dot(point - a, chord) / squared, 0.0f, 1.0f) : 0.0f;
}

// Narrows the window around best, then tries the chords beside the last best sample.
Candidate Refine(const NativeSpline& spline, const glm::vec3& point, Candidate best, float step, int segments,
                 int iterations) {
    for (int pass = 0; pass < iterations; ++pass) {
        const float low = std::max(best.t - step, 0.0f);
        const float high = std::min(best.t + step, 1.0f);
        step = (high - low) / static_cast<float>(segments);
        for (int k = 0; k <= segments; ++k) {
            const Candidate sample = At(spline, point, low + step * static_cast<float>(k));
            if (sample.squared < best.squared)
                best = sample;
        }
    }
    const Candidate centre = best;
    for (const float side : {-step, step}) {
        const float other = std::clamp(centre.t + side, 0.0f, 1.0f);
        if (other == centre.t)
            continue;
        const float fraction = ProjectOnChord(centre.point, spline.EvaluatePosition(other), point);
        const Candidate projected = At(spline, point, centre.t + (other - centre.t) * fraction);
        if (projected.squared < best.squared)
            best = projected;
    }
    return best;
}

} // namespace

float GetNearestPoint(const NativeSpline& spline, const glm::vec3& point, glm::vec3& nearest, float& t,
                      int resolution, int iterations) {
    t = 0.0f;
    nearest = glm::vec3(0.0f);
    if (spline.Count() == 0)
        return glm::distance(nearest, point);
    resolution = std::max(resolution, 1);
    iterations = std::max(iterations, 0);
    // A length that is not a number samples as a short spline.
    const float wanted = std::ceil(spline.GetLength() * static_cast<float>(resolution));
    const int segments = wanted > 4.0f ? static_cast<int>(std::min(wanted, 4096.0f)) : 4;
    const float step = 1.0f / static_cast<float>(segments);

    std::vector<Candidate> samples;
    samples.reserve(static_cast<std::size_t>(segments) + 1);
    for (int k = 0; k <= segments; ++k)
        samples.push_back(At(spline, point, static_cast<float>(k) * step));

    // Every local minimum of the first pass is refined, so a near-tie between two stretches of
    // the spline is settled by the refined distances, not the coarse ones.
    Candidate best;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const bool belowPrevious = k == 0 || samples[k].squared <= samples[k - 1].squared;
        const bool belowNext = k + 1 == samples.size() || samples[k].squared <= samples[k + 1].squared;
        if (!belowPrevious || !belowNext)
            continue;
        const Candidate refined = Refine(spline, point, samples[k], step, 4 * resolution, iterations);
        if (refined.squared < best.squared)
            best = refined;
    }
    t = best.t;
    nearest = best.point;
    return std::sqrt(best.squared);
}

} // namespace spline
