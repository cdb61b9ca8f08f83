#pragma once

#include "Platform/Assets/Handles.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/ParentConstraint.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>

enum class SoundState { Loading = 0, Playing = 1, FadeOut = 2, Ended = 3 };

// One pooled sound. The manager owns it for the life of the process; only Ended entries are free.
struct SoundInfo {
    int32_t instanceId = 0;
    int32_t id = 0;
    // The entry's own child object; also the target of its fade tweens.
    engine::Ref<engine::Transform> transform;
    engine::Ref<audio::AudioSource> audioSource;
    engine::Ref<audio::ParentConstraint> parentConstraint;
    bool isMusic = false;
    bool is3D = false;
    float delay = 0.0f;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    float offset = 0.0f;
    float volume = 0.0f;
    // Runs from 0 to 1 in a fade-in and down to 0 in a fade-out, 1 otherwise; the source plays at
    // channel volume x volume x fade, so a channel volume set during a fade holds.
    float fade = 1.0f;
    std::function<void()> onMusicComplete;
    std::shared_ptr<assets::AssetHandle> handle;
    // The playable clip made from the handle's asset; the audio source refers to it.
    std::shared_ptr<audio::AudioClip> clip;
    SoundState state = SoundState::Ended;
    // Raised for every request the entry takes. Instance ids can repeat (the scripts may choose
    // them), so loads and fades check this number to know their request is still the entry's.
    uint64_t generation = 0;
};
