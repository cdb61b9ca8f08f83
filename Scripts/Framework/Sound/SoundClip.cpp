/*
 * Turns a clip's location into a load handle, and a loaded handle into a clip that an audio source
 * can play. Both steps report failure with a null pointer, which the sound manager treats as a
 * failed load.
 */
#include "Scripts/Framework/Sound/SoundClip.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Framework/Sound/SoundTexts.h"

std::shared_ptr<audio::AudioClip> MakePlayableClip(const assets::AssetHandle& handle) {
    const auto* asset = handle.GetAsset<assets::AudioClip>();
    if (asset == nullptr) {
        return nullptr;
    }
    return std::make_shared<audio::AudioClip>(asset->GetName(), asset->GetLength());
}

std::shared_ptr<assets::AssetHandle> LoadSoundClip(const std::string& location, bool sync) {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (package == nullptr) {
        return nullptr;
    }
    // A misspelt name would otherwise play nothing without a word.
    if (!package->CheckLocationValid(location)) {
        // Only logged: the load is still requested, so the caller handles the outcome like that of
        // any other load.
        Logger::LogError(sound_texts::kUnknownClip, location);
    }
    if (!sync || package->IsNeedDownloadFromRemote(location)) {
        return package->LoadAssetAsync(location, assets::AssetType::AudioClip);
    }
    return package->LoadAssetSync(location, assets::AssetType::AudioClip);
}
