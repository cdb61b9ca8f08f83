/*
 * Attaches per-update callbacks to tweens and starts vector tweens on the shared manager.
 */
#include "Scripts/LuaHost/Extensions/UITweenExtension.h"

#include <memory>
#include <utility>

tween::TweenPtr UITweenExtension::OnUpdate1(const tween::TweenPtr& tween, UpdateCallback callback) {
    // A null tween is handed straight back and the callback is dropped.
    if (!tween) {
        return tween;
    }
    // Weak: a tween holding a share of itself would never be freed.
    std::weak_ptr<tween::Tween> weak = tween;
    tween->OnUpdate([weak, callback = std::move(callback)](tween::Tween&) {
        // The locked pointer also keeps the tween alive while the callback runs.
        if (tween::TweenPtr self = weak.lock()) {
            callback(self);
        }
    });
    return tween;
}

tween::TweenPtr UITweenExtension::ToByV3(glm::vec3 from, glm::vec3 to, float duration) {
    return tween::TweenManager::Instance().To(from, to, duration);
}
