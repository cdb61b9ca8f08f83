/*
 * Parses the first scene and checks that its launcher names an app configuration that loads and is
 * accepted, before the engine gets the document. The search walks the raw JSON through two
 * functions that call each other, one for an object and one for a list. The parsed configuration
 * is dropped and only the scene is returned. Overrides are applied later, to the built launcher.
 */
#include "app/FirstScene.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/Resources.h"
#include "Scripts/GameLaunch/AppConfig.h"
#include "Scripts/GameLaunch/GameLaunch.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"
#include "app/RunnerTexts.h"

#include <fmt/format.h>

#include <fstream>
#include <string_view>

namespace {

namespace texts = runner_texts;

// Declared ahead because the two searches call each other. The result points into the searched
// document and is valid no longer than it.
const nlohmann::json* FindLauncherFields(const nlohmann::json& object);

// The launcher fields of the first object of owner's `list` member that has them.
const nlohmann::json* FindLauncherFieldsIn(const nlohmann::json& owner, std::string_view list) {
    auto objects = owner.find(list);
    if (objects == owner.end() || !objects->is_array())
        return nullptr;
    for (const nlohmann::json& object : *objects) {
        if (const nlohmann::json* found = FindLauncherFields(object))
            return found;
    }
    return nullptr;
}

// The fields of the first launcher component in the object tree, depth first.
const nlohmann::json* FindLauncherFields(const nlohmann::json& object) {
    if (!object.is_object())
        return nullptr;
    if (auto components = object.find(texts::kSceneComponents);
        components != object.end() && components->is_array()) {
        for (const nlohmann::json& component : *components) {
            if (!component.is_object() ||
                component.value(std::string(texts::kSceneType), std::string()) != texts::kLauncherComponent)
                continue;
            // The first launcher component settles this object: without a fields object the answer
            // is null and its children are not searched, though the list search that called goes
            // on to the next sibling.
            auto fields = component.find(texts::kSceneFields);
            return fields != component.end() && fields->is_object() ? &*fields : nullptr;
        }
    }
    return FindLauncherFieldsIn(object, texts::kSceneChildren);
}

bool CheckAppConfig(const std::string& name, std::string& error) {
    const std::string folder = assets::Resources::GetRoot();
    const auto asset = assets::Resources::Load(name, assets::AssetType::Json);
    // The cast gives null both for a missing asset and for one of another type, so both get the
    // same message.
    const auto* json = dynamic_cast<const assets::JsonAsset*>(asset.get());
    if (json == nullptr) {
        error = fmt::format(fmt::runtime(texts::kConfigMissing), name, folder);
        return false;
    }
    std::string reason;
    if (!AppConfig::FromJson(json->Data(), reason)) {
        error = fmt::format(fmt::runtime(texts::kConfigRefused), name, folder, reason);
        return false;
    }
    return true;
}

} // namespace

std::optional<nlohmann::json> LoadFirstScene(const std::filesystem::path& file, std::string& error) {
    nlohmann::json scene;
    try {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened reads as empty input, which the parser rejects by throwing,
        // so it is reported here as well.
        scene = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        error = fmt::format(fmt::runtime(texts::kNotJson), e.what());
        return std::nullopt;
    }
    const nlohmann::json* fields =
        scene.is_object() ? FindLauncherFieldsIn(scene, texts::kSceneObjects) : nullptr;
    if (fields == nullptr) {
        error = texts::kNoLauncherFields;
        return std::nullopt;
    }
    auto config = fields->find(game_launch_texts::kFieldAppConfig);
    if (config == fields->end() || !config->is_string()) {
        error = texts::kNoAppConfig;
        return std::nullopt;
    }
    if (!CheckAppConfig(config->get<std::string>(), error))
        return std::nullopt;
    return scene;
}

void ApplyOverrides(GameLaunch& launcher, const LauncherOverrides& overrides) {
    // An override that was not given leaves the launcher's value alone. The optional is tested,
    // not the number, so play mode 0 still counts as given.
    if (overrides.playMode)
        launcher.PlayMode = *overrides.playMode;
    if (overrides.versionUrl)
        launcher.appConfig.VersionInfoURL = {*overrides.versionUrl};
    if (overrides.resourceUrl)
        launcher.appConfig.ResURL = {*overrides.resourceUrl};
}
