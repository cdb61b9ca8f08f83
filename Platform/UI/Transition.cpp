/*
 * Plays a list of property animations as rounds of tweens that run side by side. Play starts a
 * round with one tween for each item; completions lower the pending count, and at zero FinishRound
 * starts the next round or ends playback and runs the callback. Stop ends playback early and can
 * put the items at their end values.
 */
#include "Platform/UI/Transition.h"

#include "Platform/UI/GComponent.h"

#include <algorithm>

namespace ui {

Transition::Transition(GComponent& owner, std::string name, std::vector<TransitionItem> items)
    : engine::Object(std::move(name)), owner(owner), items(std::move(items)) {}

Transition::~Transition() {
    // The tween callbacks capture this and references into items, so they must not run once the
    // transition is gone.
    KillTweens(false);
}

float Transition::GetTotalDuration() const {
    float total = 0.0f;
    for (const auto& item : items)
        total = std::max(total, item.delay + item.duration);
    return total;
}

void Transition::Play(int times, float delay, Callback callback) {
    KillTweens(false);
    onComplete = std::move(callback);
    roundsLeft = std::max(times, 1);
    startDelay = std::max(delay, 0.0f);
    playing = true;
    StartRound();
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing)
        return;
    playing = false;
    roundsLeft = 0;
    KillTweens(false);
    if (setToComplete) {
        for (const auto& item : items)
            Apply(item, item.to);
    }
    // The callback leaves the member before it runs, so it can call Play and set a new one that
    // nothing clears afterwards.
    Callback callback = std::move(onComplete);
    onComplete = nullptr;
    if (processCallback && callback)
        callback();
}

void Transition::StartRound() {
    tweens.clear();
    pending = static_cast<int>(items.size());
    if (pending == 0) {
        // Without items no tween would ever complete, so the round ends here; further rounds pass
        // the same way until none are left.
        FinishRound();
        return;
    }
    auto& engine = tween::TweenManager::Instance();
    for (const auto& item : items) {
        auto tween = engine.To(item.from, item.to, item.duration);
        tween->SetDelay(startDelay + item.delay)
            .SetEase(item.ease)
            .SetTarget(tween::TweenTarget::FromPointer(this))
            .OnUpdate([this, &item](tween::Tween& t) { Apply(item, t.Value()); })
            .OnComplete([this](tween::Tween&) {
                if (--pending == 0)
                    FinishRound();
            });
        tweens.push_back(std::move(tween));
    }
    // Play's delay holds back the first round alone; later rounds keep the items' own delays.
    startDelay = 0.0f;
}

void Transition::FinishRound() {
    if (--roundsLeft > 0) {
        StartRound();
        return;
    }
    playing = false;
    Callback callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback)
        callback();
}

void Transition::Apply(const TransitionItem& item, float value) {
    // The child is looked up by name for each value, so an item whose name finds no child is
    // skipped.
    GObject* target = item.target.empty() ? &owner : owner.GetChild(item.target);
    if (!target)
        return;
    switch (item.property) {
    case TransitionItem::Property::Alpha:
        target->SetAlpha(value);
        break;
    case TransitionItem::Property::X:
        target->SetX(value);
        break;
    case TransitionItem::Property::Y:
        target->SetY(value);
        break;
    }
}

void Transition::KillTweens(bool complete) {
    // The list moves to a local, so the loop does not walk a member that could change while Kill
    // runs.
    auto running = std::move(tweens);
    tweens.clear();
    for (const auto& tween : running)
        tween->Kill(complete);
}

} // namespace ui
