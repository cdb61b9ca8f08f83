/*
 * Runs playback as a small state machine over the flags preparing, prepared, playing and
 * startPending. Prepare and Play only set flags; the clock's calls to Advance make the transitions
 * and raise the events. Time is a sum of frame times measured against the catalogue's duration.
 * Handlers may destroy the player, so its members are not touched after an event unless it is
 * known to be alive.
 */
#include "Platform/Video/VideoPlayer.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Video/MediaCatalogue.h"
#include "Platform/Video/VideoClock.h"
#include "Platform/Video/VideoTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace video {

VideoPlayer::VideoPlayer() {
    VideoClock::Instance().Register(*this);
}

void VideoPlayer::SetUrl(std::string value) {
    if (value != url) {
        Stop();
    }
    url = std::move(value);
}

bool VideoPlayer::GetDirectAudioMute(std::uint16_t track) const {
    auto found = audioMute.find(track);
    return found != audioMute.end() && found->second;
}

void VideoPlayer::SetDirectAudioMute(std::uint16_t track, bool mute) {
    audioMute[track] = mute;
}

float VideoPlayer::GetDirectAudioVolume(std::uint16_t track) const {
    auto found = audioVolume.find(track);
    return found == audioVolume.end() ? 1.0f : found->second;
}

void VideoPlayer::SetDirectAudioVolume(std::uint16_t track, float volume) {
    audioVolume[track] = std::clamp(volume, 0.0f, 1.0f);
}

void VideoPlayer::Prepare() {
    if (!prepared) {
        preparing = true;
    }
}

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled()) {
        engine::LogSink::Write(engine::LogType::Warning,
                               fmt::format(texts::CannotPlayDisabled, GetSceneObject().GetName()));
        return;
    }
    if (playing) {
        return;
    }
    playing = true;
    startPending = true;
    // A player that ran to its end rests with time equal to length. Without the rewind, its next
    // Run would end at once.
    if (prepared && time >= length) {
        time = 0.0;
    }
    Prepare();
}

void VideoPlayer::Stop() {
    preparing = false;
    prepared = false;
    playing = false;
    startPending = false;
    time = 0.0;
    length = 0.0;
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Advance(float dt) {
    if (preparing) {
        // False can mean that this object no longer exists, so nothing may follow but the return.
        if (!FinishPreparing()) {
            return;
        }
    }
    if (!playing || !prepared) {
        return;
    }
    if (startPending) {
        BeginPlayback();
        return;
    }
    Run(dt);
}

bool VideoPlayer::FinishPreparing() {
    preparing = false;
    // Tells, after prepareCompleted, whether a handler destroyed the player.
    const engine::Ref<VideoPlayer> self(this);
    std::optional<double> duration = url.empty() ? std::nullopt : MediaCatalogue::FindDuration(url);
    if (!duration) {
        // Cleared before the event, so a handler that calls Play gets a fresh attempt on the next
        // step.
        playing = false;
        startPending = false;
        const std::string message = url.empty() ? fmt::format(texts::NoUrl, GetSceneObject().GetName())
                                                : fmt::format(texts::UrlNotFound, url);
        engine::LogSink::Write(engine::LogType::Error, message);
        errorReceived.Invoke(*this, message);
        return false;
    }
    prepared = true;
    // Above 0, because the catalogue refuses other durations; the fmod in Run relies on that.
    length = *duration;
    time = 0.0;
    prepareCompleted.Invoke(*this);
    return static_cast<bool>(self);
}

void VideoPlayer::BeginPlayback() {
    startPending = false;
    started.Invoke(*this);
}

void VideoPlayer::Run(float dt) {
    time += std::max(dt, 0.0f);
    if (time < length) {
        return;
    }
    if (isLooping) {
        // With length 10, time 9.9 and a step of 0.2, time becomes 10.1 and wraps to about 0.1. A
        // step of 25 from 0 wraps to 5 and still raises one event.
        time = std::fmod(time, length);
    } else {
        time = length;
        playing = false;
    }
    // Raised last, when the state is settled: a handler of a player that does not loop can call
    // Play and start again from 0.
    loopPointReached.Invoke(*this);
}

} // namespace video
