/*
 * Describes the battle components to the engine by name, pairing each text key with the member
 * that stores its value. The names come from the same constants the Lua bindings use, so both
 * sides agree on them.
 */
#include "Scripts/Battle/BattleComponentTypes.h"

#include "Platform/Engine/ComponentType.h"
#include "Scripts/Battle/BattleCameraController.h"
#include "Scripts/Battle/BattleTexts.h"
#include "Scripts/Battle/BattleTroop.h"
#include "Scripts/Battle/BattleTroopSelector.h"
#include "Scripts/Battle/BusMove.h"
#include "Scripts/Battle/LineController.h"

void RegisterBattleComponentTypes() {
    namespace texts = battle_texts;
    using T = BattleTroop;
    // IsDraggable goes through its getter and setter, so a loaded value takes the same path as one
    // set by code; OverlapMask is written directly.
    engine::ComponentType<T>(std::string(texts::kBattleTroop))
        .Field(std::string(texts::kFieldOverlapMask), &T::OverlapMask)
        .Field(std::string(texts::kFieldIsDraggable), &T::GetIsDraggable, &T::SetIsDraggable);
    using S = BattleTroopSelector;
    // BattleTroop here is the selector's mask member, not the component class.
    engine::ComponentType<S>(std::string(texts::kBattleTroopSelector))
        .Field(std::string(texts::kFieldTroopMask), &S::BattleTroop)
        .Field(std::string(texts::kFieldGroundMask), &S::Ground);
    using C = BattleCameraController;
    engine::ComponentType<C>(std::string(texts::kBattleCameraController))
        .Field(std::string(texts::kFieldPitchSpeed), &C::PitchSpeed)
        .Field(std::string(texts::kFieldPitchRange), &C::PitchRange);
    engine::ComponentType<BusMove>(std::string(texts::kBusMove))
        .Field(std::string(texts::kFieldSpeed), &BusMove::speed);
    // Registered by name alone, with no fields to fill from data.
    engine::ComponentType<LineController>(std::string(texts::kLineController));
}
