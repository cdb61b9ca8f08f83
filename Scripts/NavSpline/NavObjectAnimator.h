#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

enum class AnimId : std::int32_t { Idle = 0, Walk = 1, Run = 2 };

// Chooses idle, walk or run for a figure and plays it on the figure's animation state machine
// or GPU skinning component; any other target is ignored when playing.
class NavObjectAnimator {
public:
    explicit NavObjectAnimator(engine::Component* target = nullptr);

    // Idle when not moving, else Run at or above the run threshold, else Walk. A key already
    // playing is not started again.
    void UpdateAnimation(bool isMoving);
    // A missing name restores the default; what plays now is not restarted.
    void ChangeAnimName(AnimId animId, const std::optional<std::string>& name);
    const std::string& GetAnimName(AnimId animId) const;

    engine::Component* GetAnimator() const { return animator.Get(); }
    void SetAnimator(engine::Component* target) { animator = target; }
    AnimId GetCurrentKey() const { return currentKey; }
    bool IsMoving() const { return currentKey != AnimId::Idle; }

    float MoveSpeed = 3.0f;
    float SwitchRunSpeed = 5.0f;

    static constexpr size_t kAnimCount = 3;
    static bool IsValid(AnimId animId) {
        return static_cast<std::uint32_t>(animId) < static_cast<std::uint32_t>(kAnimCount);
    }

private:
    void Play(const std::string& name);

    AnimId currentKey = AnimId::Idle;
    std::array<std::string, kAnimCount> names;
    engine::Ref<engine::Component> animator;
};
