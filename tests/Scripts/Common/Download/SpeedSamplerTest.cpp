/*
 * Checks the speed sampler with hand-fed times and byte counts: it must be armed first, updates at
 * most once a second and reads 0 when disarmed.
 */
#include "Scripts/Common/Download/SpeedSampler.h"

#include <gtest/gtest.h>

TEST(SpeedSampler, IgnoresSamplesUntilArmed) {
    SpeedSampler sampler;
    sampler.Sample(5.0f, 1000);
    EXPECT_FALSE(sampler.IsArmed());
    EXPECT_EQ(sampler.GetSpeed(), 0.0f);
}

TEST(SpeedSampler, SamplesAtMostOnceASecondFromTheArmingPoint) {
    SpeedSampler sampler;
    // Armed at game time 0: the flag, not the clock, says the sampler runs.
    sampler.Arm(0.0f, 300);
    EXPECT_TRUE(sampler.IsArmed());
    sampler.Sample(0.5f, 800);
    EXPECT_EQ(sampler.GetSpeed(), 0.0f);
    // (1300 - 300) / 1 s = 1000. The sample at 1.5 comes too early and does not move the base, so
    // the one at 3.0 gives (5300 - 1300) / 2 s = 2000.
    sampler.Sample(1.0f, 1300);
    EXPECT_FLOAT_EQ(sampler.GetSpeed(), 1000.0f);
    sampler.Sample(1.5f, 9000);
    EXPECT_FLOAT_EQ(sampler.GetSpeed(), 1000.0f);
    sampler.Sample(3.0f, 5300);
    EXPECT_FLOAT_EQ(sampler.GetSpeed(), 2000.0f);
}

TEST(SpeedSampler, KeepsLargeByteCountsExact) {
    SpeedSampler sampler;
    // 21474836480, too large for 32 bits; the speed is 4096 / 2 s = 2048.
    const int64_t base = int64_t{5} << 32;
    sampler.Arm(10.0f, base);
    sampler.Sample(12.0f, base + 4096);
    EXPECT_FLOAT_EQ(sampler.GetSpeed(), 2048.0f);
}

TEST(SpeedSampler, DisarmStopsAndClearsTheSpeed) {
    SpeedSampler sampler;
    sampler.Arm(0.0f, 0);
    sampler.Sample(1.0f, 500);
    sampler.Disarm();
    EXPECT_FALSE(sampler.IsArmed());
    EXPECT_EQ(sampler.GetSpeed(), 0.0f);
    sampler.Sample(3.0f, 5000);
    EXPECT_EQ(sampler.GetSpeed(), 0.0f);
    sampler.Disarm();
    EXPECT_FALSE(sampler.IsArmed());
}
