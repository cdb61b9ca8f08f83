#pragma once

#include "Platform/Tween/TweenManager.h"

#include <functional>

#include <glm/vec3.hpp>

struct UITweenExtension {
    using UpdateCallback = std::function<void(const tween::TweenPtr&)>;

    // Sets the tween's per-update callback, which is handed the tween; returns the tween.
    static tween::TweenPtr OnUpdate1(const tween::TweenPtr& tween, UpdateCallback callback);
    // Starts a tween of the shared engine from one vector to the other.
    static tween::TweenPtr ToByV3(glm::vec3 from, glm::vec3 to, float duration);
};
