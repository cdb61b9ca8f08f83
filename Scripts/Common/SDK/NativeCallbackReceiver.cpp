/*
 * Receives the native SDK's answers as named text messages and routes them. The constructor
 * registers every callback, so messages can arrive before OnGameStart has bound a script
 * dispatcher. Start-up answers are handled here: they set flags on VornikSDK, record check points
 * or start a retry. The remaining ones go through Forward, which needs the dispatcher bound by
 * OnGameStart, and that in turn needs an environment provider to have been set.
 */
#include "Scripts/Common/SDK/NativeCallbackReceiver.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/Common/SDK/AnalyticsSDK.h"
#include "Scripts/Common/SDK/FailureCount.h"
#include "Scripts/Common/SDK/NativeServiceTexts.h"
#include "Scripts/Common/SDK/SdkInitRetryRoutine.h"
#include "Scripts/Common/SDK/VornikSDK.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace {
namespace texts = native_texts::receiver;

// A function-local static is constructed on first use, so the provider can be set at any time,
// before a receiver exists too.
NativeCallbackReceiver::EnvironmentProvider& Provider() {
    static NativeCallbackReceiver::EnvironmentProvider provider;
    return provider;
}

void LogInfo(std::string_view prefix, const std::string& text) {
    engine::LogSink::Write(engine::LogType::Info, std::string(prefix) + text);
}

// The steps recorded through here, 1100, 1200 and 2800, all have descriptions, so none ends as an
// unknown code.
void RecordCheckPoint(CheckPoint checkPoint) {
    AnalyticsSDK::CheckPoint(static_cast<int32_t>(checkPoint));
}
} // namespace

NativeCallbackReceiver::NativeCallbackReceiver() {
    using R = NativeCallbackReceiver;
    Listen(texts::kOnInitSDKSuccess, &R::OnInitSDKSuccess);
    Listen(texts::kOnInitSDKFailed, &R::OnInitSDKFailed);
    Listen(texts::kOnSDKAction, &R::OnSDKAction);
    Listen(texts::kOnLoginSuccess, &R::OnLoginSuccess);
    Listen(texts::kOnLoginReturn, &R::OnLoginReturn);
    Listen(texts::kOnPaymentResult, &R::OnPaymentResult);
    Listen(texts::kOnBindResult, &R::OnBindResult);
    Listen(texts::kOnGetBindInfoBits, &R::OnGetBindInfoBits);
    Listen(texts::kOnReportResult, &R::OnReportResult);
    Listen(texts::kOnSurveyResult, &R::OnSurveyResult);
    Listen(texts::kHasCustomerMsg, &R::HasCustomerMsg);
    Listen(texts::kOnStoreReviewed, &R::OnStoreReviewed);
    Listen(texts::kOnPhotoPicked, &R::OnPhotoPicked);
    Listen(texts::kOnPermissionGranted, &R::OnPermissionGranted);
    Listen(texts::kOnPermissionDenied, &R::OnPermissionDenied);
}

void NativeCallbackReceiver::SetEnvironmentProvider(EnvironmentProvider provider) {
    Provider() = std::move(provider);
}

void NativeCallbackReceiver::Listen(std::string_view method,
                                    void (NativeCallbackReceiver::*callback)(const std::string&)) {
    // The handler holds a plain pointer to this receiver, so it is valid only as long as the
    // receiver lives.
    RegisterMessage(std::string(method),
                    [this, callback](const engine::MessageArg& arg) { (this->*callback)(arg.GetText()); });
}

void NativeCallbackReceiver::OnGameStart() {
    // An unset provider and one that returns null are treated alike. Both, like a disposed
    // environment, are logged and leave the current dispatcher as it was.
    lua::Environment* environment = Provider() ? Provider()() : nullptr;
    if (!environment || environment->Disposed()) {
        engine::LogSink::Write(engine::LogType::Error, texts::kNoEnvironment);
        return;
    }
    std::optional<lua::Table> table = environment->Global().GetTable(texts::kDispatcherTable);
    if (!table)
        throw std::runtime_error(
            fmt::format(fmt::runtime(texts::kNoDispatcherTable), texts::kDispatcherTable));
    // A table without the function is no error: an empty function then replaces the previous
    // dispatcher.
    dispatcher = table->GetFunction(texts::kDispatcherFunction).value_or(lua::Function());
}

void NativeCallbackReceiver::OnInitSDKSuccess(const std::string& rv) {
    LogInfo(texts::kInitSuccessPrefix, rv);
    // Set before the check point is recorded, so an analytics failure there cannot leave a
    // successful start unmarked.
    VornikSDK::SetInitSuccess(true);
    RecordCheckPoint(CheckPoint::SDKInitSucc);
}

void NativeCallbackReceiver::OnInitSDKFailed(const std::string& strFailedTime) {
    LogInfo(texts::kInitFailedPrefix, strFailedTime);
    std::optional<int32_t> failures = ParseFailureCount(strFailedTime);
    // With the limit of 3, reported counts of 1 and 2 start another attempt, while 3 or unreadable
    // text ends in the timeout flag.
    if (failures && *failures < texts::kMaxInitAttempts)
        StartRoutine(std::make_unique<SdkInitRetryRoutine>());
    else
        VornikSDK::SetInitTimeout(true);
}

void NativeCallbackReceiver::OnSDKAction(const std::string& action) {
    LogInfo(texts::kActionPrefix, action);
    // Other actions are logged and otherwise ignored.
    if (action == texts::kActionInitStart)
        RecordCheckPoint(CheckPoint::SDKInitStart);
    else if (action == texts::kActionLoginStart)
        RecordCheckPoint(CheckPoint::SDKLoginStart);
}

void NativeCallbackReceiver::Forward(std::string_view eventName, const std::string& payload) {
    // Checked on each call because the environment can be disposed after the dispatcher was bound.
    if (!dispatcher.Alive())
        return;
    dispatcher.Call(std::string(eventName), payload);
}

// This and the callbacks below hand the payload on unparsed, so its format is a matter between the
// native side and the scripts.
void NativeCallbackReceiver::OnLoginSuccess(const std::string& jsonData) {
    Forward(texts::kEventLoginSuccess, jsonData);
}

void NativeCallbackReceiver::OnLoginReturn(const std::string& result) {
    Forward(texts::kEventLoginReturn, result);
}

void NativeCallbackReceiver::OnPaymentResult(const std::string& result) {
    Forward(texts::kEventPaymentResult, result);
}

void NativeCallbackReceiver::OnBindResult(const std::string& result) {
    Forward(texts::kEventBindResult, result);
}

void NativeCallbackReceiver::OnGetBindInfoBits(const std::string& result) {
    Forward(texts::kEventBindInfo, result);
}

void NativeCallbackReceiver::OnReportResult(const std::string& result) {
    Forward(texts::kEventReportResult, result);
}

void NativeCallbackReceiver::OnSurveyResult(const std::string& result) {
    Forward(texts::kEventSurveyResult, result);
}

// The one forwarded event whose name lacks the "On" prefix; scripts match the exact text.
void NativeCallbackReceiver::HasCustomerMsg(const std::string& result) {
    Forward(texts::kEventCustomerMessage, result);
}

void NativeCallbackReceiver::OnStoreReviewed(const std::string& result) {
    Forward(texts::kEventStoreReview, result);
}

void NativeCallbackReceiver::OnPhotoPicked(const std::string& path) {
    Forward(texts::kEventPhotoPicked, path);
}

void NativeCallbackReceiver::OnPermissionGranted(const std::string& permission) {
    Forward(texts::kEventPermissionGranted, permission);
}

// A denial is an event of its own, not a flag in the granted one, so scripts need to handle both
// names.
void NativeCallbackReceiver::OnPermissionDenied(const std::string& permission) {
    Forward(texts::kEventPermissionDenied, permission);
}
