#pragma once

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>

namespace physics {
class Collider;
}
class GPUSkinningPlayerComponent;

// A door that opens while a figure's box touches its collider and closes one second of game
// time after the last contact. Files itself in the door manager's grid while enabled.
class SimDoor : public engine::Component {
public:
    bool IgnoreForceOpen = false;

    // Opens the door when the box touches the door's collider (faces count) and pushes its close
    // time to now + 1 s. An open door already tested this frame answers true without a new test.
    bool CheckTrigger(const engine::Bounds& bound);
    // Holds the door open (or lets it close by its timer); ignored with IgnoreForceOpen.
    void ForceOpen(bool isForceOpen);

    bool IsOpen() const { return open; }
    bool IsForced() const { return forced; }
    float GetCloseTime() const { return closeTime; }
    const glm::vec3& GetStoredPosition() const { return storedPosition; }

    static constexpr float kCloseDelay = 1.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class SimDoorManager;
    void SetOpen(bool value);
    void SetForced(bool value) { forced = value; }
    void Play(bool opening) const;

    engine::Ref<physics::Collider> collider;
    engine::Ref<GPUSkinningPlayerComponent> skinning;
    engine::Ref<engine::Transform> transform;
    glm::vec3 storedPosition{0.0f};
    bool open = false;
    bool forced = false;
    std::uint64_t lastTriggerFrame = std::numeric_limits<std::uint64_t>::max();
    float closeTime = 0.0f;
};
