/*
 * Restores the launcher's settings from a JSON object and writes them back. Reading stores names,
 * and for the two configurations it also loads and parses the resource that the name points to.
 * Writing saves the play mode and the names but none of the parsed contents, so a later read loads
 * them again. A bad field is logged and the remaining ones are still read.
 */
#include "Scripts/GameLaunch/GameLaunch.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/Resources.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"

#include <nlohmann/json.hpp>

namespace texts = game_launch_texts;

namespace {

// The text under key into value; a member of another type is logged and leaves value as it is.
bool ReadText(const nlohmann::json& fields, std::string_view key, std::string& value) {
    auto found = fields.find(key);
    if (found == fields.end())
        return false;
    if (!found->is_string()) {
        Logger::LogError(texts::kFieldType, key, texts::kExpectedText);
        return false;
    }
    value = found->get<std::string>();
    return true;
}

// A configuration asset is a JSON file among the app's built-in resources, named by the scene.
template <class Config>
std::optional<Config> LoadConfig(std::string_view field, const std::string& resourceName) {
    auto asset = assets::Resources::Load(resourceName, assets::AssetType::Json);
    // The cast also gives null for a null asset, so a missing resource and one of another type end
    // in the same log line.
    const auto* json = dynamic_cast<const assets::JsonAsset*>(asset.get());
    if (!json) {
        Logger::LogError(texts::kConfigFailed, field, resourceName, texts::kNotLoaded);
        return std::nullopt;
    }
    std::string error;
    std::optional<Config> config = Config::FromJson(json->Data(), error);
    if (!config)
        Logger::LogError(texts::kConfigFailed, field, resourceName, error);
    return config;
}

// An empty name leaves its key out, which ReadText later takes as absent without logging an error.
void Write(nlohmann::json& fields, std::string_view key, const std::string& value) {
    if (!value.empty())
        fields[std::string(key)] = value;
}

} // namespace

void GameLaunch::Deserialize(const nlohmann::json& fields) {
    if (!fields.is_object())
        return;
    if (auto mode = fields.find(texts::kFieldPlayMode); mode != fields.end()) {
        // Only JSON integers pass: 2 is taken, while 2.0 or "2" is logged and PlayMode keeps its
        // value.
        if (mode->is_number_integer())
            PlayMode = mode->get<int>();
        else
            Logger::LogError(texts::kFieldType, texts::kFieldPlayMode, texts::kExpectedInteger);
    }
    if (ReadText(fields, texts::kFieldAppConfig, appConfigName)) {
        // A failed load keeps the previous appConfig, whereas serverURLConfig below takes the
        // empty result.
        if (auto config = LoadConfig<AppConfig>(texts::kFieldAppConfig, appConfigName))
            appConfig = std::move(*config);
    }
    if (ReadText(fields, texts::kFieldServerURLConfig, serverURLConfigName))
        serverURLConfig = LoadConfig<ServerURLConfig>(texts::kFieldServerURLConfig, serverURLConfigName);
    ReadText(fields, texts::kFieldLogoImg, logoImgName);
    ReadText(fields, texts::kFieldLoginBgImg, loginBgImgName);
    ReadText(fields, texts::kFieldLoginVideo, loginVideoName);
    ReadText(fields, texts::kFieldReporterGo, reporterGoName);
}

void GameLaunch::Serialize(nlohmann::json& fields) const {
    fields[std::string(texts::kFieldPlayMode)] = PlayMode;
    Write(fields, texts::kFieldAppConfig, appConfigName);
    Write(fields, texts::kFieldServerURLConfig, serverURLConfigName);
    Write(fields, texts::kFieldLogoImg, logoImgName);
    Write(fields, texts::kFieldLoginBgImg, loginBgImgName);
    Write(fields, texts::kFieldLoginVideo, loginVideoName);
    Write(fields, texts::kFieldReporterGo, reporterGoName);
}
