/*
 * Exposes the battle components to Lua scripts. BindBattle registers each class on the
 * environment's state with engine::Component as its base, then passes it to ComponentTypes::Allow.
 * The selector's drop callback is the one member that runs the other way, from C++ into a script
 * function, and LuaDragCall wraps it for that.
 */
#include "Scripts/Battle/BattleLua.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"
#include "Platform/Lua/Scene/ComponentTypes.h"
#include "Scripts/Battle/BattleCameraController.h"
#include "Scripts/Battle/BattleTexts.h"
#include "Scripts/Battle/BattleTroop.h"
#include "Scripts/Battle/BattleTroopSelector.h"
#include "Scripts/Battle/BusMove.h"
#include "Scripts/Battle/LineController.h"
#include "Scripts/Common/Components/Camera/CameraLuaCallbacks.h"

namespace {

// A script function held as the drop callback; the selector outlives a restart, so a function of a
// closed environment is passed over.
struct LuaDragCall {
    lua::Function function;
    void operator()(std::int32_t slot, std::int32_t target, std::int32_t layer) const {
        // After a restart the old function is no longer alive, so a drop does nothing until a
        // script sets a new callback.
        if (function.Alive())
            function.Call(slot, target, layer);
    }
};

} // namespace

void BindBattle(lua::Environment& environment) {
    namespace texts = battle_texts;
    lua_State* L = environment.State();
    using T = BattleTroop;
    lua::Class<T, engine::Component>(L, std::string(texts::kBattleTroop))
        .Field("OverlapMask", &T::OverlapMask)
        .Property("IsDraggable", &T::GetIsDraggable, &T::SetIsDraggable)
        .Property("IsLock", &T::GetIsLock, &T::SetIsLock)
        .Method("SetHintPosition", &T::SetHintPosition)
        .Method("ResetHintPosition", &T::ResetHintPosition)
        .Method("CheckOverlap", &T::CheckOverlap)
        .Method("GetTargetTransform", &T::GetTargetTransform)
        .Method("SetLock", &T::SetLock)
        .Method("ShowSlotIcon", &T::ShowSlotIcon);
    lua::ComponentTypes::Allow<T>();

    using S = BattleTroopSelector;
    // Builds the getter and setter through which scripts read and replace OnDragTo, with
    // LuaDragCall as the stored callable.
    auto [getDrag, setDrag] = CallbackProperty<S, LuaDragCall>(&S::OnDragTo);
    lua::Class<S, engine::Component>(L, std::string(texts::kBattleTroopSelector))
        .Field("BattleTroop", &S::BattleTroop)
        .Field("Ground", &S::Ground)
        .Property("OnDragTo", getDrag, setDrag);
    lua::ComponentTypes::Allow<S>();

    using C = BattleCameraController;
    // Dragging needs both SetIsFollow(false) and SetCanPitch(true), since the controller starts
    // out following and with pitching off. Its dragging state is not exposed.
    lua::Class<C, engine::Component>(L, std::string(texts::kBattleCameraController))
        .Field("PitchSpeed", &C::PitchSpeed)
        .Field("PitchRange", &C::PitchRange)
        .Method("SetFollowTarget", &C::SetFollowTarget)
        .Method("SetCanPitch", &C::SetCanPitch)
        .Method("SetIsFollow", &C::SetIsFollow);
    lua::ComponentTypes::Allow<C>();

    // Scripts can change the speed by assigning the field or by calling SetSpeed.
    lua::Class<BusMove, engine::Component>(L, std::string(texts::kBusMove))
        .Field("speed", &BusMove::speed)
        .Method("SetSpeed", &BusMove::SetSpeed);
    lua::ComponentTypes::Allow<BusMove>();

    // Only these two calls are bound; none of its data is exposed here.
    lua::Class<LineController, engine::Component>(L, std::string(texts::kLineController))
        .Method("Init", &LineController::Init)
        .Method("SetupNodes", &LineController::SetupNodes);
    lua::ComponentTypes::Allow<LineController>();
}
