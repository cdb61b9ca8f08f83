#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class ERechargeMode { Auto = 0, Gm = 1, SDK = 2, SDKSimulate = 3, SDKCheck = 4 };
enum class EGMMode { Auto = 0, On = 1, Off = 2 };

// The launcher's configuration asset. Try number index of either URL list starts at the preferred
// entry, a persisted 1-based number shared by both lists, and wraps around the list.
class AppConfig {
public:
    static constexpr size_t TranslateSignTextCount = 4;

    std::vector<std::string> VersionInfoURL;
    std::vector<std::string> ResURL;
    ERechargeMode RechargeMode = ERechargeMode::Auto;
    EGMMode GMMode = EGMMode::Auto;
    bool LoginUI = true;
    bool AccountHistory = true;
    bool InnerBtn = true;
    bool Debug = true;
    bool Reporter = false;
    bool LuaBytes = false;

    // Settings of the machine-translation client, given by the translation service.
    int32_t TranslateAppId = 0;
    std::array<std::string, TranslateSignTextCount> TranslateSignTexts;
    std::string TranslateHeaderValue;

    // "" when the list is empty.
    std::string GetVersionInfoURL(int64_t index) const;
    std::string GetResURL(int64_t index) const;
    // Makes the version URL of try index the first one tried from now on, across launches too.
    void UpdatePriorityUrlIndex(int64_t index);

    // The asset from its JSON form; none, with the reason, for a document of the wrong shape.
    static std::optional<AppConfig> FromJson(const nlohmann::json& document, std::string& error);
};
