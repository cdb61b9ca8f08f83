#pragma once

#include "Platform/Engine/Component.h"

#include <limits>

namespace render {

// A particle system as data: it emits from start delay after Play for duration seconds (for ever
// when looping), and each particle lives for the start lifetime, all in scaled game time. Stop
// ends the emission and lets the particles die; Clear removes the particles. Every control takes
// a with-children flag that also reaches the particle systems below the object.
class ParticleSystem : public engine::Component {
public:
    float GetStartDelay() const { return startDelay; }
    void SetStartDelay(float value) { startDelay = value; }
    float GetDuration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float GetStartLifetime() const { return startLifetime; }
    void SetStartLifetime(float value) { startLifetime = value; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emitting, waiting out its delay, or with particles left.
    bool IsAlive(bool withChildren = true) const;
    // Played and neither stopped nor finished.
    bool IsPlaying() const;

private:
    template <class F> void ForEach(bool withChildren, F f);
    bool IsAliveSelf(double now) const;
    double EmissionEnd() const;

    static constexpr double Never = std::numeric_limits<double>::infinity();

    float startDelay = 0.0f;
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    bool played = false;
    double playTime = 0.0;
    double stopTime = Never;
    double clearTime = -Never;
};

} // namespace render
