/*
 * Turns a JSON document into a controller made of clips and of layers with states. FromJson reads
 * clips, then layers, and finally lets Resolve link states to clips and compute their hashes. The
 * readers report a failure by returning false with an error text, and JSON type errors arrive as
 * exceptions that FromJson turns into the same kind of result. A caller gets a complete controller
 * or null.
 */
#include "Platform/Animation/AnimatorController.h"

#include "Platform/Animation/AnimationTexts.h"
#include "Platform/Animation/StateHash.h"
#include "Platform/Animation/StateMachineBehaviour.h"

#include <fmt/format.h>

#include <cmath>

namespace animation {
namespace {

using nlohmann::json;

// Appends clips in document order; a document without a clip list is accepted.
bool ReadClips(const json& document, AnimatorController& controller, std::string& error) {
    const json& clips = document.value(texts::kClips, json::array());
    if (!clips.is_array()) {
        error = "clips is not a list";
        return false;
    }
    for (const json& entry : clips) {
        if (!entry.is_object() || !entry.contains(texts::kName) || !entry[texts::kName].is_string()) {
            error = "a clip without a name";
            return false;
        }
        AnimationClip clip;
        clip.name = entry[texts::kName].get<std::string>();
        // A missing length counts as 0, while one of the wrong type throws and is caught in
        // FromJson.
        clip.length = entry.value(texts::kLength, 0.0f);
        clip.loop = entry.value(texts::kLoop, false);
        // The negated comparison also rejects NaN; a length of 0 passes.
        if (!(clip.length >= 0.0f) || std::isinf(clip.length)) {
            error = fmt::format("clip {} has a negative or endless length", clip.name);
            return false;
        }
        controller.clips.push_back(std::move(clip));
    }
    return true;
}

// Fills the state from its entry but leaves hashes, length and loop to Resolve.
bool ReadState(const json& entry, AnimatorStateData& state, std::string& error) {
    if (!entry.is_object() || !entry.contains(texts::kName) || !entry[texts::kName].is_string()) {
        error = "a state without a name";
        return false;
    }
    state.name = entry[texts::kName].get<std::string>();
    state.clip = entry.value(texts::kClip, std::string());
    state.speed = entry.value(texts::kSpeed, 1.0f);
    // The speed multiplies into clock rates, where an infinite or NaN value would spoil the
    // state's time. Zero and negative speeds are accepted.
    if (!std::isfinite(state.speed)) {
        error = fmt::format("state {} has an endless speed", state.name);
        return false;
    }
    for (const json& behaviour : entry.value(texts::kBehaviours, json::array())) {
        BehaviourDescription description;
        description.type = behaviour.value(texts::kType, std::string());
        // This instance only proves that the type exists and can read its fields. It is then
        // dropped, and animators create their own from the stored description.
        std::unique_ptr<StateMachineBehaviour> trial = BehaviourRegistry::Create(description.type);
        if (!trial) {
            error = fmt::format(texts::kUnknownBehaviour, description.type);
            return false;
        }
        description.fields = behaviour.value(texts::kFields, json::object());
        // Fields a behaviour cannot read refuse the document here, not in every animator that plays it.
        trial->Deserialize(description.fields);
        state.behaviours.push_back(std::move(description));
    }
    return true;
}

// Demands at least one layer, and at least one state in each, so a loaded controller has a valid
// default state on every layer.
bool ReadLayers(const json& document, AnimatorController& controller, std::string& error) {
    const json& layers = document.value(texts::kLayers, json::array());
    if (!layers.is_array() || layers.empty()) {
        error = "no layers";
        return false;
    }
    for (const json& entry : layers) {
        AnimatorLayerData layer;
        layer.name = entry.value(texts::kName, std::string());
        const json& states = entry.value(texts::kStates, json::array());
        if (!states.is_array() || states.empty()) {
            error = fmt::format("layer {} has no states", layer.name);
            return false;
        }
        for (const json& stateEntry : states) {
            AnimatorStateData state;
            if (!ReadState(stateEntry, state, error)) {
                return false;
            }
            layer.states.push_back(std::move(state));
        }
        // Without a named default the first state is used; front() is valid because empty lists
        // were refused above.
        std::string defaultName = entry.value(texts::kDefaultState, layer.states.front().name);
        layer.defaultState = -1;
        for (size_t i = 0; i < layer.states.size(); ++i) {
            // The first match wins when names repeat: with states Idle and Run, "Run" gives index
            // 1.
            if (layer.states[i].name == defaultName) {
                layer.defaultState = static_cast<int>(i);
                break;
            }
        }
        if (layer.defaultState < 0) {
            error = fmt::format("layer {} has no default state {}", layer.name, defaultName);
            return false;
        }
        controller.layers.push_back(std::move(layer));
    }
    return true;
}

} // namespace

AnimatorController::AnimatorController(std::string name) : engine::Object(std::move(name)) {}

// On failure the partly filled controller is released with its pointer, and error holds the
// reason.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& document, std::string name,
                                                                 std::string& error) {
    if (!document.is_object()) {
        error = "not an object";
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>(std::move(name));
    try {
        if (!ReadClips(document, *controller, error) || !ReadLayers(document, *controller, error)) {
            return nullptr;
        }
    } catch (const json::exception& e) {
        error = e.what();
        return nullptr;
    }
    // Runs after both reads, because a state refers to its clip by name.
    controller->Resolve();
    return controller;
}

// Caches per state what animators look up while playing.
void AnimatorController::Resolve() {
    for (AnimatorLayerData& layer : layers) {
        for (AnimatorStateData& state : layer.states) {
            state.nameHash = StringToHash(state.name);
            // State Run on layer Base is hashed as "Base.Run", which tells apart states of the
            // same name on different layers.
            state.fullPathHash = StringToHash(layer.name + "." + state.name);
            const AnimationClip* clip = FindClip(state.clip);
            // An unmatched clip name is no error: the state gets length 0 and does not loop.
            state.length = clip ? clip->length : 0.0f;
            state.loop = clip && clip->loop;
        }
    }
}

// Returns the first clip with that name, or null. The pointer refers into the clip list and is
// valid only while that list is unchanged.
const AnimationClip* AnimatorController::FindClip(const std::string& clipName) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == clipName) {
            return &clip;
        }
    }
    return nullptr;
}

} // namespace animation
