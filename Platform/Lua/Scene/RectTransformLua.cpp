/*
 * Registers the rectangle transform with the scripts, as five readable and writable layout
 * properties on top of its base, engine::Transform.
 */
#include "Platform/Engine/RectTransform.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Lua/Scene/SceneTexts.h"

namespace lua {

void BindRectTransform(Environment& environment) {
    using R = engine::RectTransform;
    // The base has to be registered by now; BindScene calls BindTransform just before this.
    Class<R, engine::Transform>(environment.State(), scene_texts::kRectTransform)
        .Property("anchorMin", &R::GetAnchorMin, &R::SetAnchorMin)
        .Property("anchorMax", &R::GetAnchorMax, &R::SetAnchorMax)
        .Property("anchoredPosition", &R::GetAnchoredPosition, &R::SetAnchoredPosition)
        .Property("sizeDelta", &R::GetSizeDelta, &R::SetSizeDelta)
        .Property("pivot", &R::GetPivot, &R::SetPivot);
}

} // namespace lua
