/*
 * Checks GetNearestPoint, which returns a distance and hands back the nearest position with its
 * spline t. Winding makes splines from a seeded generator and BruteForce gives the distance to
 * compare with; t is not compared, since two distant stretches of a winding spline can be almost
 * equally near. The other tests cover points beyond the ends, a spline without knots and a length
 * that is not a number.
 */
#include "Platform/Spline/NearestPoint.h"
#include "Platform/Spline/NativeSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// The nearest point by evaluating the spline at a very fine even step.
float BruteForce(const spline::NativeSpline& baked, const glm::vec3& point, float& bestT) {
    constexpr int kSteps = 200000;
    float best = std::numeric_limits<float>::max();
    // Runs up to and including kSteps so that t = 1, the very end, is sampled too.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float d = glm::distance(baked.EvaluatePosition(t), point);
        // Strict, so the earlier of two equally near samples is kept. A NaN distance compares
        // false and is passed over, and bestT stays as the caller left it if nothing is ever
        // nearer.
        if (d < best) {
            best = d;
            bestT = t;
        }
    }
    return best;
}

spline::Spline Winding(std::mt19937& random, int knots, bool closed) {
    std::uniform_real_distribution<float> coordinate(-10.0f, 10.0f);
    std::uniform_real_distribution<float> tangent(-3.0f, 3.0f);
    spline::Spline result;
    for (int i = 0; i < knots; ++i) {
        // The incoming tangent is the negated outgoing one, so the curves run smoothly through the
        // knots. The knots lie at y = 0, and the smaller y part bends the curves a little out of
        // that plane.
        const glm::vec3 out(tangent(random), tangent(random) * 0.2f, tangent(random));
        result.Add({glm::vec3(coordinate(random), 0, coordinate(random)), -out, out, glm::quat(1, 0, 0, 0)});
    }
    result.SetClosed(closed);
    return result;
}

TEST(NearestPointTest, MatchesADenseBruteForceSearch) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-14.0f, 14.0f);
    int tried = 0;
    for (int s = 0; s < 6; ++s) {
        // Gives 4 to 9 knots, open for even s and closed for odd s.
        const spline::NativeSpline baked(Winding(random, 4 + s, s % 2 == 1), glm::mat4(1),
                                         spline::Allocator::Temp);
        for (int p = 0; p < 20; ++p, ++tried) {
            const glm::vec3 point(coordinate(random), coordinate(random) * 0.3f, coordinate(random));
            glm::vec3 nearest;
            float t = -1;
            const float found = spline::GetNearestPoint(baked, point, nearest, t);
            float bruteT = 0;
            const float brute = BruteForce(baked, point, bruteT);
            // The allowance grows with the distance, as float error does: at a distance of 10 it
            // is 0.002.
            EXPECT_NEAR(found, brute, 1e-3f + brute * 1e-4f) << "spline " << s << " point " << p;
            EXPECT_GE(t, 0.0f);
            EXPECT_LE(t, 1.0f);
            // The position and the t handed back must describe the same place on the spline.
            EXPECT_NEAR(glm::distance(baked.EvaluatePosition(t), nearest), 0.0f, 1e-4f);
        }
    }
    EXPECT_EQ(tried, 120);
}

TEST(NearestPointTest, EndsAndEmptySplinesAnswerPlainly) {
    spline::Spline line;
    line.Add({glm::vec3(0, 0, 0), {}, {}, glm::quat(1, 0, 0, 0)});
    line.Add({glm::vec3(10, 0, 0), {}, {}, glm::quat(1, 0, 0, 0)});
    const spline::NativeSpline baked(line, glm::mat4(1), spline::Allocator::Temp);
    glm::vec3 nearest;
    float t = 0;
    EXPECT_FLOAT_EQ(spline::GetNearestPoint(baked, {-5, 0, 0}, nearest, t), 5.0f);
    EXPECT_EQ(t, 0.0f);
    // The nearest place is the end at (10, 0, 0), which is 2 and 3 away along x and y, so the
    // distance is the root of 4 + 9.
    EXPECT_NEAR(spline::GetNearestPoint(baked, {12, 3, 0}, nearest, t), std::sqrt(13.0f), 1e-5f);
    EXPECT_EQ(t, 1.0f);
    EXPECT_NEAR(spline::GetNearestPoint(baked, {3.3f, 0, 2}, nearest, t), 2.0f, 1e-4f);
    EXPECT_NEAR(t, 0.33f, 1e-4f);

    const spline::NativeSpline empty;
    // An empty spline is measured from the origin, hence 5 for (3, 4, 0), and t is set back to 0
    // from the 0.33 of the call before.
    EXPECT_FLOAT_EQ(spline::GetNearestPoint(empty, {3, 4, 0}, nearest, t), 5.0f);
    EXPECT_EQ(t, 0.0f);
}

TEST(NearestPointTest, ASplineOfUnmeasurableLengthIsStillSampled) {
    // Two knots far beyond float range: their chord, and so the length, is not a number.
    const float inf = std::numeric_limits<float>::infinity();
    spline::Spline line;
    line.Add({glm::vec3(0, 0, 0), {}, {}, glm::quat(1, 0, 0, 0)});
    line.Add({glm::vec3(inf, 0, 0), {}, {}, glm::quat(1, 0, 0, 0)});
    line.Add({glm::vec3(inf, 0, 0), {}, {}, glm::quat(1, 0, 0, 0)});
    const spline::NativeSpline baked(line, glm::mat4(1), spline::Allocator::Temp);
    ASSERT_TRUE(std::isnan(baked.GetLength()));
    glm::vec3 nearest;
    // Starts outside the valid range, so the check below fails unless the search writes a t.
    float t = -1;
    spline::GetNearestPoint(baked, {0, 0, 0}, nearest, t);
    EXPECT_TRUE(t >= 0.0f && t <= 1.0f);
}

} // namespace
