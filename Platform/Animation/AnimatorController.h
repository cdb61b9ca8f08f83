#pragma once

#include "Platform/Engine/Object.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace animation {

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
};

struct BehaviourDescription {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

struct AnimatorStateData {
    std::string name;
    std::string clip;
    // From the clip list; a state without a known clip has length 0.
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    int32_t nameHash = 0;
    int32_t fullPathHash = 0;
    std::vector<BehaviourDescription> behaviours;
};

struct AnimatorLayerData {
    std::string name;
    std::vector<AnimatorStateData> states;
    int defaultState = 0;
};

// The shared, read-only description of a state machine: layers of states and the clip list.
// Held by shared ownership by the animators that play it (and by the asset system or Lua).
class AnimatorController : public engine::Object, public std::enable_shared_from_this<AnimatorController> {
public:
    // A script holding a controller keeps it alive.
    static constexpr bool kScriptsCoOwn = true;

    explicit AnimatorController(std::string name = {});

    // Parses a controller document (docs/formats.md). Returns null and sets error on a malformed
    // document, a state naming an unregistered behaviour type, or a layer without states.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& document, std::string name,
                                                        std::string& error);

    // Builds the hashes and the states' lengths from the clip list; call after editing layers or clips.
    void Resolve();

    std::vector<AnimatorLayerData> layers;
    std::vector<AnimationClip> clips;

    const AnimationClip* FindClip(const std::string& clipName) const;
};

} // namespace animation
