/*
 * Implements playback as a small state machine with three states, stopped, delayed and playing,
 * plus a separate paused flag. Play and PlayDelayed start it, and AudioClock then calls Advance
 * with the frame time, which uses up the delay, moves the position and handles the clip's end.
 * Every way of ending playback goes through Stop, which clears position, delay and pause together.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioClock.h"
#include "Platform/Audio/AudioTexts.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

// No clip counts as length 0, so SetTime without a clip always ends at 0.
float ClipLength(const AudioClip* clip) {
    return clip ? clip->GetLength() : 0.0f;
}

} // namespace

AudioSource::AudioSource() {
    AudioClock::Instance().Register(*this);
}

void AudioSource::SetClip(AudioClip* value) {
    // Assigning the same clip again leaves playback running.
    if (clip.Get() != value) {
        Stop();
    }
    clip = value;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value) {
    pitch = std::clamp(value, -3.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float value) {
    spatialBlend = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float value) {
    minDistance = std::max(value, 0.0f);
}

void AudioSource::SetMaxDistance(float value) {
    maxDistance = std::max(value, 0.0f);
}

float AudioSource::GetTime() const {
    // A position set during the delay is kept but not reported until playback starts.
    return state == State::Delayed ? 0.0f : position;
}

void AudioSource::SetTime(float seconds) {
    position = std::clamp(seconds, 0.0f, ClipLength(clip.Get()));
}

bool AudioSource::CanPlay() const {
    if (!IsActiveAndEnabled()) {
        engine::LogSink::Write(engine::LogType::Warning,
                               fmt::format(texts::CannotPlayDisabled, GetSceneObject().GetName()));
        return false;
    }
    // A missing clip refuses playback without a log line, unlike a disabled source.
    return clip.Get() != nullptr;
}

void AudioSource::Play() {
    if (!CanPlay()) {
        return;
    }
    state = State::Playing;
    paused = false;
    position = 0.0f;
    delayLeft = 0.0f;
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Play();
        return;
    }
    if (!CanPlay()) {
        return;
    }
    state = State::Delayed;
    paused = false;
    position = 0.0f;
    delayLeft = delaySeconds;
}

void AudioSource::Stop() {
    state = State::Stopped;
    paused = false;
    position = 0.0f;
    delayLeft = 0.0f;
}

void AudioSource::Pause() {
    if (state != State::Stopped) {
        paused = true;
    }
}

void AudioSource::UnPause() {
    paused = false;
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(float dt) {
    // Pausing freezes the remaining delay as well as the position.
    if (state == State::Stopped || paused || dt <= 0.0f) {
        return;
    }
    const AudioClip* current = clip.Get();
    // The clip can be gone while the source still counts as playing.
    if (current == nullptr) {
        Stop();
        return;
    }
    // The rate applies only to the position, so a delay still runs down at pitch 0 or below.
    const float rate = std::max(pitch, 0.0f);
    if (state == State::Delayed) {
        delayLeft -= dt;
        if (delayLeft > 0.0f) {
            return;
        }
        // The part of the frame after the delay ran out already plays.
        state = State::Playing;
        // With 0.25 s of delay left and a step of 0.5, delayLeft becomes -0.25 and 0.25 s goes to
        // playback.
        dt = -delayLeft;
        delayLeft = 0.0f;
    }
    position += dt * rate;
    const float length = current->GetLength();
    if (position < length) {
        return;
    }
    // A zero-length clip stops even when looping, since fmod by 0 gives NaN.
    if (loop && length > 0.0f) {
        // The overshoot is kept, even over several loops: position 5 in a 2 s clip becomes 1.
        position = std::fmod(position, length);
    } else {
        Stop();
    }
}

} // namespace audio
