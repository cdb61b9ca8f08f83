#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Timeline/ExposedReference.h"
#include "Platform/Timeline/Playable.h"
#include "Platform/Timeline/TimelineClip.h"
#include "Platform/Timeline/TrackAsset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace assets {
class AssetHandle;
}

// Loads a model template while the clip lasts and places an instance of it under Parent.
class LoadModelBehaviour : public timeline::PlayableBehaviour {
public:
    enum class ModelType : int32_t { None = 0, Warden = 1, Armor = 2 };

    LoadModelBehaviour();
    ~LoadModelBehaviour() override;

    ModelType modelType = ModelType::None;
    std::string Location;
    engine::Ref<engine::Transform> Parent;
    std::shared_ptr<assets::AssetHandle> handle;
    engine::Ref<engine::SceneObject> instance;

    void OnBehaviourPlay(const timeline::FrameInfo& info) override;
    void OnBehaviourPause(const timeline::FrameInfo& info) override;
    void OnPlayableDestroy() override;

    // The location the scripts give for the model type; none when their answer is not a text.
    // Throws on a script error or a missing script function.
    std::optional<std::string> ResolveLocation() const;
    void OnModelLoaded(assets::AssetHandle& loaded);
    void ReleaseModel();

private:
    // The location to load now: the scripts' when the Lua host exists, else Location.
    std::string LocationToLoad() const;

    // Lets a completion that arrives after this behaviour is gone find nothing.
    std::shared_ptr<LoadModelBehaviour*> self;
};

class LoadModelClip : public timeline::ClipAsset {
public:
    LoadModelBehaviour::ModelType modelType = LoadModelBehaviour::ModelType::None;
    std::string Location;
    timeline::ExposedReference<engine::Transform> Parent;

    std::unique_ptr<timeline::PlayableBehaviour>
    CreatePlayable(timeline::PlayableDirector& director) const override;
};

class LoadModelTrack : public timeline::TrackAsset {};
