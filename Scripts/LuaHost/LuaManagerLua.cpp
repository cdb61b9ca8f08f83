/*
 * Makes the manager available to scripts through Instance. A script that calls Restart is itself
 * running Lua code, so the call only records the request and returns, and the script continues in
 * the old environment until then.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/LuaHostLua.h"
#include "Scripts/LuaHost/LuaManager.h"

void BindLuaManager(lua::Environment& environment) {
    using M = LuaManager;
    lua::Class<M>(environment.State(), "LuaManager")
        .StaticProperty("Instance", [] { return M::Instance(); })
        .Static("CustomLoader", &M::CustomLoader)
        .Method("SafeDoString", &M::SafeDoString)
        .Method("Restart", &M::Restart)
        .Method("StopHotfix", &M::StopHotfix)
        .Method("StopGame", &M::StopGame)
        .Method("StartHotfix", &M::StartHotfix)
        .Method("ReloadScript", &M::ReloadScript)
        .Method("StartGame", &M::StartGame)
        .Method("OnInit", &M::OnInit)
        .Property("HasGameStart", &M::GetHasGameStart, &M::SetHasGameStart);
}
