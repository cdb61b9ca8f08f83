#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of the remote version file.
struct VersionInfo {
    std::string bundleId;
    std::string version;
    std::string res;
    std::string latestRes;
    std::string appUrl;
    std::string rv;
    int32_t server = 0;
    int32_t loginType = 0;
    int32_t sr = 0;
    int32_t gf = 0;
    std::string videoBlackList;
};

// The version file: its list of entries.
struct VersionInfos {
    std::vector<VersionInfo> versions;

    // The text after the fixed clean-up replacements.
    static std::string CleanText(std::string text);
    // None, with the reason, for text that is no JSON object with a list of entries.
    static std::optional<VersionInfos> Parse(std::string_view text, std::string& error);
    // The first entry for the app id (exact comparison), or null.
    const VersionInfo* Find(std::string_view appId) const;
};
