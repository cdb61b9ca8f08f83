/*
 * Steps the registered audio sources from the world's animation phase. Each source registers in
 * its constructor, and the first call to Instance also installs the hook.
 */
#include "Platform/Audio/AudioClock.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/World.h"

namespace audio {

AudioClock& AudioClock::Instance() {
    static AudioClock instance;
    return instance;
}

AudioClock::AudioClock() {
    engine::World::AddPhaseHook(engine::FramePhase::Animation,
                                [this](float, float unscaledDt) { Advance(unscaledDt); });
}

void AudioClock::Register(AudioSource& source) {
    sources.emplace_back(&source);
}

void AudioClock::Advance(float unscaledDt) {
    // Empty references go first, because the loop below dereferences without checking.
    std::erase_if(sources, [](const engine::Ref<AudioSource>& source) { return !source; });
    for (const engine::Ref<AudioSource>& source : sources) {
        source->Advance(unscaledDt);
    }
}

} // namespace audio
