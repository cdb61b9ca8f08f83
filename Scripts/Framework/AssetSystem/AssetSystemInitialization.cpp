/*
 * Holds the play mode as component data, starts the package routine from Awake and builds the host
 * URLs that the routine gives to the remote services. The configuration source is shared by all
 * instances and has to be set before HostUrl is called for the URL to carry a resource host.
 */
#include "Scripts/Framework/AssetSystem/AssetSystemInitialization.h"

#include "Platform/Engine/AppInfo.h"
#include "Scripts/Config/GameDefine.h"
#include "Scripts/Framework/AssetSystem/AssetInitTexts.h"
#include "Scripts/Framework/AssetSystem/InitPackageRoutine.h"
#include "Scripts/GameLaunch/AppConfig.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

namespace texts = assetsystem::texts;

AssetSystemInitialization::AppConfigSource& ConfigSource() {
    // A local static is built on first use, so the source can be set or read at any point of
    // program start.
    static AssetSystemInitialization::AppConfigSource source;
    return source;
}

} // namespace

engine::Routine AssetSystemInitialization::InitPackage(int playMode, bool async) {
    return InitPackageRoutine(playMode, async);
}

std::string AssetSystemInitialization::PlatformFolder() {
    return std::string(engine::AppInfo::Current().platform == engine::PlatformKind::IPhone
                           ? GameDefine::PlatformFolderIos
                           : GameDefine::PlatformFolderOther);
}

std::string AssetSystemInitialization::HostUrl(int index) {
    const AppConfig* config = ConfigSource() ? ConfigSource()() : nullptr;
    // With a resource URL "R" and a platform folder "P" the result is "R/P/Bundles"; without a
    // configuration it is "/P/Bundles".
    const std::string resourceUrl = config != nullptr ? config->GetResURL(index) : std::string();
    return resourceUrl + std::string(texts::UrlSeparator) + PlatformFolder() + std::string(texts::HostSuffix);
}

void AssetSystemInitialization::SetAppConfigSource(AppConfigSource source) {
    ConfigSource() = std::move(source);
}

void AssetSystemInitialization::Deserialize(const nlohmann::json& fields) {
    if (!fields.is_object()) {
        return;
    }
    const auto found = fields.find(std::string(texts::FieldPlayMode));
    // A missing or non-integer value leaves PlayMode as it was.
    if (found != fields.end() && found->is_number_integer()) {
        PlayMode = found->get<int>();
    }
}

void AssetSystemInitialization::Serialize(nlohmann::json& fields) const {
    fields[std::string(texts::FieldPlayMode)] = PlayMode;
}

void AssetSystemInitialization::Awake() {
    StartRoutine(InitPackage(PlayMode, false));
}
