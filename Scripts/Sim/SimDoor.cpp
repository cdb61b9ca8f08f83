/*
 * Keeps one door's open state, close timer and place in the manager's grid. Contact tests open the
 * door and extend the timer, Update closes it when the time is up, and ForceOpen suspends that
 * closing. State changes pass through SetOpen, which plays a clip only on a real change; OnEnable
 * alone resets the state directly.
 */
#include "Scripts/Sim/SimDoor.h"

#include "Platform/Engine/MathUtil.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerComponent.h"
#include "Scripts/Sim/SimDoorManager.h"
#include "Scripts/Sim/SimTexts.h"

#include <string>

void SimDoor::Awake() {
    collider = GetComponent<physics::Collider>();
    skinning = GetComponent<GPUSkinningPlayerComponent>();
    transform = &GetTransform();
    storedPosition = GetTransform().GetPosition();
}

void SimDoor::OnEnable() {
    open = false;
    if (skinning) {
        if (GPUSkinningPlayer* player = skinning->GetPlayer())
            player->Play(std::string(sim_texts::kClipRest));
    }
    SimDoorManager::Instance()->AddDoor(this, storedPosition);
}

void SimDoor::OnDisable() {
    // With no manager left there is no grid to leave, so Instance is not called.
    if (SimDoorManager::HasInstance())
        SimDoorManager::Instance()->RemoveDoor(this, storedPosition);
}

void SimDoor::Update() {
    if (transform) {
        const glm::vec3 position = transform->GetPosition();
        if (!engine::math::Equal(position, storedPosition)) {
            SimDoorManager* manager = SimDoorManager::Instance();
            // The door must leave the cell of its old position before storedPosition changes,
            // because the manager searches only the cell of the position it is given.
            manager->RemoveDoor(this, storedPosition);
            storedPosition = position;
            manager->AddDoor(this, storedPosition);
        }
    }
    // A forced door ignores the timer. If closeTime is 11 and the force ends at 15, the next
    // Update closes it.
    if (open && !forced && engine::Time::GetTime() >= closeTime)
        SetOpen(false);
}

bool SimDoor::CheckTrigger(const engine::Bounds& bound) {
    const std::uint64_t frame = engine::Time::GetFrameCount();
    if (open && lastTriggerFrame == frame)
        return true;
    if (!collider || !collider->GetBounds().Intersects(bound))
        return false;
    SetOpen(true);
    lastTriggerFrame = frame;
    // Each new contact moves the time on: with the last one at 12.5, the door closes in the first
    // Update at or after 13.5.
    closeTime = engine::Time::GetTime() + kCloseDelay;
    return true;
}

void SimDoor::ForceOpen(bool isForceOpen) {
    if (IgnoreForceOpen)
        return;
    // Releasing only clears the flag; the closing itself is left to Update.
    forced = isForceOpen;
    if (isForceOpen)
        SetOpen(true);
}

void SimDoor::SetOpen(bool value) {
    if (open == value)
        return;
    open = value;
    Play(value);
}

void SimDoor::Play(bool opening) const {
    if (!skinning)
        return;
    if (GPUSkinningPlayer* player = skinning->GetPlayer())
        player->Play(std::string(opening ? sim_texts::kClipOpen : sim_texts::kClipClose));
}
