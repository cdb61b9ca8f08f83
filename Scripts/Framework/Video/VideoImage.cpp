/*
 * Plays a video through a render texture that a UI image displays in the holder graph. CreateImage
 * makes the object, and Initialize wires up texture, player, sound settings, callbacks and image
 * in that order. The end callback does more than notify: its presence turns looping off. OnDestroy
 * undoes the wiring, texture first, and copes with a player or image that is already gone.
 */
#include "Scripts/Framework/Video/VideoImage.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/SceneObject.h"
#include "Scripts/Framework/Sound/SoundManager.h"
#include "Scripts/Framework/Video/VideoProblem.h"
#include "Scripts/Framework/Video/VideoTexts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

constexpr uint16_t kAudioTrack = 0;

// A holder side truncated to whole pixels; never below 1, which a texture needs.
int PixelSide(float side) {
    // Written as a negation so that NaN also gives 1: 0.4 and NaN become 1, while 640.7 becomes
    // 640.
    if (!(side >= 1.0f)) {
        return 1;
    }
    // The cap keeps the value within int range, as converting a larger float to int is undefined.
    constexpr float kLargest = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::trunc(std::min(side, kLargest)));
}

} // namespace

VideoImage* VideoImage::CreateImage(ui::GGraph& holder, const std::string& videoName, Callback onEnd,
                                    Callback onPrepared) {
    engine::SceneObject* object = engine::SceneObject::Create(std::string(video_texts::kImageObjectName));
    auto* created = object->AddComponent<VideoImage>();
    created->Initialize(holder, videoName, std::move(onEnd), std::move(onPrepared));
    return created;
}

void VideoImage::Initialize(ui::GGraph& holder, const std::string& videoName, Callback newOnEnd,
                            Callback newOnPrepared) {
    // The size is taken once here; a later resize of the holder does not change the texture.
    width = PixelSide(holder.GetWidth());
    height = PixelSide(holder.GetHeight());
    onEnd = std::move(newOnEnd);
    onPrepared = std::move(newOnPrepared);
    CreateVideoTexture();

    video::VideoPlayer* created = GetSceneObject().AddComponent<video::VideoPlayer>();
    player = created;
    if (VideoProblem* problem = VideoProblem::Instance()) {
        // Must come before Play, so that the work-around is already subscribed when the player
        // reports its start.
        problem->OnVideoCreate(*created);
    }
    created->SetUrl(ResolveVideoPath(videoName));
    // Tests the member, as the parameter has been moved from.
    created->SetIsLooping(!onEnd);
    created->SetTargetTexture(texture.get());
    created->SetAspectRatio(video::VideoAspectRatio::FitHorizontally);
    if (SoundManager* sound = SoundManager::Instance()) {
        created->SetDirectAudioMute(kAudioTrack, sound->GetSoundMute());
        created->SetDirectAudioVolume(kAudioTrack, sound->GetSoundVolume());
    }
    created->Play();
    if (onEnd) {
        onEndHandler = created->loopPointReached.Add(onEnd);
    }
    if (onPrepared) {
        onPreparedHandler = created->prepareCompleted.Add(onPrepared);
    }

    image = std::make_shared<ui::Image>();
    image->SetTexture(texture.get());
    holder.SetNativeObject(image);
    holder.SetPivot(0.0f, 0.0f);
}

std::string VideoImage::ResolveVideoPath(const std::string& videoName) {
    std::error_code error;
    // The error_code overload makes a failed check count as no file instead of throwing.
    if (std::filesystem::is_regular_file(videoName, error)) {
        return videoName;
    }
    // Joining with an absolute videoName drops the folder, so a missing absolute file comes back
    // under its own path.
    return (std::filesystem::path(engine::AppInfo::Current().streamingAssetsPath) / videoName).string();
}

void VideoImage::CreateVideoTexture() {
    render::RenderTextureDescriptor descriptor;
    descriptor.width = width;
    descriptor.height = height;
    descriptor.depthBufferBits = 0;
    descriptor.colorFormat = render::RenderTextureFormat::RGB111110Float;
    descriptor.msaaSamples = 1;
    descriptor.filterMode = render::FilterMode::Bilinear;
    descriptor.useMipMap = false;
    texture = std::make_unique<render::RenderTexture>(descriptor);
    texture->SetAnisoLevel(0);
}

void VideoImage::ReleaseVideoTexture() {
    // The image lets go of the texture before it is destroyed, so it does not keep a dangling
    // pointer.
    if (image) {
        image->SetTexture(nullptr);
    }
    if (texture) {
        engine::Object::DestroyImmediate(texture.get());
        texture.reset();
    }
}

void VideoImage::OnDestroy() {
    ReleaseVideoTexture();
    if (video::VideoPlayer* current = player.Get()) {
        // Clean-up must not bring the work-around back to life during shutdown.
        if (VideoProblem::HasInstance()) {
            VideoProblem::Instance()->OnVideoStop(*current);
        }
        // An id of 0 means no handler was added.
        if (onEndHandler != 0) {
            current->loopPointReached.Remove(onEndHandler);
        }
        if (onPreparedHandler != 0) {
            current->prepareCompleted.Remove(onPreparedHandler);
        }
    }
    if (image) {
        // The holder gives up the image before it is disposed; an owner that is null or no GGraph
        // is skipped.
        if (auto* graph = dynamic_cast<ui::GGraph*>(image->GetOwner())) {
            graph->SetNativeObject(nullptr);
        }
        image->Dispose();
        image.reset();
    }
}
