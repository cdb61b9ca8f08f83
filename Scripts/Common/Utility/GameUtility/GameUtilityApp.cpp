#include "Scripts/Common/Utility/GameUtility/GameUtility.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/World.h"

namespace texts = game_utility_texts;

std::string GameUtility::GetResVersion() {
    assets::ResourcePackage* package = assets::AssetSystem::GetPackage(std::string(texts::kMainPackageName));
    return package ? package->GetPackageVersion() : std::string();
}

void GameUtility::QuitApp() {
    engine::World::Quit();
}
