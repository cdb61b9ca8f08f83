/*
 * Builds an AppConfig from a JSON object by passing its members one after another through a single
 * ConfigReader, which is tied to the caller's error string. The values go into a local AppConfig,
 * and that is returned just when the reader reports no failure at the end, so a half-read
 * configuration does not reach the caller.
 */
#include "Scripts/GameLaunch/AppConfig.h"

#include "Scripts/Config/ConfigReader.h"
#include "Scripts/GameLaunch/AppConfigTexts.h"

#include <fmt/format.h>

namespace {

namespace texts = app_config_texts;

// Maps the texts accepted in the document to the modes. A new mode needs a row here and a larger
// array size, or the reader has no name for it.
constexpr std::array<std::pair<std::string_view, ERechargeMode>, 5> kRechargeModes{{
    {texts::kAuto, ERechargeMode::Auto},
    {texts::kGm, ERechargeMode::Gm},
    {texts::kSDK, ERechargeMode::SDK},
    {texts::kSDKSimulate, ERechargeMode::SDKSimulate},
    {texts::kSDKCheck, ERechargeMode::SDKCheck},
}};

constexpr std::array<std::pair<std::string_view, EGMMode>, 3> kGMModes{{
    {texts::kAuto, EGMMode::Auto},
    {texts::kOn, EGMMode::On},
    {texts::kOff, EGMMode::Off},
}};

void ReadSignTexts(ConfigReader& reader, const nlohmann::json& document, const std::string& root,
                   AppConfig& config) {
    // Read into a vector first, because the target array has a fixed size and the count must be
    // checked before anything is copied.
    std::vector<std::string> values;
    bool present = document.contains(texts::kTranslateSignTexts);
    reader.Field(document, root, texts::kTranslateSignTexts, values);
    // Without this return, an absent list would reach the count test with 0 values and be reported
    // as wrong; the configuration's texts stay empty instead.
    if (!present || reader.Failed())
        return;
    if (values.size() != AppConfig::TranslateSignTextCount)
        return reader.Fail(config_texts::kWrongCount,
                           ConfigReader::MemberPath(root, texts::kTranslateSignTexts),
                           fmt::format("{}", AppConfig::TranslateSignTextCount));
    std::move(values.begin(), values.end(), config.TranslateSignTexts.begin());
}

} // namespace

std::optional<AppConfig> AppConfig::FromJson(const nlohmann::json& document, std::string& error) {
    // Callers may reuse the string, so text from an earlier call must not pass for this call's
    // reason.
    error.clear();
    ConfigReader reader(error);
    std::string root(config_texts::kRoot);
    if (!reader.RequireObject(document, root))
        return std::nullopt;
    AppConfig config;
    reader.Field(document, root, texts::kVersionInfoURL, config.VersionInfoURL);
    reader.Field(document, root, texts::kResURL, config.ResURL);
    reader.Field(document, root, texts::kRechargeMode, config.RechargeMode, kRechargeModes);
    reader.Field(document, root, texts::kGMMode, config.GMMode, kGMModes);
    reader.Field(document, root, texts::kLoginUI, config.LoginUI);
    reader.Field(document, root, texts::kAccountHistory, config.AccountHistory);
    reader.Field(document, root, texts::kInnerBtn, config.InnerBtn);
    reader.Field(document, root, texts::kDebug, config.Debug);
    reader.Field(document, root, texts::kReporter, config.Reporter);
    reader.Field(document, root, texts::kLuaBytes, config.LuaBytes);
    reader.Field(document, root, texts::kTranslateAppId, config.TranslateAppId);
    ReadSignTexts(reader, document, root, config);
    reader.Field(document, root, texts::kTranslateHeaderValue, config.TranslateHeaderValue);
    if (reader.Failed())
        return std::nullopt;
    return config;
}
