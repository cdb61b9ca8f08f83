/*
 * Registers the tap selector, the focus listener and the UI camera as script classes, with their
 * callbacks as properties that take a function or nil.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/Components/Camera/CameraLua.h"
#include "Scripts/Common/Components/Camera/CameraLuaCallbacks.h"
#include "Scripts/Common/Components/Camera/CameraTexts.h"
#include "Scripts/Common/Components/Camera/FocusListener.h"
#include "Scripts/Common/Components/Camera/TargetSelector.h"
#include "Scripts/Common/Components/Camera/UICamera.h"

void BindSelectors(lua::Environment& environment) {
    using T = TargetSelector;
    using F = FocusListener;
    // The two callbacks need different holders because OnPosSelect also receives the ground point.
    // If a script sets both, only OnPosSelect is called, since OnClick tries it first.
    auto [getSelect, setSelect] = CallbackProperty<T, LuaHitCall>(&T::OnSelect);
    auto [getPosSelect, setPosSelect] = CallbackProperty<T, LuaHitPointCall>(&T::OnPosSelect);
    auto [getEnter, setEnter] = CallbackProperty<F, LuaCall>(&F::FocusEnter);
    auto [getLeave, setLeave] = CallbackProperty<F, LuaCall>(&F::FocusLeave);
    lua::Class<T, engine::Component>(environment.State(), camera_texts::kTargetSelector)
        .Field("TargetLayer", &T::TargetLayer)
        .Property("OnSelect", getSelect, setSelect)
        .Property("OnPosSelect", getPosSelect, setPosSelect)
        .Method("ScreenPosToWorldPos", &T::ScreenPosToWorldPos);
    // The field isFocusInBox is the same member LateUpdate compares each new result with.
    lua::Class<F, engine::Component>(environment.State(), camera_texts::kFocusListener)
        .Property("FocusEnter", getEnter, setEnter)
        .Property("FocusLeave", getLeave, setLeave)
        .Field("isFocusInBox", &F::isFocusInBox);
    // Bound without members, since the component works from its own Start and LateUpdate.
    lua::Class<UICamera, engine::Component>(environment.State(), camera_texts::kUICamera);
}
