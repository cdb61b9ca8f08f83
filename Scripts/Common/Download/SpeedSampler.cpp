/*
 * Derives a transfer speed from the bytes gained between two samples.
 */
#include "Scripts/Common/Download/SpeedSampler.h"

void SpeedSampler::Arm(float now, int64_t bytes) {
    armed = true;
    lastSampleTime = now;
    bytesAtLastSample = bytes;
}

void SpeedSampler::Sample(float now, int64_t bytes) {
    if (!armed) {
        return;
    }
    const float elapsed = now - lastSampleTime;
    if (elapsed < kSampleInterval) {
        return;
    }
    // Dividing by the real elapsed time keeps late samples right: 3,000,000 bytes gained in 1.5
    // seconds give 2,000,000 per second.
    speed = static_cast<float>(static_cast<double>(bytes - bytesAtLastSample) / elapsed);
    lastSampleTime = now;
    bytesAtLastSample = bytes;
}

void SpeedSampler::Disarm() {
    armed = false;
    lastSampleTime = 0.0f;
    bytesAtLastSample = 0;
    speed = 0.0f;
}
