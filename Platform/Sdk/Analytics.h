#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

enum class AnalyticsOp {
    Login,
    Logout,
    Track,
    SetSuperProperties,
    UnsetSuperProperty,
    ClearSuperProperties,
    UserSet,
    UserSetOnce,
    UserAdd,
    UserUnset,
    GetDistinctId,
    GetDeviceId,
};

// One call that the analytics SDK accepted.
struct AnalyticsCall {
    AnalyticsOp op;
    std::string instance;
    std::string name;          // account id, event name or property name
    nlohmann::json properties; // as given
    nlohmann::json sent;       // for Track: the event's properties over the super properties
};

// A recording stand-in of the event analytics SDK. Every call names its analytics instance;
// each instance keeps its own account, distinct id, super and user properties. Properties are
// JSON objects (anything else is refused as a failure). Thread-safe.
class Analytics {
public:
    static void Login(std::string_view instance, std::string accountId);
    static void Logout(std::string_view instance);
    static void Track(std::string_view instance, std::string event, const nlohmann::json& properties);
    static void SetSuperProperties(std::string_view instance, const nlohmann::json& properties);
    static void UnsetSuperProperty(std::string_view instance, std::string_view name);
    static void ClearSuperProperties(std::string_view instance);
    static void UserSet(std::string_view instance, const nlohmann::json& properties);
    static void UserSetOnce(std::string_view instance, const nlohmann::json& properties);
    static void UserAdd(std::string_view instance, const nlohmann::json& properties);
    static void UserUnset(std::string_view instance, std::string_view name);
    // None until the test sets one.
    static std::optional<std::string> GetDistinctId(std::string_view instance);
    static std::optional<std::string> GetDeviceId();

    // Test side.
    static void SetDistinctId(std::string_view instance, std::optional<std::string> id);
    static void SetDeviceId(std::optional<std::string> id);
    // Every later call of the operation throws SdkException with this message; none clears it.
    static void SetFailure(AnalyticsOp op, std::optional<std::string> message);
    static std::optional<std::string> AccountId(std::string_view instance);
    static nlohmann::json SuperProperties(std::string_view instance);
    static nlohmann::json UserProperties(std::string_view instance);
    static std::vector<AnalyticsCall> Calls();
    static void Reset();
};

} // namespace sdk
