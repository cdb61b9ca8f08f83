#pragma once

#include "Platform/Lua/Function.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"

#include <functional>
#include <string>
#include <string_view>

namespace lua {
class Environment;
}

// The scene object the native SDK answers by name. The three start-up answers become the SDK
// bridge's start flags and funnel check points; every other answer goes to the scripts'
// dispatcher as (event name, payload). Forwarded payloads are never logged: they carry login
// data. Main thread only.
class NativeCallbackReceiver : public ComponentSingleton<NativeCallbackReceiver> {
public:
    // Gives the Lua host's current environment (null when there is none).
    using EnvironmentProvider = std::function<lua::Environment*()>;

    NativeCallbackReceiver();

    // Set by the Lua host.
    static void SetEnvironmentProvider(EnvironmentProvider provider);

    // Binds the dispatcher of the current environment. Throws std::runtime_error, keeping the
    // previous dispatcher, when the environment has no dispatcher table.
    void OnGameStart();

    void OnInitSDKSuccess(const std::string& rv);
    void OnInitSDKFailed(const std::string& strFailedTime);
    void OnSDKAction(const std::string& action);

    void OnLoginSuccess(const std::string& jsonData);
    void OnLoginReturn(const std::string& result);
    void OnPaymentResult(const std::string& result);
    void OnBindResult(const std::string& result);
    void OnGetBindInfoBits(const std::string& result);
    void OnReportResult(const std::string& result);
    void OnSurveyResult(const std::string& result);
    void HasCustomerMsg(const std::string& result);
    void OnStoreReviewed(const std::string& result);
    void OnPhotoPicked(const std::string& path);
    void OnPermissionGranted(const std::string& permission);
    void OnPermissionDenied(const std::string& permission);

private:
    void Listen(std::string_view method, void (NativeCallbackReceiver::*callback)(const std::string&));
    // Dropped while there is no dispatcher or its environment was disposed; a dispatcher error
    // reaches the sender as lua::Error.
    void Forward(std::string_view eventName, const std::string& payload);

    lua::Function dispatcher;
};
