/*
 * Pins down the numeric rules of the math helpers and shapes: tolerances, rounding, and what
 * happens at edges and with degenerate input. Each test builds its values directly and needs no
 * scene or frame. Where a result is exact by rule, such as a zero vector or a distance of 0, the
 * tests compare with EXPECT_EQ; computed coordinates mostly get a small tolerance. Two conventions
 * matter throughout: boxes include their faces, while rectangles leave out their maximum edges.
 */
#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/MathUtil.h"
#include "Platform/Engine/Plane.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Engine/Rect.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using namespace engine;

namespace {
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}
} // namespace

TEST(MathTest, ApproximatelyScalesWithMagnitudeAndHasATinyFloor) {
    struct Case {
        float a, b;
        bool equal;
    };
    // Near 1 the tolerance lies between 5e-7 and 2e-6, near a million between 0.5 and 2, so it
    // grows with the values. Against 0 it shrinks to a few times the smallest positive float,
    // which is why even 1e-30 differs from 0.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0f + 5e-7f, true},
        {1.0f, 1.0f + 2e-6f, false},
        {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},
        {0.0f, 0.0f, true},
        {0.0f, 7.0f * math::kSmallestPositive, true},
        {0.0f, 9.0f * math::kSmallestPositive, false},
        {0.0f, 1e-30f, false},
        {-3.0f, 3.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(math::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // The answer must not depend on the order of the arguments.
        EXPECT_EQ(math::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

TEST(MathTest, RoundingSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        float rounded;
    };
    const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},    {2.5f, 2.0f},    {-0.5f, 0.0f},  {-1.5f, -2.0f},
                          {-2.5f, -2.0f}, {2.4999f, 2.0f}, {2.5001f, 3.0f}, {-7.2f, -7.0f}, {3.0f, 3.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(math::RoundHalfEven(c.value), c.rounded) << c.value;
        EXPECT_EQ(math::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
    // Converting NaN or an out-of-range float to int is undefined in C++, so RoundToInt has to
    // handle them itself: NaN gives 0 and large values stop at the int limits.
    EXPECT_EQ(math::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(math::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(math::RoundToInt(-1e20f), INT_MIN);
}

TEST(MathTest, Clamp01LimitsToTheUnitRange) {
    EXPECT_EQ(math::Clamp01(-0.1f), 0.0f);
    EXPECT_EQ(math::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(math::Clamp01(1.5f), 1.0f);
}

TEST(MathTest, VectorsAreEqualWithinASquaredDistanceOf1e10) {
    // The limit is on the squared distance: 9e-6 squared is 8.1e-11 and passes, 2e-5 squared is
    // 4e-10 and fails. For the vec2 pairs the sums are 5e-11 and 2e-10.
    EXPECT_TRUE(math::Equal(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3 + 9e-6f)));
    EXPECT_FALSE(math::Equal(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3 + 2e-5f)));
    EXPECT_TRUE(math::Equal(glm::vec2(0, 0), glm::vec2(5e-6f, 5e-6f)));
    EXPECT_FALSE(math::Equal(glm::vec2(0, 0), glm::vec2(1e-5f, 1e-5f)));
    EXPECT_TRUE(math::Equal(glm::vec4(1, 0, 0, 1), glm::vec4(1, 0, 0, 1)));
}

TEST(MathTest, QuaternionsAreEqualWhenTheyTurnAlike) {
    const glm::quat q = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    EXPECT_TRUE(math::Equal(q, q));
    // q and -q describe the same rotation, so a comparison by components would be wrong here. The
    // tolerance lies between 0.1 and 1 degree.
    EXPECT_TRUE(math::Equal(q, -q));
    EXPECT_TRUE(math::Equal(q, glm::angleAxis(glm::radians(30.1f), glm::vec3(0, 1, 0))));
    EXPECT_FALSE(math::Equal(q, glm::angleAxis(glm::radians(31.0f), glm::vec3(0, 1, 0))));
}

TEST(MathTest, NormalizeGivesZeroForTinyVectors) {
    ExpectNear(math::Normalize(glm::vec3(0, 3, 4)), {0, 0.6f, 0.8f});
    // Too short to give a reliable direction, so the result is exactly zero rather than a unit
    // vector.
    EXPECT_EQ(math::Normalize(glm::vec3(1e-6f, 0, 0)), glm::vec3(0.0f));
    EXPECT_EQ(math::Normalize(glm::vec2(0.0f)), glm::vec2(0.0f));
}

TEST(MathTest, RayNormalisesItsDirection) {
    Ray ray({1, 2, 3}, {0, 0, 10});
    ExpectNear(ray.GetDirection(), {0, 0, 1});
    // Distances are in world units because the direction has length 1: 3 + 2 = 5, not 3 + 20.
    ExpectNear(ray.GetPoint(2.0f), {1, 2, 5});
    ExpectNear(ray.GetPoint(-1.0f), {1, 2, 2});
    ray.SetDirection({0, 0, 0});
    EXPECT_EQ(ray.GetDirection(), glm::vec3(0.0f));
}

TEST(MathTest, PlaneRaycastGivesTheCrossingAheadOrBehind) {
    const Plane ground(math::kUp, glm::vec3(0.0f));
    float enter = -1.0f;
    // From (0, 10, 0) down at 45 degrees: the crossing is sqrt(200) along.
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {1, -1, 0}), enter));
    EXPECT_NEAR(enter, std::sqrt(200.0f), 1e-4f);
    // Pointing away: the crossing lies behind, with a negative distance.
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    EXPECT_NEAR(enter, -10.0f, 1e-4f);
    ExpectNear(Ray({0, 10, 0}, {0, 1, 0}).GetPoint(enter), {0, 0, 0});
    // Parallel: no crossing, distance 0, so the point is the origin.
    EXPECT_FALSE(ground.Raycast(Ray({3, 10, 4}, {1, 0, 0}), enter));
    // The parallel case must overwrite the -10 left by the previous call.
    EXPECT_EQ(enter, 0.0f);
}

TEST(MathTest, PlaneMeasuresSidesAndClosestPoints) {
    const Plane raised({0, 2, 0}, glm::vec3(0, 5, 0));
    ExpectNear(raised.GetNormal(), {0, 1, 0});
    // The stored distance is minus the dot product of normal and point, hence -5 for a plane at
    // height 5. A point at height 8 then measures 8 - 5 = 3.
    EXPECT_FLOAT_EQ(raised.GetDistance(), -5.0f);
    EXPECT_FLOAT_EQ(raised.GetDistanceToPoint({1, 8, 1}), 3.0f);
    EXPECT_TRUE(raised.GetSide({0, 6, 0}));
    // A point on the plane itself does not count as being on the positive side.
    EXPECT_FALSE(raised.GetSide({0, 5, 0}));
    ExpectNear(raised.ClosestPointOnPlane({4, -1, 2}), {4, 5, 2});
    // The order of the points decides which way the normal faces: (0, 0, 1) cross (1, 0, 0) is (0,
    // 1, 0), and swapping the last two would turn it over.
    const Plane fromPoints(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1), glm::vec3(1, 0, 0));
    ExpectNear(fromPoints.GetNormal(), {0, 1, 0});
    EXPECT_EQ(Plane(glm::vec3(0.0f), 1.0f).GetNormal(), glm::vec3(0.0f));
}

TEST(MathTest, BoundsGrowFromPointsAndOtherBoxes) {
    const std::vector<glm::vec3> points = {{1, 2, 3}, {-1, 0, 5}, {0, 4, 4}};
    Bounds box = Bounds::FromPoints(points);
    ExpectNear(box.GetMin(), {-1, 0, 3});
    ExpectNear(box.GetMax(), {1, 4, 5});
    ExpectNear(box.GetCenter(), {0, 2, 4});
    ExpectNear(box.GetExtents(), {1, 2, 1});
    // No points give the default box.
    EXPECT_EQ(Bounds::FromPoints({}), Bounds());

    box.Encapsulate(glm::vec3(3, 2, 4));
    ExpectNear(box.GetMax(), {3, 4, 5});
    // The constructor takes centre and full size, so this box spans -6 to -4 in y and pulls the
    // minimum down to -6.
    box.Encapsulate(Bounds({0, -5, 4}, {2, 2, 2}));
    ExpectNear(box.GetMin(), {-1, -6, 3});
    // Expand adds to the full size, so each face moves out by half the amount, here 1.
    box.Expand(2.0f);
    ExpectNear(box.GetMin(), {-2, -7, 2});
    ExpectNear(box.GetSize(), {6, 12, 4});
}

TEST(MathTest, BoundsContainAndIntersectInclusively) {
    const Bounds box({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    EXPECT_TRUE(box.Contains({0, 0, 0}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    // This box starts at x = 1, exactly where the other ends; touching counts as intersecting.
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(box.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(box.Intersects(Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f})));
}

TEST(MathTest, BoundsRayEntryDistance) {
    const Bounds box({0, 0, 10}, {2, 2, 2});
    float distance = -1.0f;
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), distance));
    // The box spans 9 to 11 in z, so the ray enters at 9.
    EXPECT_NEAR(distance, 9.0f, 1e-5f);
    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1}), distance));
    EXPECT_FALSE(box.IntersectRay(Ray({0, 2, 0}, {0, 0, 1}), distance));
    // A ray that starts inside hits at once, with distance 0 rather than the distance to the far
    // side.
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 10}, {1, 0, 0}), distance));
    EXPECT_EQ(distance, 0.0f);
}

TEST(MathTest, RectEdgesContainmentAndOverlap) {
    const Rect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.GetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rect.GetMax(), glm::vec2(40, 60));
    EXPECT_EQ(rect.GetCenter(), glm::vec2(25, 40));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), rect);

    EXPECT_TRUE(rect.Contains({10, 20}));
    // The maximum edges are left out, so rectangles set side by side never both contain a point on
    // their shared edge.
    EXPECT_FALSE(rect.Contains({40, 30}));
    EXPECT_FALSE(rect.Contains({20, 60}));
    EXPECT_TRUE(rect.Contains({39.9f, 59.9f}));

    EXPECT_TRUE(rect.Overlaps(Rect(39, 59, 5, 5)));
    // Shares only the edge x = 40, which is no overlap, unlike touching boxes in Bounds.
    EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 5, 5)));
    EXPECT_TRUE(rect.Overlaps(Rect(0, 0, 100, 100)));

    // Negative sizes reach back from the corner: 40 - 30 = 10 and 60 - 40 = 20, the same area as
    // rect.
    const Rect flipped(40, 60, -30, -40);
    EXPECT_EQ(flipped.GetMin(), rect.GetMin());
    EXPECT_TRUE(flipped.Contains({20, 30}));
    EXPECT_TRUE(flipped.Overlaps(rect));
}
