/*
 * Exposes the funnel codes and the static analytics functions to Lua scripts under fixed names, so
 * that scripts and C++ share one set of codes and one path to the SDK.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Json.h"
#include "Scripts/Common/SDK/AnalyticsSDK.h"
#include "Scripts/Common/SDK/SDKLua.h"

void BindAnalyticsSDK(lua::Environment& environment) {
    lua_State* L = environment.State();
    using C = CheckPoint;
    // Names are paired with enumerators by hand, so a step added to CheckPoint has no name in
    // scripts until it is added here too. Described codes without an enumerator, such as 2610 or
    // 2670, can be passed only as plain numbers.
    lua::Enum<C>(L, "CheckPoint")
        .Value("LaunchApp", C::LaunchApp)
        .Value("SDKInitStart", C::SDKInitStart)
        .Value("SDKInitSucc", C::SDKInitSucc)
        .Value("CheckUpdateStart", C::CheckUpdateStart)
        .Value("UpdateAppPrompt", C::UpdateAppPrompt)
        .Value("UpdateAppCancel", C::UpdateAppCancel)
        .Value("UpdateAppAccept", C::UpdateAppAccept)
        .Value("CheckUpdateRes", C::CheckUpdateRes)
        .Value("UpdateResPrompt", C::UpdateResPrompt)
        .Value("UpdateResCancel", C::UpdateResCancel)
        .Value("UpdateResAccept", C::UpdateResAccept)
        .Value("UpdateResDirect", C::UpdateResDirect)
        .Value("DownloadResDone", C::DownloadResDone)
        .Value("UnzipResStart", C::UnzipResStart)
        .Value("UnzipResDone", C::UnzipResDone)
        .Value("CheckResDone", C::CheckResDone)
        .Value("CheckUpdateEnd", C::CheckUpdateEnd)
        .Value("SDKInitTimeoutPrompt", C::SDKInitTimeoutPrompt)
        .Value("SDKLoginStart", C::SDKLoginStart)
        .Value("SDKLoginSuccess", C::SDKLoginSuccess)
        .Value("LoginAccountSvrStart", C::LoginAccountSvrStart)
        .Value("LoginAccountSvrSucc", C::LoginAccountSvrSucc)
        .Value("RoleCreate", C::RoleCreate)
        .Value("LoginLoginSvrStart", C::LoginLoginSvrStart)
        .Value("LoginLoginSvrSucc", C::LoginLoginSvrSucc)
        .Value("LoginGameSvrStart", C::LoginGameSvrStart)
        .Value("LoginGameSvrSucc", C::LoginGameSvrSucc)
        .Value("EnterGame", C::EnterGame);

    using A = AnalyticsSDK;
    // These strings are what scripts call, so renaming one breaks its callers even when the C++
    // still builds. CheckPoint takes the plain integer code rather than the enum type.
    // CheckPointDescriptions is not bound here.
    lua::Class<A>(L, "AnalyticsSDK")
        .Static("InitCheckPoints", &A::InitCheckPoints)
        .Static("CheckPoint", &A::CheckPoint)
        .Static("Init", &A::Init)
        .Static("Login", &A::Login)
        .Static("Logout", &A::Logout)
        .Static("Track", &A::Track)
        .Static("SetSuperProperties", &A::SetSuperProperties)
        .Static("SetUserProperties", &A::SetUserProperties)
        .Static("GetDistinctId", &A::GetDistinctId);
}
