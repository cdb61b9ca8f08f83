/*
 * Checks funnel codes against a description table before handing them to the SDK bridge, and
 * passes logins, events and properties to one named analytics instance. The table is a shared
 * static, rebuilt by InitCheckPoints and otherwise built on first use. First-time flags live in
 * the engine preferences, one key per code.
 */
#include "Scripts/Common/SDK/AnalyticsSDK.h"

#include "Platform/Engine/Preferences.h"
#include "Platform/Sdk/Analytics.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/SDK/NativeServiceTexts.h"
#include "Scripts/Common/SDK/VornikSDK.h"

#include <optional>

namespace {
namespace texts = native_texts::funnel;

// Stays without a value until the first build, which is how CheckPointDescriptions knows it has to
// build.
std::optional<std::map<int32_t, std::string>>& DescriptionTable() {
    static std::optional<std::map<int32_t, std::string>> table;
    return table;
}

void BuildDescriptions() {
    std::map<int32_t, std::string> table;
    for (const auto& [code, description] : texts::kDescriptions)
        table.emplace(code, std::string(description));
    // A rebuild replaces the entries, so iterators and references to earlier entries must not be
    // kept across InitCheckPoints.
    DescriptionTable() = std::move(table);
}
} // namespace

void AnalyticsSDK::InitCheckPoints() {
    BuildDescriptions();
    SetSuperProperties({{std::string(texts::kDistinctIdProperty), GetDistinctId()}});
}

const std::map<int32_t, std::string>& AnalyticsSDK::CheckPointDescriptions() {
    if (!DescriptionTable())
        BuildDescriptions();
    return *DescriptionTable();
}

void AnalyticsSDK::CheckPoint(int32_t checkPoint) {
    const auto& descriptions = CheckPointDescriptions();
    auto found = descriptions.find(checkPoint);
    if (found == descriptions.end()) {
        Logger::LogError(texts::kUnknownCheckPoint, checkPoint);
        return;
    }
    const std::string key = std::string(texts::kFirstTimeKeyPrefix) + std::to_string(checkPoint);
    // A missing key reads as 0: the first 1000 stores CheckPoint_1000 and sends 1, later ones send
    // 0.
    const bool firstTime = engine::Preferences::GetInt(key, 0) == 0;
    // Stored before the send, so a step whose send throws still counts as reached.
    if (firstTime)
        engine::Preferences::SetInt(key, 1);
    VornikSDK::CheckPoint(checkPoint, found->second, firstTime ? 1 : 0);
}

void AnalyticsSDK::Init(const std::string&) {}

void AnalyticsSDK::Login(const std::string& accountId) {
    sdk::Analytics::Login(texts::kAnalyticsInstance, accountId);
}

void AnalyticsSDK::Logout() {
    sdk::Analytics::Logout(texts::kAnalyticsInstance);
}

void AnalyticsSDK::Track(const std::string& evt, const nlohmann::json& properties) {
    sdk::Analytics::Track(texts::kAnalyticsInstance, evt, properties);
}

void AnalyticsSDK::SetSuperProperties(const nlohmann::json& properties) {
    sdk::Analytics::SetSuperProperties(texts::kAnalyticsInstance, properties);
}

void AnalyticsSDK::SetUserProperties(const nlohmann::json& properties) {
    sdk::Analytics::UserSet(texts::kAnalyticsInstance, properties);
}

std::string AnalyticsSDK::GetDistinctId() {
    return sdk::Analytics::GetDistinctId(texts::kAnalyticsInstance).value_or(std::string());
}
