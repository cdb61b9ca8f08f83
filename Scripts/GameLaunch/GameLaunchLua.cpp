/*
 * Makes the launcher available to the Lua scripts. BindGameLaunch registers two enums and the
 * GameLaunch class, whose properties and methods lead straight to the C++ members. The conversion
 * for the server list stands before it, since the specialization has to be declared before the
 * ServerURLs binding first uses it.
 */
#include "Scripts/GameLaunch/GameLaunch.h"

#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"

namespace {

constexpr const char* kNeedCheckResUpdateDoc =
    "True in the host play mode: only then do the scripts run the content update.";
constexpr const char* kRestartGameDoc =
    "Restarts the scripts on the current content one frame later (after UpdateComplete).";
constexpr const char* kShowLoginVideoDoc = "Shows or hides the login visuals and the login video.";

} // namespace

// The server list reaches the scripts as an array of ServerURL values.
template <> struct lua::Value<std::vector<ServerURL>> {
    // Any table matches, whatever it holds, because the elements are not looked at; other values
    // get -1.
    static int Score(lua_State* L, int idx) { return lua_istable(L, idx) ? 1 : -1; }
    // Leaves one new table on top of the Lua stack, also for an empty list.
    static void Push(lua_State* L, const std::vector<ServerURL>& servers) {
        lua_createtable(L, static_cast<int>(servers.size()), 0);
        for (size_t i = 0; i < servers.size(); ++i) {
            Value<ServerURL>::Push(L, servers[i]);
            // Lua arrays start at 1, so servers[0] lands at index 1. The call pops the value just
            // pushed, which brings the table back to the top for the next round.
            lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
        }
    }
    static std::string Doc() { return Value<ServerURL>::Doc() + "[]"; }
};

void BindGameLaunch(lua::Environment& environment) {
    lua_State* L = environment.State();
    lua::Enum<ERechargeMode>(L, "ERechargeMode")
        .Value("Auto", ERechargeMode::Auto)
        .Value("Gm", ERechargeMode::Gm)
        .Value("SDK", ERechargeMode::SDK)
        .Value("SDKSimulate", ERechargeMode::SDKSimulate)
        .Value("SDKCheck", ERechargeMode::SDKCheck);
    lua::Enum<EGMMode>(L, "EGMMode")
        .Value("Auto", EGMMode::Auto)
        .Value("On", EGMMode::On)
        .Value("Off", EGMMode::Off);

    using G = GameLaunch;
    // Instance is looked up through a function on access, not captured while binding. Each Doc
    // call belongs to the member registered just before it, so the two must stay together when
    // entries are moved.
    lua::Class<G>(L, "GameLaunch")
        .StaticProperty("Instance", [] { return G::Instance(); })
        .Property("LoginUI", &G::LoginUI)
        .Property("RechargeMode", &G::RechargeMode)
        .Property("GMMode", &G::GMMode)
        .Property("Reporter", &G::Reporter)
        .Property("Debug", &G::Debug)
        .Property("AccountHistory", &G::AccountHistory)
        .Property("InnerBtn", &G::InnerBtn)
        .Property("ServerURLs", &G::ServerURLs)
        .Property("NeedCheckResUpdate", &G::NeedCheckResUpdate)
        .Doc(kNeedCheckResUpdateDoc)
        .Method("RestartGame", &G::RestartGame)
        .Doc(kRestartGameDoc)
        .Method("ShowLoginVideo", &G::ShowLoginVideo)
        .Doc(kShowLoginVideoDoc, {"show"});
}
