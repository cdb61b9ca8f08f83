#pragma once

#include "Scripts/Common/SDK/CheckPoint.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

// The launch funnel and the event analytics SDK, for the scripts and the launcher. Failures of
// the analytics SDK or of the SDK bridge reach the caller.
class AnalyticsSDK {
public:
    // Builds the description table anew and sets the distinct id as a super property.
    static void InitCheckPoints();
    // Sends one funnel step with its description and whether this device reaches it for the
    // first time; a code outside the table is only logged.
    static void CheckPoint(int32_t checkPoint);

    // The analytics SDK is set up outside the client.
    static void Init(const std::string& appId);
    static void Login(const std::string& accountId);
    static void Logout();
    static void Track(const std::string& evt, const nlohmann::json& properties);
    static void SetSuperProperties(const nlohmann::json& properties);
    static void SetUserProperties(const nlohmann::json& properties);
    // The empty text when the SDK has none.
    static std::string GetDistinctId();

    // Code to description; a check point recorded before InitCheckPoints builds it on first use.
    static const std::map<int32_t, std::string>& CheckPointDescriptions();
};
