/*
 * Works out a particle system's state from a few time stamps instead of simulating particles.
 * Play, Stop and Clear record the current game time, and IsAlive and IsPlaying compare those
 * stamps with the time of the query, so nothing has to be updated per frame.
 */
#include "Platform/Render/ParticleSystem.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"

#include <algorithm>

namespace render {
namespace {
double Now() {
    return engine::Time::GetTime();
}
} // namespace

template <class F> void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
        f(*system);
    }
}

// Infinite while a looping system has not been stopped. A stop can only bring the end forward,
// never postpone it.
double ParticleSystem::EmissionEnd() const {
    const double planned = loop ? Never : playTime + startDelay + duration;
    return std::min(planned, stopTime);
}

// With play at 10, delay 1, duration 5 and lifetime 5, emission ends at 16 and the system is alive
// until 21. A clear at 12 changes nothing, as later particles follow; a clear at 17 ends it at
// once. A stop at 10.5 falls before the emission start of 11, so no particle was born and it is
// dead immediately.
bool ParticleSystem::IsAliveSelf(double now) const {
    if (!played) {
        return false;
    }
    const double emitStart = playTime + startDelay;
    const double emitEnd = EmissionEnd();
    if (now < emitEnd) {
        return true;
    }
    // The last particle was born when the emission ended, unless a clear came later.
    return emitEnd >= emitStart && emitEnd > clearTime && now < emitEnd + startLifetime;
}

void ParticleSystem::Play(bool withChildren) {
    const double now = Now();
    ForEach(withChildren, [now](ParticleSystem& system) {
        // A playing system keeps its stamps, so calling Play repeatedly does not restart it.
        if (system.IsPlaying()) {
            return;
        }
        system.played = true;
        system.playTime = now;
        system.stopTime = Never;
        system.clearTime = -Never;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    const double now = Now();
    ForEach(withChildren, [now](ParticleSystem& system) {
        // Without this test a second Stop would move the end of the emission later and prolong the
        // particles' life.
        if (system.played && now < system.EmissionEnd()) {
            system.stopTime = now;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    const double now = Now();
    ForEach(withChildren, [now](ParticleSystem& system) { system.clearTime = now; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const double now = Now();
    if (!withChildren) {
        return IsAliveSelf(now);
    }
    const auto systems = GetSceneObject().GetComponentsInChildren<ParticleSystem>(true);
    return std::any_of(systems.begin(), systems.end(),
                       [now](const ParticleSystem* system) { return system->IsAliveSelf(now); });
}

bool ParticleSystem::IsPlaying() const {
    return played && stopTime == Never && IsAliveSelf(Now());
}

} // namespace render
