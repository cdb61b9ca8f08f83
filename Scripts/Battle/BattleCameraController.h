#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// On the battle camera rig: follows a target along the field's length (world z), or, with
// following off and pitching allowed, tilts the rig a little by a vertical drag of the pointer.
class BattleCameraController : public engine::Component {
public:
    float PitchSpeed = 20.0f;
    float PitchRange = 5.0f;

    // Null stops the following until a target is set again.
    void SetFollowTarget(engine::SceneObject* target);
    void SetCanPitch(bool value) { canPitch = value; }
    void SetIsFollow(bool value) { isFollow = value; }
    bool IsDragging() const { return isDragging; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool isDragging = false;
    glm::vec2 pressMousePos{0.0f};
    glm::vec3 pressEuler{0.0f};
    bool canPitch = false;
    engine::Ref<engine::Transform> followTarget;
    float followOffsetZ = 0.0f;
    bool isFollow = true;
};
