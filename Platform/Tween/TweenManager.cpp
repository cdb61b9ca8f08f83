/*
 * Keeps a list of shared tweens and advances or ends them in batches. To pads its arguments to
 * four components and Add appends the tween; Update, Kill and KillAll visit the list through
 * ForEach, which tolerates callbacks that add tweens or start another walk. Ended tweens can stay
 * listed until the outermost walk finishes, so the queries test IsRunning too.
 */
#include "Platform/Tween/TweenManager.h"

#include "Platform/Engine/World.h"

#include <algorithm>

namespace tween {

namespace {

TweenManager& CreateFrameDriven() {
    static TweenManager manager;
    engine::World::AddPhaseHook(engine::FramePhase::Animation,
                                [](float dt, float unscaledDt) { manager.Update(dt, unscaledDt); });
    return manager;
}

} // namespace

TweenManager& TweenManager::Instance() {
    // The static is initialised once, so the phase hook is added a single time however often
    // Instance is called.
    static TweenManager& instance = CreateFrameDriven();
    return instance;
}

TweenPtr TweenManager::To(float from, float to, float duration) {
    return Add(glm::vec4(from, 0.0f, 0.0f, 0.0f), glm::vec4(to, 0.0f, 0.0f, 0.0f), 1, duration);
}

TweenPtr TweenManager::To(glm::vec2 from, glm::vec2 to, float duration) {
    return Add(glm::vec4(from, 0.0f, 0.0f), glm::vec4(to, 0.0f, 0.0f), 2, duration);
}

TweenPtr TweenManager::To(glm::vec3 from, glm::vec3 to, float duration) {
    return Add(glm::vec4(from, 0.0f), glm::vec4(to, 0.0f), 3, duration);
}

TweenPtr TweenManager::To(glm::vec4 from, glm::vec4 to, float duration) {
    return Add(from, to, 4, duration);
}

TweenPtr TweenManager::Add(glm::vec4 from, glm::vec4 to, int components, float duration) {
    auto tween = std::make_shared<Tween>(from, to, components, duration);
    tweens.push_back(tween);
    return tween;
}

// Walks the tweens present when it starts, by index: callbacks may append tweens or start nested walks,
// so ended tweens are only removed once the outermost walk is over.
template <typename Visit> void TweenManager::ForEach(Visit visit) {
    ++walkDepth;
    // Fixed up front: with 3 tweens and a fourth added by a callback, this walk visits indexes 0
    // to 2 only.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy keeps the tween alive while its callbacks run and the list grows.
        TweenPtr tween = tweens[i];
        visit(*tween);
    }
    // A Kill called from a callback takes the depth from 2 back to 1 and erases nothing, so the
    // outer walk's indexes stay valid.
    if (--walkDepth == 0) {
        std::erase_if(tweens, [](const TweenPtr& tween) { return !tween->IsRunning(); });
    }
}

void TweenManager::Kill(TweenTarget target, bool complete) {
    // Tweens without a target share the none key, so without this check they would all match and
    // end together.
    if (target.IsNone()) {
        return;
    }
    ForEach([&](Tween& tween) {
        if (tween.IsRunning() && tween.Target() == target) {
            tween.Kill(complete);
        }
    });
}

void TweenManager::KillAll(bool complete) {
    ForEach([&](Tween& tween) { tween.Kill(complete); });
}

bool TweenManager::IsTweening(TweenTarget target) const {
    if (target.IsNone()) {
        return false;
    }
    return std::any_of(tweens.begin(), tweens.end(), [&](const TweenPtr& tween) {
        return tween->IsRunning() && tween->Target() == target;
    });
}

size_t TweenManager::RunningCount() const {
    return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(),
                                             [](const TweenPtr& tween) { return tween->IsRunning(); }));
}

void TweenManager::Update(float dt, float unscaledDt) {
    // A callback that calls Update would step tweens a second time within the frame, so the nested
    // call is dropped.
    if (updating) {
        return;
    }
    updating = true;
    // Step itself ignores a tween that an earlier callback has ended.
    ForEach([&](Tween& tween) { tween.Step(tween.IgnoresTimeScale() ? unscaledDt : dt); });
    updating = false;
}

} // namespace tween
