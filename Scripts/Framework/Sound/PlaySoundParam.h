#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>

// One play request as the scripts build it. Every field is zero by default, volume and pitch
// included: the scripts set them.
struct PlaySoundParam {
    // 0: the entry's own counter value; otherwise the entry takes this instance id.
    int32_t instanceId = 0;
    int32_t id = 0;
    // Asset location of the clip.
    std::string name;
    bool isMusic = false;
    bool loop = false;
    float delay = 0.0f;
    float fadeIn = 0.0f;
    // Seconds of fade before the natural end, and for a stop with fade.
    float fadeOut = 0.0f;
    // Upper bound of a random start, as a fraction of the clip length.
    float offset = 0.0f;
    float volume = 0.0f;
    // Called once when the sound ends by itself; never after StopSound.
    std::function<void()> onMusicComplete;
    // Load at once when the clip is already local.
    bool isSync = false;
    bool is3D = false;
    float minDist = 0.0f;
    float maxDist = 0.0f;
    glm::vec3 position{0.0f};
    engine::Ref<engine::Transform> followTrans;
    // Most sounds of this id started and not yet stopped; 0 = no limit.
    int32_t maxNum = 0;
    float pitch = 0.0f;
};
