#pragma once

#include "Platform/Tween/Tween.h"

#include <memory>
#include <vector>

namespace tween {

using TweenPtr = std::shared_ptr<Tween>;

// The tween engine.
//
// Time rule: a tween advances with the unscaled frame time (real seconds, not slowed or stopped by the
// time scale) unless it asks for scaled time with SetIgnoreTimeScale(false). Camera inertia, sound fades
// and cut-scene overlays rely on this: a paused game (time scale 0) still finishes its fades.
//
// Update steps the tweens that existed when it began, in creation order. A tween started by a callback
// takes its first step in the next Update; a tween killed by a callback takes no further step.
class TweenManager {
public:
    // The shared engine; the world updates it once per frame in its animation phase (hooked on first
    // use). Other instances are updated only by whoever owns them.
    static TweenManager& Instance();

    TweenPtr To(float from, float to, float duration);
    TweenPtr To(glm::vec2 from, glm::vec2 to, float duration);
    TweenPtr To(glm::vec3 from, glm::vec3 to, float duration);
    TweenPtr To(glm::vec4 from, glm::vec4 to, float duration);

    // Ends every running tween of the target; with complete, each jumps to its end and completes.
    void Kill(TweenTarget target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(TweenTarget target) const;
    size_t RunningCount() const;

    void Update(float dt, float unscaledDt);

private:
    TweenPtr Add(glm::vec4 from, glm::vec4 to, int components, float duration);
    template <typename Visit> void ForEach(Visit visit);

    std::vector<TweenPtr> tweens;
    int walkDepth = 0;
    bool updating = false;
};

} // namespace tween
