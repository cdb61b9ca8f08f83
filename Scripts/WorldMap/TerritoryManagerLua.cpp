/*
 * Registers TerritoryManager with Lua as a subclass of engine::Component; scripts fetch the object
 * through Instance and call its methods on it. The quoted names are what scripts look up, so
 * changing one breaks scripts although the C++ still compiles.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/WorldMap/TerritoryManager.h"
#include "Scripts/WorldMap/WorldMapLua.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

// UpdatePreviewTerritory has two overloads, with eight and with four parameters, both bound under
// one Lua name. The PlacePreview and ExistingPreview casts select one each, since a bare member
// pointer would be ambiguous and not compile.
void BindTerritoryManager(lua::Environment& environment) {
    using M = TerritoryManager;
    using PlacePreview =
        void (M::*)(float, float, std::int32_t, std::int32_t, bool, std::int32_t, bool, bool);
    using ExistingPreview = void (M::*)(std::int64_t, std::int32_t, std::int32_t, std::int32_t);
    // _territoryTrans goes through two lambdas because the member wraps its pointer: the getter
    // unwraps it with Get(), the setter assigns a raw Transform back.
    lua::Class<M, engine::Component>(environment.State(), std::string(world_map_texts::kLuaTerritoryManager))
        .Static("Instance", [] { return M::Instance(); })
        .Method("Initialize", &M::Initialize)
        .Method("HasInitializeCompleted", &M::HasInitializeCompleted)
        .Method("AddTerritory", &M::AddTerritory)
        .Method("RemoveTerritory", &M::RemoveTerritory)
        .Method("ShowTerritory", &M::ShowTerritory)
        .Method("ShowCanPlacedArea", &M::ShowCanPlacedArea)
        .Method("ShowPreviewTerritory", &M::ShowPreviewTerritory)
        .Method("UpdatePreviewTerritory", static_cast<PlacePreview>(&M::UpdatePreviewTerritory))
        .Method("UpdatePreviewTerritory", static_cast<ExistingPreview>(&M::UpdatePreviewTerritory))
        .Method("CheckCanPlacedCell", &M::CheckCanPlacedCell)
        .Method("ShowTerritoryStation", &M::ShowTerritoryStation)
        .Method("HideTerritoryStation", &M::HideTerritoryStation)
        .Method("SetForceUpdate", &M::SetForceUpdate)
        .Method("SetTerritoryExtensionSize", &M::SetTerritoryExtensionSize)
        .Property("SelfGuildId", &M::GetSelfGuildId, &M::SetSelfGuildId)
        .Property(
            "_territoryTrans", [](const M& manager) { return manager._territoryTrans.Get(); },
            [](M& manager, engine::Transform* transform) { manager._territoryTrans = transform; })
        .Field("_alphaRange", &M::_alphaRange)
        .Field("_cameraSizeRange", &M::_cameraSizeRange);
}
