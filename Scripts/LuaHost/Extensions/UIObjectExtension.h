#pragma once

#include "Platform/Engine/Rect.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GObject.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct UIObjectExtension {
    // The full safe screen area in UI units: zero until the first MakeFullSafeArea, then kept
    // for the rest of the process, also after the screen changes.
    static engine::Rect FullScreenRect;

    // Sizes and places the object over FullScreenRect. The whole safe-area height difference
    // goes to the top; content is at most 720 units wide and centred on wider screens.
    static void MakeFullSafeArea(ui::GObject& object);
    // The display container of the nearest list among the ancestors (from the parent on), or null.
    static ui::GComponent* GetListContainerInParent(const ui::GObject& object);
    static glm::vec2 GlobalToLocalByV2(const ui::GObject& object, glm::vec2 point);
    // z is ignored.
    static glm::vec2 GlobalToLocalByV3(const ui::GObject& object, glm::vec3 point);

private:
    static void ComputeFullScreenRect();
};
