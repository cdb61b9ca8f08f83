/*
 * Holds the routines that despawn an instance later: after a countdown, when a sound ends, or when
 * a particle system dies. Each one works through references that it tests again after waiting,
 * because the object may be destroyed or despawned between frames. An inactive object is taken as
 * already despawned, which avoids a second Despawn.
 */
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Common/PoolManager/PoolLog.h"
#include "Scripts/Common/PoolManager/SpawnPool.h"

namespace pools {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

engine::Routine SpawnPool::DelayedDespawnRoutine(Ref<Transform> instance, float seconds,
                                                 Ref<Transform> parent) {
    if (!instance)
        co_return;
    Ref<SceneObject> object = &instance->GetSceneObject();
    // With 0.05 seconds and frames of 0.02, the rest goes 0.03, 0.01, -0.01, so the despawn comes
    // after three frames. Zero or less skips the wait.
    while (seconds > 0.0f) {
        co_await engine::NextFrame();
        // An earlier despawn deactivates the object, and the countdown then ends without touching
        // it.
        if (!object.IsUsable() || !object->IsActiveInHierarchy())
            co_return;
        seconds -= engine::Time::GetDeltaTime();
    }
    if (instance.IsUsable())
        Despawn(instance.Get(), parent.Get());
}

engine::Routine SpawnPool::AudioStopWatchRoutine(Ref<audio::AudioSource> source) {
    co_await engine::NextFrame();
    if (!source)
        co_return;
    Ref<SceneObject> object = &source->GetSceneObject();
    while (source && source->IsPlaying())
        co_await engine::NextFrame();
    // The loop also ends when the source is destroyed, so this separates that case from a finished
    // sound.
    if (!source)
        co_return;
    // If the object was deactivated from elsewhere, only the source is stopped.
    if (object.IsUsable() && object->IsActiveInHierarchy())
        Despawn(&source->GetTransform());
    else
        source->Stop();
}

engine::Routine SpawnPool::ParticleDeathWatchRoutine(Ref<render::ParticleSystem> emitter) {
    if (!emitter)
        co_return;
    // A system that has not emitted yet could look dead, so the first check waits past its start
    // delay: a delay of 1 second gives 1.25.
    co_await engine::Seconds(emitter->GetStartDelay() + 0.25f);
    float elapsed = 0.0f;
    if (!emitter)
        co_return;
    Ref<SceneObject> object = &emitter->GetSceneObject();
    while (emitter) {
        const bool active = object.IsUsable() && object->IsActiveInHierarchy();
        if (!emitter->IsAlive(true) || !active) {
            if (active) {
                Despawn(&emitter->GetTransform());
                emitter->Clear(true);
            }
            co_return;
        }
        // The time excludes the initial wait. Passing the limit only logs a warning; the watch
        // goes on.
        elapsed += engine::Time::GetDeltaTime();
        if (elapsed > maxParticleDespawnTime)
            PoolLog(engine::LogType::Warning, texts::kParticleTooLong, poolName, maxParticleDespawnTime);
        co_await engine::NextFrame();
    }
}

} // namespace pools
