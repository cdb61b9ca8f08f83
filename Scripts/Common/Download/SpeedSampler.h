#pragma once

#include <cstdint>

// Download speed, sampled at most once a second. Arm starts the clock; until then, and after
// Disarm, samples are ignored and the speed is 0.
class SpeedSampler {
public:
    static constexpr float kSampleInterval = 1.0f;

    void Arm(float now, int64_t bytes);
    void Sample(float now, int64_t bytes);
    void Disarm();

    bool IsArmed() const { return armed; }
    // Bytes per second over the last whole interval; 0 until the first sample.
    float GetSpeed() const { return speed; }

private:
    bool armed = false;
    float lastSampleTime = 0.0f;
    int64_t bytesAtLastSample = 0;
    float speed = 0.0f;
};
