/*
 * Collects the functions that register native classes with Lua and hands them to LuaManager one by
 * one. No class is bound here: each entry is a function taking an environment, to be run later for
 * the environment it is given. The order of the list carries the dependencies between modules, and
 * a static flag keeps a second call from adding the binders twice. A new module needs its header
 * included above and its function placed after those it builds on.
 */
#include "Scripts/Bindings/ClientBindings.h"

#include "Platform/Animation/AnimationLua.h"
#include "Platform/Assets/Lua/AssetsLua.h"
#include "Platform/Lua/Engine/ApplicationLua.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Physics/PhysicsLua.h"
#include "Platform/Render/CameraLua.h"
#include "Platform/Render/RenderLua.h"
#include "Platform/Skeletal/SkeletalLua.h"
#include "Platform/Spline/SplineLua.h"
#include "Platform/Tween/TweenLua.h"
#include "Platform/UI/UILua.h"
#include "Platform/Video/VideoLua.h"
#include "Scripts/Battle/BattleLua.h"
#include "Scripts/Common/Components/Animation/AnimationLua.h"
#include "Scripts/Common/Components/Camera/CameraLua.h"
#include "Scripts/Common/Components/Render/RenderComponentsLua.h"
#include "Scripts/Common/Components/Scene/SceneComponentsLua.h"
#include "Scripts/Common/Components/Translate/TranslateLua.h"
#include "Scripts/Common/Components/UI/Layout/LayoutLua.h"
#include "Scripts/Common/Components/UI/SceneUILua.h"
#include "Scripts/Common/Logger/LoggerLua.h"
#include "Scripts/Common/Platform/PlatformLua.h"
#include "Scripts/Common/SDK/SDKLua.h"
#include "Scripts/Common/Utility/Binary/BinaryLua.h"
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "Scripts/Config/ServerURLConfig.h"
#include "Scripts/Config/URLSetting.h"
#include "Scripts/Framework/Font/FontLua.h"
#include "Scripts/Framework/Message/MessageLua.h"
#include "Scripts/Framework/RenderImage/RenderImageLua.h"
#include "Scripts/Framework/Sound/SoundLua.h"
#include "Scripts/Framework/Video/VideoLua.h"
#include "Scripts/Framework/WebView/WebViewLua.h"
#include "Scripts/GPUSkinning/GPUSkinningLua.h"
#include "Scripts/GameLaunch/GameLaunch.h"
#include "Scripts/GameLaunch/PatchManager/PatchManagerLua.h"
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "Scripts/LuaHost/LuaHostLua.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "Scripts/LuaHost/Support/SupportLua.h"
#include "Scripts/LuaHost/Support/WindowLua.h"
#include "Scripts/NavSpline/NavAgentLua.h"
#include "Scripts/NavSpline/NavSplineLua.h"
#include "Scripts/Plot/PlotLua.h"
#include "Scripts/PostEffect/PostEffectLua.h"
#include "Scripts/Sim/SimLua.h"
#include "Scripts/Timeline/CustomTracks/CustomTracksLua.h"
#include "Scripts/UIBlur/UIBlurLua.h"
#include "Scripts/WorldMap/WorldMapLua.h"

void RegisterClientBindings() {
    // Lives as long as the process, so restarting the Lua side and calling this again adds
    // nothing.
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the loop rather than after it, so a nested call made while binders are being
    // added would return at once instead of starting the list over.
    registered = true;
    // The platform classes come first: the client's classes name them as bases.
    for (auto binder : {
             // The braces form an initializer_list whose type is deduced, so the entries must all
             // have the same function type, as BindBattle does with void(lua::Environment&). A
             // binder with another signature stops the loop from compiling. BindScene leads
             // because component binders rest on it: BindAnimEventListener, for one, names
             // engine::Component as its base class. Likewise, extension entries stand below the
             // binder whose name they extend, such as BindBinaryWriterExtension after
             // BindBinaryWriter and BindUITweenExtension after BindTween; keep such pairs in that
             // order when moving lines.
             lua::BindScene,
             ui::BindUI,
             video::BindVideo,
             render::BindRectInt,
             render::BindColor32,
             render::BindRenderObjects,
             render::BindCameras,
             physics::BindPhysics,
             animation::BindAnimation,
             skeletal::BindSkeletal,
             spline::BindSpline,
             BindBinaryWriter,
             BindAnimEventListener,
             BindTransformExtension,
             BindSceneObjectExtension,
             BindEngineObjectExtension,
             BindAnimatorExtension,
             BindSkeletonAnimationExtension,
             BindUIObjectExtension,
             tween::BindTween,
             BindUITweenExtension,
             BindVectorExtensions,
             BindBinaryWriterExtension,
             lua::ApplicationBinding::Register,
             BindLoggerHelper,
             BindLuaManager,
             BindRoutineRunner,
             BindLuaMessenger,
             BindLuaWindow,
             BindLuaHelper,
             BindMessageName,
             BindGameUtility,
             BindServerURL,
             BindURLSetting,
             BindPlatformUtil,
             BindPhotoPicker,
             BindVornikSDK,
             BindAnalyticsSDK,
             BindTranslateFunc,
             BindFontManager,
             BindUIWebController,
             BindSoundManager,
             BindPlaySoundParam,
             BindSoundPlayer,
             BindVideoImage,
             BindRenderImage,
             BindInputFieldLayout,
             BindGameLaunch,
             BindPatchManager,
             BindGPUSkinningPlayer,
             BindGPUSkinningPlayerComponent,
             BindGPUSkinningPlayerComponentExtension,
             BindWorldMapData,
             BindWorldMapManager,
             BindWorldMapUtil,
             BindTerritoryManager,
             BindMarchLine,
             BindBattle,
             BindParticleQuality,
             BindLoopScenes,
             BindSwitchLight,
             BindCameraController,
             BindMapSwipeGesture,
             BindSelectors,
             BindPostProcessingEffectManager,
             BindMaterialSwitcher,
             BindUIBlurManager,
             BindSceneUIUpdater,
             BindEfficientUtility,
             BindNavSplinePathInfo,
             BindNavSplineStation,
             BindNavSplineManager,
             BindNavSplineAgent,
             BindNavSplineQueue,
             BindNavSplinePath,
             BindSimDoor,
             BindTimeMachineConditional,
             BindPlot,
         }) {
        // Passes on only the function pointer, so no Lua environment has to exist yet when this
        // runs.
        LuaManager::AddBinder(binder);
    }
    // Handed over after the whole list, so entries above must not count on the asset classes being
    // bound before them.
    LuaManager::AddBinder(assets::BindAssetSystem);
}
