/*
 * Fills the engine's component registry with the types this client uses, so that scenes and
 * templates can refer to components by name. Six types are registered directly under names from
 * runner_texts; the others are left to functions of their own modules. The last step gives tap
 * selection a way to reach the world map's camera. All of it has to run before the first scene or
 * template that names one of these types is loaded.
 */
#include "app/ClientComponents.h"

#include "Platform/Animation/AnimationComponents.h"
#include "Platform/Audio/AudioComponents.h"
#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Physics/PhysicsComponents.h"
#include "Platform/Render/CameraTypes.h"
#include "Platform/Render/RenderComponents.h"
#include "Platform/Sdk/WebView.h"
#include "Platform/Skeletal/SkeletalComponents.h"
#include "Platform/Spline/SplineComponents.h"
#include "Platform/Timeline/TimelineComponents.h"
#include "Platform/UI/UIComponents.h"
#include "Platform/Video/VideoPlayer.h"
#include "Scripts/Battle/BattleComponentTypes.h"
#include "Scripts/Common/Components/Animation/AnimationHelpers.h"
#include "Scripts/Common/Components/Camera/CameraComponentTypes.h"
#include "Scripts/Common/Components/Camera/TargetSelector.h"
#include "Scripts/Common/Components/Render/RenderComponentTypes.h"
#include "Scripts/Common/Components/Scene/SceneComponentTypes.h"
#include "Scripts/Common/Components/UI/Layout/LayoutLua.h"
#include "Scripts/Common/Components/UI/SceneUIComponentTypes.h"
#include "Scripts/Common/PoolManager/PreRuntimePoolItem.h"
#include "Scripts/Developer/DeveloperComponentTypes.h"
#include "Scripts/Framework/RenderImage/RenderImageLua.h"
#include "Scripts/Framework/Sound/SoundPlayer.h"
#include "Scripts/Framework/UIAssetManager/UIAssetManagerEntity.h"
#include "Scripts/Framework/WebView/UIWebController.h"
#include "Scripts/GPUSkinning/GPUSkinningComponents.h"
#include "Scripts/GameLaunch/GameLaunch.h"
#include "Scripts/NavSpline/NavAgentComponents.h"
#include "Scripts/NavSpline/NavSplineComponents.h"
#include "Scripts/Plot/PlotComponentTypes.h"
#include "Scripts/PostEffect/PostEffectComponentTypes.h"
#include "Scripts/Sim/SimComponents.h"
#include "Scripts/Test/TestComponentTypes.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTypes.h"
#include "Scripts/WorldMap/WorldMapComponentTypes.h"
#include "Scripts/WorldMap/WorldMapManager.h"
#include "app/RunnerTexts.h"

void RegisterClientComponents() {
    using engine::ComponentRegistry;
    namespace texts = runner_texts;
    audio::RegisterAudioComponents();
    // The text has to match the name that scene and template data use for the component, since it
    // is what the registry links to the type. Changing the constant cuts off data that still holds
    // the old name.
    ComponentRegistry::Register<GameLaunch>(std::string(texts::kLauncherComponent));
    ComponentRegistry::Register<UIAssetManagerEntity>(std::string(texts::kUIAssetManagerComponent));
    ComponentRegistry::Register<video::VideoPlayer>(std::string(texts::kVideoPlayerComponent));
    ComponentRegistry::Register<SoundPlayer>(std::string(texts::kSoundPlayerComponent));
    // Such module functions name their own types, so this list can stay as it is when a family
    // gains a member.
    render::RegisterRenderComponents();
    render::RegisterCameraTypes();
    ComponentRegistry::Register<sdk::WebView>(std::string(texts::kWebViewComponent));
    // A separate type from the platform's sdk::WebView, with a name of its own, so neither
    // registration covers the other.
    ComponentRegistry::Register<UIWebController>(std::string(texts::kWebControllerComponent));
    physics::RegisterPhysicsComponents();
    animation::RegisterAnimationComponents();
    timeline::RegisterTimelineComponents();
    // The four animation helpers are registered one by one, so each needs its own call here.
    RegisterAnimationOffset();
    RegisterChangeRandomAnimation();
    RegisterSyncAnimator();
    RegisterAnimEventListener();
    ui::RegisterUIComponents();
    RegisterGPUSkinningComponents();
    pools::RegisterPoolComponents();
    skeletal::RegisterSkeletalComponents();
    RegisterRenderComponentTypes();
    RegisterSceneComponentTypes();
    RegisterSceneUIComponentTypes();
    RegisterCameraComponentTypes();
    RegisterTestComponentTypes();
    RegisterDeveloperComponentTypes();
    RegisterPostEffectComponentTypes();
    RegisterRenderImageComponentTypes();
    RegisterLayoutComponentTypes();
    spline::RegisterSplineComponents();
    RegisterNavSplineComponents();
    RegisterWorldMapComponentTypes();
    RegisterBattleComponentTypes();
    RegisterNavAgentComponents();
    RegisterSimComponents();
    // Comes in addition to the timeline components registered above; neither call replaces the
    // other.
    RegisterCustomTracks();
    RegisterPlotComponents();
    // Tap selection finds its ground point through the world map's camera without making the map.
    TargetSelector::SetWorldMapCameraSource([]() -> render::Camera* {
        // Runs when tap selection asks and not at registration, so a map made later is still
        // found. The callback captures nothing and looks the camera up anew, so it holds no
        // pointer that could go stale; whoever asks has to expect null while there is no map.
        return WorldMapManager::HasInstance() ? WorldMapManager::Instance()->GetCamera() : nullptr;
    });
}
