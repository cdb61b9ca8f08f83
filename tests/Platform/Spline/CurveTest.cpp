/*
 * Checks cubic Bezier curves built from knots, the tables that relate distance to t along them,
 * and the splines baked from them. The tests go from control points and transforms of a single
 * curve, through lookups in both directions, to a NativeSpline that strings curves together by
 * length. Simple shapes have expected values worked out by hand; the transform test instead
 * compares two routes to the same control points.
 */
#include "Platform/Spline/BezierCurve.h"
#include "Platform/Spline/BezierKnot.h"
#include "Platform/Spline/CurveUtility.h"
#include "Platform/Spline/NativeSpline.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

using spline::BezierCurve;
using spline::BezierKnot;

// The tolerance is absolute and applies to each axis on its own, so the points may lie slightly
// further apart than it says.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// glm::quat takes w first, so the default rotation is the identity.
BezierKnot Knot(glm::vec3 position, glm::vec3 in, glm::vec3 out, glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    return {position, in, out, rotation};
}

TEST(CurveTest, ControlPointsComeFromTheKnotsTangentsInTheirOwnFrames) {
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const BezierKnot a = Knot({0, 0, 0}, {0, 0, -1}, {0, 0, 1}, quarter);
    const BezierKnot b = Knot({4, 0, 0}, {-1, 0, 0}, {1, 0, 0});
    const BezierCurve curve = BezierCurve::FromKnots(a, b);
    // A quarter turn about y takes z to x, so the tangent (0, 0, 1) puts P1 at (1, 0, 0). The
    // second knot is not rotated, which leaves P2 at 4 - 1 = 3.
    ExpectNear(curve.P1, a.Position + quarter * glm::vec3(0, 0, 1));
    ExpectNear(curve.P1, {1, 0, 0});
    ExpectNear(curve.P2, {3, 0, 0});
    ExpectNear(curve.EvaluatePosition(0.0f), a.Position);
    ExpectNear(curve.EvaluatePosition(1.0f), b.Position);
    // Along x this is (0 + 3 * 1 + 3 * 3 + 4) / 8 = 2.
    ExpectNear(curve.EvaluatePosition(0.5f), {2, 0, 0});
    // The derivative of a cubic at its start is three times the first control leg, here (3, 0, 0).
    ExpectNear(curve.EvaluateTangent(0.0f), 3.0f * (curve.P1 - curve.P0));
}

TEST(CurveTest, KnotTransformMapsEveryControlPointExactlyForAnyAffineMatrix) {
    const BezierKnot a = Knot({1, 2, 3}, {0.5f, 0, -1}, {-0.2f, 1, 2},
                              glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3))));
    const BezierKnot b = Knot({-3, 1, 4}, {1, 1, 0}, {0, -2, 1}, glm::angleAxis(-1.1f, glm::vec3(0, 0, 1)));
    glm::mat4 shear(1.0f);
    // glm indexes the column first, so this adds 0.8 y to x, and the next line takes 0.3 z from y.
    shear[1][0] = 0.8f;
    shear[2][1] = -0.3f;
    // A rigid move, an uneven scale, a shear and a mirror. The last three cannot be held by a
    // knot's rotation alone, so its tangents have to take up the difference.
    const std::array<glm::mat4, 4> matrices = {
        glm::translate(glm::mat4(1), {5, -1, 2}) * glm::rotate(glm::mat4(1), 0.9f, glm::vec3(0, 1, 0)),
        glm::scale(glm::mat4(1), {2, 0.5f, 3}),
        glm::translate(glm::mat4(1), {1, 1, 1}) * shear * glm::scale(glm::mat4(1), {1, 2, 1}),
        glm::scale(glm::mat4(1), {-1, 1, 1}),
    };
    const BezierCurve original = BezierCurve::FromKnots(a, b);
    for (const glm::mat4& m : matrices) {
        // Moving the knots and then building the curve must give the same control points as
        // building it first and mapping them.
        const BezierCurve moved = BezierCurve::FromKnots(a.Transform(m), b.Transform(m));
        const auto map = [&](const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1)); };
        ExpectNear(moved.P0, map(original.P0));
        ExpectNear(moved.P1, map(original.P1));
        ExpectNear(moved.P2, map(original.P2));
        ExpectNear(moved.P3, map(original.P3));
    }
}

TEST(CurveTest, LengthTablesMeasureOverTheirEntriesAndMapDistanceBothWays) {
    // A bent curve: the chord is shorter than the arc.
    const BezierCurve curve{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    EXPECT_FLOAT_EQ(spline::CurveUtility::CalculateLength(curve, 2), 4.0f) << "two entries give the chord";
    const float fine = spline::CurveUtility::CalculateLength(curve, 200);
    // The exact arc is 8 long. Sums of chords approach it from below, so more entries give a
    // larger length and the checks are one-sided.
    EXPECT_GT(fine, 7.0f);
    EXPECT_GT(fine, spline::CurveUtility::CalculateLength(curve, 5));

    std::vector<spline::DistanceToInterpolation> table(30);
    const float length = spline::CurveUtility::CalculateCurveLengths(curve, table);
    EXPECT_FLOAT_EQ(table.back().Distance, length);
    EXPECT_EQ(spline::CurveUtility::GetDistanceToInterpolation(table, 0.0f), 0.0f);
    // Distances before the start or past the end are held to t = 0 and t = 1.
    EXPECT_EQ(spline::CurveUtility::GetDistanceToInterpolation(table, -1.0f), 0.0f);
    EXPECT_EQ(spline::CurveUtility::GetDistanceToInterpolation(table, length + 1.0f), 1.0f);
    // Thirty entries are 1/29 apart, so none of these values falls on an entry and the round trip
    // depends on interpolating between neighbours both ways.
    for (float t : {0.1f, 0.37f, 0.5f, 0.93f}) {
        const float distance = spline::CurveUtility::GetInterpolationToDistance(table, t);
        EXPECT_NEAR(spline::CurveUtility::GetDistanceToInterpolation(table, distance), t, 1e-5f);
    }
    // Symmetric curve: half the length is reached at t = 0.5.
    EXPECT_NEAR(spline::CurveUtility::GetDistanceToInterpolation(table, length / 2), 0.5f, 1e-4f);
}

TEST(CurveTest, LookupsStayInsideTheTableForNaNInputsAndBrokenCurves) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const BezierCurve bent{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    // Infinities that are subtracted or multiplied by zero give NaN, so the distances measured on
    // this curve can be values that no comparison puts in order.
    const BezierCurve broken{{0, 0, 0}, {inf, 0, 0}, {inf, 0, 0}, {4, 0, 0}};
    for (const BezierCurve& curve : {bent, broken}) {
        std::vector<spline::DistanceToInterpolation> table(30);
        spline::CurveUtility::CalculateCurveLengths(curve, table);
        for (const float input : {nan, 1.0f, inf}) {
            const float t = spline::CurveUtility::GetDistanceToInterpolation(table, input);
            // Comparisons with NaN are false, so this form also fails if t itself is NaN.
            EXPECT_TRUE(t >= 0.0f && t <= 1.0f) << input << " gives " << t;
        }
        EXPECT_EQ(spline::CurveUtility::GetDistanceToInterpolation(table, nan), 0.0f);
        EXPECT_EQ(spline::CurveUtility::GetInterpolationToDistance(table, nan), 0.0f);
    }
    // A table never filled in: every key is 0, so the search for t = 0.5 finds no entry above it.
    const std::vector<spline::DistanceToInterpolation> unmeasured(4);
    EXPECT_EQ(spline::CurveUtility::GetInterpolationToDistance(unmeasured, 0.5f), 0.0f);
}

TEST(CurveTest, BakedSplineMeasuresOpenAndClosedAndMovesByDistance) {
    const spline::Spline square(
        {Knot({0, 0, 0}, {}, {}), Knot({2, 0, 0}, {}, {}), Knot({2, 0, 2}, {}, {}), Knot({0, 0, 2}, {}, {})},
        false);
    spline::NativeSpline open(square, glm::mat4(1), spline::Allocator::Persistent);
    // Without tangents the sides are straight: three sides of 2 when open, and a fourth back to
    // the first knot when closed.
    EXPECT_FLOAT_EQ(open.GetLength(), 6.0f);
    spline::Spline loop = square;
    loop.SetClosed(true);
    spline::NativeSpline closed(loop, glm::translate(glm::mat4(1), {0, 5, 0}), spline::Allocator::Persistent);
    EXPECT_FLOAT_EQ(closed.GetLength(), 8.0f);
    // Spline t is a share of the length. Half of 8 is two sides, the third corner; 0.625 of 8 is
    // 5, one unit along the third side.
    ExpectNear(closed.EvaluatePosition(0.5f), {2, 5, 2});
    ExpectNear(closed.EvaluatePosition(0.625f), {1, 5, 2});
    // Zero tangents: mid-curve the derivative is 1.5 x the chord.
    ExpectNear(closed.EvaluateTangent(0.625f), {-3, 0, 0});
    float curveT = 0.0f;
    EXPECT_EQ(closed.SplineToCurveT(0.625f, curveT), 2u);
    EXPECT_NEAR(curveT, 0.5f, 1e-5f);
    EXPECT_NEAR(closed.CurveToSplineT(2, 0.5f), 0.625f, 1e-5f);
    // The end belongs to the last curve at t = 1 instead of opening a curve with index 4.
    EXPECT_EQ(closed.SplineToCurveT(1.0f, curveT), 3u);
    EXPECT_EQ(curveT, 1.0f);
    EXPECT_FLOAT_EQ(closed.DistanceToSplineT(2.0f), 0.25f);
    closed.Dispose();
    EXPECT_FALSE(closed.IsCreated());
    // A disposed spline answers like an empty one: no knots, and the origin for any position asked
    // here.
    EXPECT_EQ(closed.Count(), 0u);
    ExpectNear(closed.EvaluatePosition(0.5f), {0, 0, 0});
}

} // namespace
