#pragma once

#include "Platform/Animation/AnimatorController.h"
#include "Platform/Animation/AnimatorStateInfo.h"
#include "Platform/Animation/StateMachineBehaviour.h"
#include "Platform/Engine/Component.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace animation {

// Plays a controller's states, one per layer, and cross-fades between them. Stepped by the
// frame's animation phase while active and enabled, or at once by Advance. Transition lengths
// given as normalised durations are fractions of the current (source) state's length. There
// are no parameters and no property animation: only state times and the behaviours' notices.
class Animator : public engine::Component {
public:
    // "Keep the current time if this state already plays, else start it at 0".
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    static constexpr int kAnyLayer = -1;

    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& GetController() const { return controller; }
    // Starts over: every layer plays its default state from the next step on. Refused from a
    // behaviour's notice of this animator.
    void SetController(std::shared_ptr<AnimatorController> value);

    float GetSpeed() const { return speed; }
    void SetSpeed(float value);

    int GetLayerCount() const;
    // True when the layer (kAnyLayer: some layer) holds a state with that name or path hash.
    bool HasState(int layer, int32_t stateHash) const;

    // Switches at once. An unknown state or layer is a no-op with a warning.
    void Play(std::string_view stateName, int layer = kAnyLayer, float normalizedTime = kKeepTime);
    void Play(int32_t stateHash, int layer = kAnyLayer, float normalizedTime = kKeepTime);
    // Blends into the state over normalizedDuration x the current state's length. The target starts
    // at normalizedTimeOffset (kKeepTime: 0). A cross-fade to the state already playing, outside a
    // transition, does nothing.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = kAnyLayer,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFade(int32_t stateHash, float normalizedDuration, int layer = kAnyLayer,
                   float normalizedTimeOffset = kKeepTime);

    bool IsInTransition(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;

    // One immediate step of dt seconds (times the animator's speed); ignored from a behaviour's
    // notice of this animator.
    void Advance(float dt);

    static int32_t StringToHash(std::string_view name);

    // Steps every active, enabled animator by dt: the frame's animation phase calls it.
    static void StepAll(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum Slot { kCurrent, kNext, kElapsed, kSlots };
    struct Layer {
        bool entered = false;
        int current = -1;
        int next = -1;
        bool inTransition = false;
        // The current state is set but its enter notices have not been sent yet.
        bool entering = false;
        // Counts switches, so that a switch whose notices started another one stops there.
        uint32_t serial = 0;
        float transitionDuration = 0.0f;
        // Clock slots in the shared clock table: the current state's time, the next state's time
        // and the transition's elapsed time, in seconds.
        uint32_t clocks[kSlots] = {};
        // One instance list per state of the layer.
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    };

    bool Find(int32_t stateHash, int layer, int& foundLayer, int& foundState) const;
    const AnimatorStateData& StateData(int layer, int state) const;
    AnimatorStateInfo Info(int layer, int state, uint32_t clock) const;
    float Rate(const Layer& layer, int layerIndex, Slot slot) const;
    void UpdateRates();
    void BuildLayers();
    void FreeClocks();
    void EnsureEntered(int layer);
    void EnterLayers();
    void Enter(int layer, int state, uint32_t clock);
    void Exit(int layer, int state, const AnimatorStateInfo& info);
    // Leaves what the layer plays and enters the state at start seconds.
    void SwitchTo(int layer, int state, float start);
    void SetTime(uint32_t clock, float seconds);
    // Behaviour notices and transition ends, after the clocks moved.
    void Notify();
    void NotifyLayer(int layer);
    bool NeedsNotices() const;
    void Attend();
    void WarnUnknown(int32_t stateHash, int layer) const;

    std::shared_ptr<AnimatorController> controller;
    std::vector<Layer> layers;
    float speed = 1.0f;
    bool hasBehaviours = false;
    bool running = false;
    bool attended = false;

    friend struct AnimatorRegistry;
};

} // namespace animation
