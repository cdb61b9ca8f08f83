#pragma once

#include "Platform/Engine/Transform.h"
#include "Platform/UI/GObject.h"

#include <glm/vec3.hpp>

namespace render {
class Camera;
}

// Places UI objects over points of the 3D scene. Stateless.
class EfficientUtility {
public:
    // Moves the UI object, within its parent, to the screen point of the world point as the main
    // camera sees it, and exempts its position from right-to-left mirroring. Nothing without a main
    // camera, and nothing for a disposed object or one without a parent.
    static void UpdateUIPosition(ui::GObject* uiObj, float x, float y, float z);
    // The same at the transform's world position; nothing for none.
    static void UpdateUIPosition(ui::GObject* uiObj, const engine::Transform* followTrans);
    // The same as the given camera sees it, for callers that place many objects in one pass.
    static void UpdateUIPosition(const render::Camera& camera, ui::GObject* uiObj, const glm::vec3& point);
};
