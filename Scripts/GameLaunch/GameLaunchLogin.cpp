/*
 * Picks, shows and hides the pictures and the video of the login screen. The skin follows from a
 * stored time window and the logo also from the language. Each asset that loads leaves its handle
 * in loginHandles, which keeps it in use until HideLoginVisuals releases them all.
 * ShowLoginVisuals checks for the default package first, because the two Keep methods use it
 * without a check of their own.
 */
#include "Scripts/GameLaunch/GameLaunch.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/WallClock.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Common/Platform/PlatformUtil.h"
#include "Scripts/GameLaunch/GameLaunchTexts.h"

#include <chrono>
#include <cstdint>

namespace texts = game_launch_texts;

namespace {

// Skin "festival" and language 10 give "LoginLogo_festival_10".
std::string LogoLocation(std::string_view skin, int language) {
    return Logger::Format(texts::kLogoLocationFormat, skin, language);
}

std::string FailureOf(const assets::HandleBase& handle) {
    return handle.LastError().empty() ? std::string(texts::kNotLoaded) : handle.LastError();
}

} // namespace

// A stored language wins; the system language is just the default for a missing preference.
int GameLaunch::GetLoginLanguage() {
    return engine::Preferences::GetInt(std::string(texts::kLoginLanguageKey),
                                       PlatformUtil::GetSystemLanguage());
}

bool GameLaunch::IsFestivalSkinActive() {
    const int64_t start = engine::Preferences::GetInt(std::string(texts::kFestivalSkinStartKey), 0);
    const int64_t end = engine::Preferences::GetInt(std::string(texts::kFestivalSkinEndKey), 0);
    // A bound of 0, also the default for a missing key, means that no window is set.
    if (start == 0 || end == 0)
        return false;
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::Now().time_since_epoch()).count();
    // Both ends count, in whole seconds: with a window of 1000 to 2000, second 2000 is still
    // festive and 2001 is not.
    return start <= now && now <= end;
}

void GameLaunch::ShowLoginVisuals() {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    if (!package) {
        Logger::LogError(texts::kNoPackage, texts::kStepLoginVisuals);
        return;
    }
    const int language = GetLoginLanguage();
    const std::string_view skin = IsFestivalSkinActive() ? texts::kFestivalSkin : texts::kNormalSkin;
    std::string logo = LogoLocation(skin, language);
    // Only the logo depends on the language, so only it needs this fallback; it stays within the
    // chosen skin.
    if (!package->CheckLocationValid(logo))
        logo = LogoLocation(skin, texts::kFallbackLanguage);
    KeepLoginSprite(logoImg, logo, true);
    KeepLoginSprite(loginBgImg, std::string(texts::kBackgroundPrefix) + std::string(skin), false);
    KeepLoginVideo(std::string(texts::kVideoPrefix) + std::string(skin));
}

void GameLaunch::HideLoginVisuals() {
    if (logoImg)
        logoImg->SetVisible(false);
    if (loginBgImg)
        loginBgImg->SetVisible(false);
    if (loginVideo)
        loginVideo->SetUrl(std::string(texts::kNormalSkin));
    // The handles go last, after the images that show their sprites are hidden and the video has
    // another address.
    for (const LoginHandle& handle : loginHandles)
        handle->Release();
    loginHandles.clear();
}

// Needs an existing default package. On failure the handle is released at once and the image stays
// as it was; on success the handle is kept even if there is no image to show it.
void GameLaunch::KeepLoginSprite(const std::shared_ptr<ui::GImage>& image, const std::string& location,
                                 bool nativeSize) {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    auto handle = package->LoadAssetSync(location, assets::AssetType::Sprite);
    const auto* sprite = handle->GetAsset<assets::Sprite>();
    if (!sprite) {
        Logger::LogError(texts::kVisualFailed, location, FailureOf(*handle));
        handle->Release();
        return;
    }
    if (image) {
        image->SetSprite(sprite->GetTexture(), sprite->GetRect());
        if (nativeSize)
            image->SetNativeSize();
        image->SetVisible(true);
    }
    loginHandles.push_back(std::move(handle));
}

void GameLaunch::KeepLoginVideo(const std::string& location) {
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    auto handle = package->LoadRawFileSync(location);
    // A raw file is used through its path, so an empty path is the sign of a failed load.
    if (handle->GetRawFilePath().empty()) {
        Logger::LogError(texts::kVisualFailed, location, FailureOf(*handle));
        handle->Release();
        return;
    }
    if (loginVideo)
        loginVideo->SetUrl(handle->GetRawFilePath());
    loginHandles.push_back(std::move(handle));
}
