#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/Video/VideoEvent.h"

#include <cstdint>
#include <map>
#include <string>

namespace video {

enum class VideoAspectRatio { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };

// Plays a url from the media catalogue into its target texture on the video clock (unscaled frame
// time, see VideoClock). Preparation finishes on the clock's next step: prepareCompleted, or
// errorReceived when the catalogue does not know the url. Playback starts on the step after Play
// once prepared (started), and time moves from the step after that. At the end of the media
// loopPointReached is raised once per step that reaches it: a looping player wraps its time, any
// other stops at the end. Disabling the component stops it.
class VideoPlayer : public engine::Component {
public:
    VideoPlayer();

    const std::string& GetUrl() const { return url; }
    // A different url drops what was prepared and stops playback.
    void SetUrl(std::string value);
    bool GetIsLooping() const { return isLooping; }
    void SetIsLooping(bool value) { isLooping = value; }
    render::RenderTexture* GetTargetTexture() const { return targetTexture.Get(); }
    void SetTargetTexture(render::RenderTexture* value) { targetTexture = value; }
    VideoAspectRatio GetAspectRatio() const { return aspectRatio; }
    void SetAspectRatio(VideoAspectRatio value) { aspectRatio = value; }

    // Per audio track, as the player hands its sound straight to the audio output.
    bool GetDirectAudioMute(std::uint16_t track) const;
    void SetDirectAudioMute(std::uint16_t track, bool mute);
    // Clamped to [0, 1]; 1 until set.
    float GetDirectAudioVolume(std::uint16_t track) const;
    void SetDirectAudioVolume(std::uint16_t track, float volume);

    bool IsPlaying() const { return playing; }
    bool IsPrepared() const { return prepared; }
    // Seconds into the media.
    double GetTime() const { return time; }
    // The media's duration once prepared, else 0.
    double GetLength() const { return prepared ? length : 0.0; }

    void Prepare();
    // Prepares first when needed; a player that reached its end starts again from 0. A player that is
    // not active and enabled does not play.
    void Play();
    // Ends playback, drops the preparation and sets the time to 0.
    void Stop();

    // One step of the video clock.
    void Advance(float dt);

    VideoEvent<VideoPlayer&> prepareCompleted;
    VideoEvent<VideoPlayer&> started;
    VideoEvent<VideoPlayer&> loopPointReached;
    VideoEvent<VideoPlayer&, const std::string&> errorReceived;

protected:
    void OnDisable() override;

private:
    // False when the preparation failed or a handler destroyed the player.
    bool FinishPreparing();
    void BeginPlayback();
    void Run(float dt);

    std::string url;
    bool isLooping = false;
    engine::Ref<render::RenderTexture> targetTexture;
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;
    std::map<std::uint16_t, bool> audioMute;
    std::map<std::uint16_t, float> audioVolume;

    bool preparing = false;
    bool prepared = false;
    bool playing = false;
    bool startPending = false;
    double time = 0.0;
    double length = 0.0;
};

} // namespace video
