#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

namespace audio {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays a clip on a playback clock (see AudioClock): the clock moves by the unscaled frame time times
// the pitch, stops a non-looping source at the clip's end (time back to 0) and wraps a looping one.
// A pitch of 0 or below holds the clock (backwards playback is not modelled). Disabling the component
// stops it.
class AudioSource : public engine::Component {
public:
    AudioSource();

    AudioClip* GetClip() const { return clip.Get(); }
    // A different clip stops the source.
    void SetClip(AudioClip* value);

    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // Clamped to [0, 1].
    float GetVolume() const { return volume; }
    void SetVolume(float value);
    bool GetMute() const { return mute; }
    void SetMute(bool value) { mute = value; }
    // Clamped to [-3, 3].
    float GetPitch() const { return pitch; }
    void SetPitch(float value);
    // 0 = 2D, 1 = fully 3D; clamped to [0, 1].
    float GetSpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    AudioRolloffMode GetRolloffMode() const { return rolloffMode; }
    void SetRolloffMode(AudioRolloffMode value) { rolloffMode = value; }
    float GetMinDistance() const { return minDistance; }
    void SetMinDistance(float value);
    float GetMaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value);

    // True from Play or PlayDelayed (including the delay) until Stop, the clip's end or a pause.
    bool IsPlaying() const { return (state == State::Playing || state == State::Delayed) && !paused; }
    // Seconds into the clip; 0 during a delay.
    float GetTime() const;
    // Clamped to [0, clip length]. Set during a delay, it is where playback starts.
    void SetTime(float seconds);

    // From the start of the clip. Without a clip, or on a source that is not active and enabled, nothing
    // plays.
    void Play();
    // Playback starts after the delay (seconds of the playback clock's time, not scaled by pitch).
    void PlayDelayed(float delaySeconds);
    void Stop();
    void Pause();
    void UnPause();

    // One step of the playback clock.
    void Advance(float dt);

protected:
    void OnDisable() override;

private:
    enum class State { Stopped, Delayed, Playing };

    bool CanPlay() const;

    engine::Ref<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    State state = State::Stopped;
    bool paused = false;
    float position = 0.0f;
    float delayLeft = 0.0f;
};

} // namespace audio
