#pragma once

#include "Platform/Engine/Object.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenManager.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class GComponent;

// One animated property of a transition: a child of the owner by name (empty: the owner itself).
struct TransitionItem {
    enum class Property { Alpha, X, Y };
    std::string target;
    Property property = Property::Alpha;
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    float delay = 0.0f;
    tween::Ease ease = tween::Ease::Linear;
};

// A named animation of a component's children, run on the tween engine (an engine object, so that
// scripts hold it weakly). Play runs every item from
// its start value; Stop ends them, by default in their final state.
class Transition : public engine::Object {
public:
    using Callback = std::function<void()>;

    Transition(GComponent& owner, std::string name, std::vector<TransitionItem> items);
    ~Transition() override;

    const std::vector<TransitionItem>& GetItems() const { return items; }
    bool IsPlaying() const { return playing; }
    // The longest delay plus duration of the items.
    float GetTotalDuration() const;

    // Plays times rounds (a round count below 1 plays once) after delay seconds; onComplete runs
    // when the last round ends. Playing again restarts, without the earlier callback.
    void Play(int times = 1, float delay = 0.0f, Callback onComplete = nullptr);
    // With setToComplete every item jumps to its end value; with processCallback the completion
    // callback runs.
    void Stop(bool setToComplete = true, bool processCallback = false);

private:
    void StartRound();
    void FinishRound();
    void Apply(const TransitionItem& item, float value);
    void KillTweens(bool complete);

    GComponent& owner;
    std::vector<TransitionItem> items;
    std::vector<tween::TweenPtr> tweens;
    Callback onComplete;
    int roundsLeft = 0;
    float startDelay = 0.0f;
    int pending = 0;
    bool playing = false;
};

} // namespace ui
