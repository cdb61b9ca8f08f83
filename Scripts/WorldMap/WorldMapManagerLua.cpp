/*
 * Exposes the map manager to Lua as a class derived from the engine's component class. Most
 * entries forward straight to the C++ methods; the ones with lambdas convert handles, tables and
 * the layer callback. A script function assigned as callback is wrapped in a small callable type,
 * which lets the property getter recognise it and hand the same function back.
 */
#include "Platform/Assets/Lua/AssetsLua.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Function.h"
#include "Scripts/WorldMap/WorldMapLua.h"
#include "Scripts/WorldMap/WorldMapManager.h"
#include "Scripts/WorldMap/WorldMapTexts.h"

#include <fmt/format.h>

#include <optional>

namespace texts = world_map_texts;

namespace {

// A script function held as the ground-layer callback, kept by type so the getter can give it back. It is
// called in the middle of the map's update: a failure is logged and the update goes on, and a function
// whose environment a restart closed is passed over.
struct LuaLayerChange {
    // Handed back by the getter, so script reads the function it assigned.
    lua::Function function;
    void operator()(std::int32_t index) const {
        // Checked on each call, because the callback can stay stored in the manager after the Lua
        // environment has closed.
        if (!function.Alive())
            return;
        // TryCall reports a script error as a value, so nothing is thrown into the update that
        // triggered the callback. The log entry carries the message, then the traceback.
        if (auto failure = function.TryCall(index))
            engine::LogSink::Write(engine::LogType::Error,
                                   fmt::format(fmt::runtime(texts::kLayerChangeFailed), failure->Message(),
                                               failure->Traceback()));
    }
};

} // namespace

// Registers the class in the given environment's state, so a newly created environment needs its
// own call. The names are what scripts use; renaming one breaks them.
void BindWorldMapManager(lua::Environment& environment) {
    using M = WorldMapManager;
    lua::Class<M, engine::Component>(environment.State(), std::string(texts::kLuaWorldMapManager))
        .Static("Instance", [] { return M::Instance(); })
        .Method("LoadMapData",
                [](M& manager, const std::string& location) -> std::optional<assets::ScriptAssetHandle> {
                    // Script gets nil when no handle came back, otherwise a wrapper that shares
                    // ownership of the handle.
                    auto handle = manager.LoadMapData(location);
                    if (!handle)
                        return std::nullopt;
                    return assets::ScriptAssetHandle{std::move(handle)};
                })
        .Method("ShowMap", &M::ShowMap)
        .Method("ShowRuins", &M::ShowRuins)
        .Method("ShowResArea", &M::ShowResArea)
        .Method("UpdateResArea", &M::UpdateResArea)
        .Method("SetHiddenDecorationGrid", &M::SetHiddenDecorationGrid)
        .Method("IsHiddenDecorationGrid", &M::IsHiddenDecorationGrid)
        .Method("ClearHiddenDecorationGrids", &M::ClearHiddenDecorationGrids)
        .Method("IsBlock", &M::IsBlock)
        .Method("GetSpriteRenderer", &M::GetSpriteRenderer)
        .Method("RecycleSpriteRenderer", &M::RecycleSpriteRenderer)
        .Method("GetCamera", &M::GetCamera)
        .Method("Dispose", &M::Dispose)
        .Property("MapData", &M::GetMapData)
        .Property("_blockLayers", [](const M& manager) { return &manager.GetBlockLayers(); })
        .Property("_blockFlagArray", [](const M& manager) { return &manager.GetBlockFlagArray(); })
        .Field("DecorationAutoScaleRefSize", &M::DecorationAutoScaleRefSize)
        .Field("DecorationAutoScaleMaxSize", &M::DecorationAutoScaleMaxSize)
        .Property(
            "OnGroundLayerChange",
            [](const M& manager) -> std::optional<lua::Function> {
                // target returns null unless the slot holds exactly this type, so an empty slot
                // and a callback set from C++ both read as nil.
                if (const auto* held = manager.OnGroundLayerChange.target<LuaLayerChange>())
                    return held->function;
                return std::nullopt;
            },
            [](M& manager, const std::optional<lua::Function>& function) {
                // Assigning nil empties the slot, and a new function replaces the previous one, so
                // there is one listener at a time.
                manager.OnGroundLayerChange =
                    function ? std::function<void(std::int32_t)>(LuaLayerChange{*function}) : nullptr;
            });
}
