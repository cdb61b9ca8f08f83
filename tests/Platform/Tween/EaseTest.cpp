/*
 * Checks the easing curves at both ends, outside the range and at a few points worked out by hand.
 */
#include "Platform/Tween/Ease.h"

#include <gtest/gtest.h>

using tween::Ease;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : {Ease::Linear, Ease::SineIn, Ease::SineOut, Ease::SineInOut, Ease::QuadIn, Ease::QuadOut,
                      Ease::QuadInOut, Ease::CubicIn, Ease::CubicOut, Ease::CubicInOut, Ease::QuartIn,
                      Ease::QuartOut, Ease::QuartInOut}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_FLOAT_EQ(tween::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(tween::Evaluate(ease, 1.0f), 1.0f);
        // Progress outside 0 to 1 is clamped, so an overshooting step cannot leave the curve.
        EXPECT_FLOAT_EQ(tween::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(tween::Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, CurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    // The InOut curves join two halves: QuadInOut gives 2 * 0.25 * 0.25 = 0.125 at 0.25 and,
    // mirrored, 1 - 0.125 = 0.875 at 0.75. SineOut at 0.5 is the sine of 45 degrees.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::QuadIn, 0.5f, 0.25f},        {Ease::QuadOut, 0.5f, 0.75f},
        {Ease::QuadInOut, 0.25f, 0.125f}, {Ease::QuadInOut, 0.75f, 0.875f},   {Ease::QuartIn, 0.5f, 0.0625f},
        {Ease::QuartOut, 0.5f, 0.9375f},  {Ease::CubicIn, 0.5f, 0.125f},      {Ease::CubicInOut, 0.5f, 0.5f},
        {Ease::SineInOut, 0.5f, 0.5f},    {Ease::SineOut, 0.5f, 0.70710677f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(tween::Evaluate(c.ease, c.progress), c.expected, 1e-6f);
    }
}
