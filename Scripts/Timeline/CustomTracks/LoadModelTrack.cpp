/*
 * Picks a model location, loads its template asynchronously and instantiates it, then drops both
 * model and asset when the clip pauses or is destroyed. OnBehaviourPlay stores the handle and
 * subscribes to its completion, and OnModelLoaded builds the instance only if that handle is still
 * the current one. The handle and instance together form the state: while either is set, no new
 * load starts.
 */
#include "Scripts/Timeline/CustomTracks/LoadModelTrack.h"

#include "Platform/Assets/AssetObjects.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/Handles.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Lua/Any.h"
#include "Platform/Timeline/PlayableDirector.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Timeline/CustomTracks/CustomTrackTexts.h"
#include "Scripts/Timeline/CustomTracks/PlotScripts.h"

#include <exception>

namespace texts = custom_track_texts;

// The shared cell holds this and has its only lasting owner here, so weak pointers to it expire
// with the behaviour.
LoadModelBehaviour::LoadModelBehaviour() : self(std::make_shared<LoadModelBehaviour*>(this)) {}

LoadModelBehaviour::~LoadModelBehaviour() = default;

std::optional<std::string> LoadModelBehaviour::ResolveLocation() const {
    const char* function = nullptr;
    switch (modelType) {
    case ModelType::Armor:
        function = texts::kArmorLocationFunction;
        break;
    case ModelType::Warden:
        function = texts::kWardenLocationFunction;
        break;
    case ModelType::None:
        break;
    }
    // None, or a value outside the enum, gets the default model without a script call.
    if (!function)
        return std::string(texts::kNoneModelLocation);
    std::optional<lua::Function> script = PlotScripts::Find(function, texts::kLoadModelCaller);
    if (!script)
        throw std::runtime_error(texts::kNoScriptFunction);
    const lua::Any result = script->Call<lua::Any>();
    // An answer that is not a string is no error: it means that no model is wanted.
    if (!result.IsString())
        return std::nullopt;
    return result.AsString();
}

std::string LoadModelBehaviour::LocationToLoad() const {
    if (!PlotScripts::HostExists())
        return Location;
    try {
        // No answer becomes an empty string, which OnBehaviourPlay skips; only an exception falls
        // back to Location.
        return ResolveLocation().value_or(std::string());
    } catch (const std::exception& error) {
        Logger::LogError(texts::kScriptFailed, texts::kLoadModelCaller, Location, error.what());
        return Location;
    }
}

void LoadModelBehaviour::OnBehaviourPlay(const timeline::FrameInfo&) {
    // A handle without an instance is a load still pending or one that failed; neither is started
    // again before ReleaseModel.
    if (instance || handle)
        return;
    const std::string location = LocationToLoad();
    if (location.empty())
        return;
    assets::ResourcePackage* package = assets::AssetSystem::GetDefaultPackage();
    // No handle is stored on this path, so a later play tries again.
    if (!package) {
        Logger::LogError(texts::kScriptFailed, texts::kLoadModelCaller, location, texts::kNoPackage);
        return;
    }
    std::shared_ptr<assets::AssetHandle> requested =
        package->LoadAssetAsync(location, assets::AssetType::Template);
    // Kept before subscribing: a load that is done already completes inside Completed.
    handle = requested;
    // The callback holds a weak pointer because the load may outlast this behaviour; a strong one
    // would keep the cell alive and leave a dangling pointer in it.
    std::weak_ptr<LoadModelBehaviour*> owner = self;
    requested->Completed([owner](assets::AssetHandle& loaded) {
        if (auto alive = owner.lock())
            (*alive)->OnModelLoaded(loaded);
    });
}

void LoadModelBehaviour::OnModelLoaded(assets::AssetHandle& loaded) {
    // A completion for a released or replaced load is stale.
    if (handle.get() != &loaded || instance)
        return;
    const auto* model = loaded.GetAsset<assets::TemplateAsset>();
    // A failed load creates nothing, but its handle stays set until ReleaseModel releases it.
    if (loaded.Status() != assets::OperationStatus::Succeed || !model)
        return;
    engine::Transform* parent = Parent.Get();
    // Without a parent the instance is created with a null parent object.
    instance = engine::Instantiate(model->Document(), parent ? &parent->GetSceneObject() : nullptr);
}

void LoadModelBehaviour::ReleaseModel() {
    // The instance goes first, before the asset it was built from is released.
    if (engine::SceneObject* model = instance.Get())
        engine::Object::Destroy(model);
    if (handle)
        handle->Release();
    instance.Reset();
    // Clearing the handle lets the next play load again and makes a late completion of this load
    // fail the test in OnModelLoaded.
    handle.reset();
}

void LoadModelBehaviour::OnBehaviourPause(const timeline::FrameInfo&) {
    ReleaseModel();
}

// After a pause both references are already empty, so this second release does nothing.
void LoadModelBehaviour::OnPlayableDestroy() {
    ReleaseModel();
}

std::unique_ptr<timeline::PlayableBehaviour>
LoadModelClip::CreatePlayable(timeline::PlayableDirector& director) const {
    auto behaviour = std::make_unique<LoadModelBehaviour>();
    behaviour->modelType = modelType;
    behaviour->Location = Location;
    behaviour->Parent = Parent.Resolve(director);
    return behaviour;
}
