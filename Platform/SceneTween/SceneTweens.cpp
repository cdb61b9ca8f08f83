/*
 * Runs the scene's own tween manager, built on the first call and stepped from a frame hook.
 */
#include "Platform/SceneTween/SceneTweens.h"

#include "Platform/Engine/World.h"

namespace scene_tween {

tween::TweenManager& SceneTweens() {
    static tween::TweenManager& engine = []() -> tween::TweenManager& {
        static tween::TweenManager manager;
        // Touched first, so the other manager exists before this hook is added.
        tween::TweenManager::Instance();
        engine::World::AddPhaseHook(engine::FramePhase::Animation,
                                    [](float dt, float unscaledDt) { manager.Update(dt, unscaledDt); });
        return manager;
    }();
    return engine;
}

} // namespace scene_tween
