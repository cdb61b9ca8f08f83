/*
 * Checks slices, which present a run of a spline's knots forwards or backwards through a matrix,
 * and paths, which chain slices into one open spline that can be baked. A negative count walks
 * backwards, and a range that asks for too much is cut to what the spline can give. Where two
 * slices meet, the path has an empty curve, so the geometry jumps without adding length.
 */
#include "Platform/Spline/NativeSpline.h"
#include "Platform/Spline/SplinePath.h"
#include "Platform/Spline/SplineSlice.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using spline::BezierKnot;
using spline::SplineRange;
using spline::SplineSlice;

// Knots along x with tangents that bend each curve, so direction shows in the geometry.
std::shared_ptr<spline::Spline> Line(int count, bool closed) {
    auto line = std::make_shared<spline::Spline>();
    for (int i = 0; i < count; ++i)
        line->Add({glm::vec3(static_cast<float>(i), 0, 0),
                   {-0.3f, 0, 0.2f},
                   {0.3f, 0, 0.5f},
                   glm::quat(1, 0, 0, 0)});
    line->SetClosed(closed);
    return line;
}

std::vector<size_t> SourceIndices(const SplineSlice& slice) {
    std::vector<size_t> indices;
    for (size_t i = 0; i < slice.Count(); ++i)
        indices.push_back(slice.SourceIndex(i));
    return indices;
}

TEST(SliceAndPathTest, RangesWrapOnClosedSplinesAndStopAtTheEndsOfOpenOnes) {
    struct Case {
        bool closed;
        SplineRange range;
        std::vector<size_t> expected;
    };
    // The spline has knots 0 to 4. Closed, {4, 3} goes on from 4 to 0 and 1; open, {3, 4} stops
    // after two knots. A start outside 0 to 4 gives nothing, even when closed. Huge counts on a
    // closed spline stop after six knots, once round and back to the start. The last case is the
    // smallest int, written as a subtraction, and negating it would overflow.
    const std::vector<Case> cases = {
        {true, {4, 3}, {4, 0, 1}},
        {true, {1, -3}, {1, 0, 4}},
        {false, {3, 4}, {3, 4}},
        {false, {1, -4}, {1, 0}},
        {false, {0, 5}, {0, 1, 2, 3, 4}},
        {false, {5, 2}, {}},
        {true, {-1, 2}, {}},
        {false, {2, 0}, {}},
        {true, {2, 2147483647}, {2, 3, 4, 0, 1, 2}},
        {true, {2, -2147483647 - 1}, {2, 1, 0, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        const SplineSlice slice(Line(5, c.closed), c.range, glm::mat4(1));
        EXPECT_EQ(SourceIndices(slice), c.expected)
            << "start " << c.range.Start << " count " << c.range.Count;
        // Even a slice that goes right round a closed spline is open; it returns to its start by
        // repeating the first knot.
        EXPECT_FALSE(slice.Closed());
    }
}

TEST(SliceAndPathTest, ABackwardSliceWalksTheSameCurveTheOtherWay) {
    const auto line = Line(3, false);
    const glm::mat4 place = glm::translate(glm::mat4(1), {0, 0, 10});
    const SplineSlice forward(line, {0, 3}, place);
    const SplineSlice backward(line, {2, -3}, place);
    const auto ahead = spline::BezierCurve::FromKnots(forward.GetKnot(0), forward.GetKnot(1));
    // The backward slice holds knots 2, 1, 0, so its second curve runs from source knot 1 to 0,
    // the reverse of the forward slice's first curve. The shapes match only if the incoming and
    // outgoing tangents change places.
    const auto back = spline::BezierCurve::FromKnots(backward.GetKnot(1), backward.GetKnot(2));
    EXPECT_EQ(back.P0, ahead.P3);
    EXPECT_EQ(back.P3, ahead.P0);
    for (float t : {0.2f, 0.5f, 0.8f}) {
        const glm::vec3 a = ahead.EvaluatePosition(t);
        const glm::vec3 b = back.EvaluatePosition(1 - t);
        EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-5f);
    }
    EXPECT_EQ(forward.GetKnot(0).Position, glm::vec3(0, 0, 10)) << "the matrix places the knots";
}

TEST(SliceAndPathTest, APathJoinsItsSlicesWithEmptyCurvesAndStaysOpen) {
    const auto first = Line(3, false);
    const auto second = Line(4, true);
    // The middle slice starts at 9 on a spline of three knots and so is empty. The last one takes
    // knot 3 and wraps to knot 0, which makes 3 + 0 + 2 = 5 knots.
    const spline::SplinePath path({SplineSlice(first, {0, 3}, glm::mat4(1)),
                                   SplineSlice(first, {9, 2}, glm::mat4(1)),
                                   SplineSlice(second, {3, 2}, glm::translate(glm::mat4(1), {0, 1, 0}))});
    EXPECT_EQ(path.Count(), 5u);
    EXPECT_EQ(path.EmptyCurves(), std::vector<int>{2}) << "a slice without knots adds no join";
    EXPECT_EQ(path.GetKnot(3).Position, glm::vec3(3, 1, 0));
    EXPECT_EQ(path.GetKnot(4).Position, glm::vec3(0, 1, 0));

    const spline::NativeSpline baked(path, glm::mat4(1), spline::Allocator::Persistent);
    EXPECT_EQ(baked.GetCurveLength(2), 0.0f);
    // The join collapses to the last knot of the first slice, although the next knot is at (3, 1,
    // 0).
    EXPECT_EQ(baked.GetCurve(2), spline::BezierCurve::Empty({2, 0, 0}));
    EXPECT_FALSE(baked.Closed());
    float sum = 0;
    // An open spline has one curve fewer than it has knots. The join is among them and adds 0 to
    // the sum.
    for (size_t i = 0; i + 1 < baked.Count(); ++i)
        sum += baked.GetCurveLength(i);
    EXPECT_FLOAT_EQ(baked.GetLength(), sum);
}

} // namespace
