#include "app/ClientComponents.h"

#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Render/RenderComponents.h"
#include "Platform/Video/VideoPlayer.h"
#include "Scripts/Framework/Sound/SoundPlayer.h"
#include "Scripts/Framework/UIAssetManager/UIAssetManagerEntity.h"
#include "Scripts/GameLaunch/GameLaunch.h"
#include "app/RunnerTexts.h"

void RegisterClientComponents() {
    using engine::ComponentRegistry;
    namespace texts = runner_texts;
    ComponentRegistry::Register<GameLaunch>(std::string(texts::kLauncherComponent));
    ComponentRegistry::Register<UIAssetManagerEntity>(std::string(texts::kUIAssetManagerComponent));
    ComponentRegistry::Register<video::VideoPlayer>(std::string(texts::kVideoPlayerComponent));
    ComponentRegistry::Register<SoundPlayer>(std::string(texts::kSoundPlayerComponent));
    render::RegisterRenderComponents();
}
