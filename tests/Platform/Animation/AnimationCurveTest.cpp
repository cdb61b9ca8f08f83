/*
 * Checks curve evaluation between, at and beyond the keys, and the key order after insertion.
 */
#include "Platform/Animation/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using animation::AnimationCurve;
using animation::Keyframe;

TEST(AnimationCurve, HermiteSegmentsClampedOutsideTheKeys) {
    AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 5.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 5.0f);

    // Flat tangents ease in and out: the middle is the mean, a quarter is below the line.
    AnimationCurve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat tangents the curve is 3t^2 - 2t^3, so 0.1875 - 0.03125 at a quarter.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);

    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

TEST(AnimationCurve, KeysStaySortedWhenAdded) {
    AnimationCurve curve;
    curve.AddKey({2.0f, 20.0f});
    // AddKey returns the index after sorting: time 1 goes in front of the existing time 2.
    EXPECT_EQ(curve.AddKey({1.0f, 10.0f}), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 20.0f);
}

} // namespace
