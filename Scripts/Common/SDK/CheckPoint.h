#pragma once

#include <cstdint>

// The named steps of the launch funnel. Codes between them without a name are recorded as plain
// numbers.
enum class CheckPoint : int32_t {
    LaunchApp = 1000,
    SDKInitStart = 1100,
    SDKInitSucc = 1200,
    CheckUpdateStart = 1300,
    UpdateAppPrompt = 1400,
    UpdateAppCancel = 1500,
    UpdateAppAccept = 1600,
    CheckUpdateRes = 1700,
    UpdateResPrompt = 1800,
    UpdateResCancel = 1900,
    UpdateResAccept = 2000,
    UpdateResDirect = 2100,
    DownloadResDone = 2200,
    UnzipResStart = 2300,
    UnzipResDone = 2400,
    CheckResDone = 2500,
    CheckUpdateEnd = 2600,
    SDKInitTimeoutPrompt = 2700,
    SDKLoginStart = 2800,
    SDKLoginSuccess = 2900,
    LoginAccountSvrStart = 3000,
    LoginAccountSvrSucc = 3100,
    RoleCreate = 3200,
    LoginLoginSvrStart = 3300,
    LoginLoginSvrSucc = 3400,
    LoginGameSvrStart = 3500,
    LoginGameSvrSucc = 3600,
    EnterGame = 3700,
};
