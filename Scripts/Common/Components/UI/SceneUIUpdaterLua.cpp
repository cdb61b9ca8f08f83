/*
 * Exposes the follower component and the screen placement helper to Lua. SceneUIUpdater is bound
 * as a component class, with its delegate as a field and its registration calls as methods,
 * whereas EfficientUtility offers static functions only. Scripts therefore register an object once
 * to have it followed, or place it themselves by a direct call.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/Common/Components/UI/EfficientUtility.h"
#include "Scripts/Common/Components/UI/SceneUILua.h"
#include "Scripts/Common/Components/UI/SceneUITexts.h"
#include "Scripts/Common/Components/UI/SceneUIUpdater.h"

void BindSceneUIUpdater(lua::Environment& environment) {
    using U = SceneUIUpdater;
    lua::Class<U, engine::Component>(environment.State(), scene_ui_texts::kSceneUIUpdater)
        .Field("OnLateUpdate", &U::OnLateUpdate)
        .Doc("Called first in every pass, after all per-frame updates.")
        .Method("AddFollowUI", &U::AddFollowUI)
        .Doc("Keeps the UI object over the transform, replacing an earlier registration.",
             {"uiObj", "followTrans"})
        .Method("RemoveFollowUI", &U::RemoveFollowUI)
        .Doc("", {"uiObj"})
        .Method("SetFollowUIHidden", &U::SetFollowUIHidden)
        .Doc("A hidden follower keeps its place.", {"uiObj", "hidden"})
        .Method("AddAutoScaleUI", &U::AddAutoScaleUI)
        .Doc("Scales the transform by refSize / orthographic size or refDistance / camera distance, clamped.",
             {"trans", "refSize", "refDistance", "min", "max"});
    lua::ComponentTypes::Allow<U>();
}

void BindEfficientUtility(lua::Environment& environment) {
    using E = EfficientUtility;
    // Both functions share one Lua name, and the casts choose the C++ overload, since the bare
    // member name would be ambiguous. The overload that takes a camera is not bound here, so these
    // calls go through the main camera.
    lua::Class<E>(environment.State(), scene_ui_texts::kEfficientUtility)
        .Static("UpdateUIPosition",
                static_cast<void (*)(ui::GObject*, float, float, float)>(&E::UpdateUIPosition))
        .Doc("Places the UI object at the main camera's screen point of the world point.",
             {"uiObj", "x", "y", "z"})
        .Static("UpdateUIPosition",
                static_cast<void (*)(ui::GObject*, const engine::Transform*)>(&E::UpdateUIPosition))
        .Doc("Places the UI object at the main camera's screen point of the transform.",
             {"uiObj", "followTrans"});
}
