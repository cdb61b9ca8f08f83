/*
 * Plays sounds on a pool of reusable entries, each with its own scene object and audio source.
 * PlaySound checks the limits, takes an entry, applies the request and starts the clip load; the
 * load's completion starts playback, and Update watches for the natural end. Stops, ends, failed
 * loads and finished fade-outs lead to StopSoundInfo, which frees the entry and lowers the count
 * for its id. Since entries are reused, late load and fade callbacks compare the generation they
 * captured before acting on one. They find it by index, which holds because nothing here removes
 * entries.
 */
#include "Scripts/Framework/Sound/SoundManager.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"
#include "Scripts/Common/Logger/Logger.h"
#include "Scripts/Framework/Sound/SoundClip.h"
#include "Scripts/Framework/Sound/SoundTexts.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace {

// Fades are tagged with the entry's transform, so killing by this target ends the fades of that
// entry alone.
tween::TweenTarget TargetOf(const SoundInfo& info) {
    return info.transform ? tween::TweenTarget::FromObject(*info.transform) : tween::TweenTarget{};
}

float ClipLength(const SoundInfo& info) {
    return info.clip ? info.clip->GetLength() : 0.0f;
}

// A random point in [0, offset] of the clip, kept short of its end so the sound does not end as it
// starts.
float RandomStart(float offset, float length) {
    // With offset 0.5 and an 8 second clip the start lies between 0 and 4 seconds. With offset 1
    // it could come out at 8, the very end, and is then moved to the largest float below 8.
    const float start = engine::Random::Range(0.0f, offset) * length;
    return start < length ? start : std::nextafter(length, 0.0f);
}

// Script callbacks run through here so that an exception is logged instead of unwinding into the
// manager, where it would cut short the Update loop or the bookkeeping that follows the call.
template <class Call> void Guarded(std::string_view format, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Logger::LogError(format, std::string(e.what()));
    } catch (...) {
        Logger::LogError(format, std::string(sound_texts::kUnknownFailure));
    }
}

} // namespace

// Returns 0 when the id's limit is reached, when the pool is full, or when the load fails before
// this call returns. A load that fails later ends the entry after its id has already been handed
// out.
int32_t SoundManager::PlaySound(const PlaySoundParam& param) {
    if (!CanPlayMore(param.id, param.maxNum)) {
        return 0;
    }
    // Music and looping sounds may grow the pool past kMaxEffectEntries; other sounds are refused
    // once it is that large and no entry is free.
    const std::optional<size_t> acquired = AcquireSoundInfo(param.isMusic || param.loop);
    if (!acquired) {
        return 0;
    }
    const size_t index = *acquired;
    SoundInfo& info = *pool[index];
    if (param.instanceId != 0) {
        info.instanceId = param.instanceId;
    }
    const int32_t instanceId = info.instanceId;
    const uint64_t generation = info.generation;

    ApplyRequest(info, param);

    // Counted before the load, so that a load which fails at once takes its own count back.
    AddPlayingCount(param.id, 1);
    LoadClip(index, param);
    // The generation check matters because the entry may already serve another request, whose
    // Ended state would say nothing about this one.
    if (info.generation == generation && info.state == SoundState::Ended) {
        return 0;
    }
    return instanceId;
}

void SoundManager::ApplyRequest(SoundInfo& info, const PlaySoundParam& param) {
    if (audio::AudioSource* source = info.audioSource.Get()) {
        source->SetLoop(param.loop);
        source->SetSpatialBlend(param.is3D ? 1.0f : 0.0f);
        source->SetPitch(param.pitch);
    }
    engine::Transform* follow = param.followTrans.Get();
    const bool following = param.is3D && follow != nullptr;
    audio::ParentConstraint* constraint = info.parentConstraint.Get();
    // Set on each request, since the entry may last have played a sound that followed something.
    // Enabled here goes together with a source being added below, and StopSoundInfo relies on that
    // pairing when it removes source 0.
    if (constraint) {
        constraint->SetEnabled(following);
    }
    if (param.is3D) {
        if (audio::AudioSource* source = info.audioSource.Get()) {
            source->SetRolloffMode(audio::AudioRolloffMode::Linear);
            source->SetMinDistance(param.minDist);
            source->SetMaxDistance(param.maxDist);
        }
        if (info.transform) {
            info.transform->SetPosition(param.position);
        }
        if (following && constraint) {
            constraint->AddSource(audio::ConstraintSource{follow, 1.0f});
            constraint->SetConstraintActive(true);
        }
    }
    info.id = param.id;
    info.isMusic = param.isMusic;
    info.is3D = param.is3D;
    if (audio::AudioSource* source = info.audioSource.Get()) {
        source->SetMute(param.isMusic ? musicMute : SoundChannelMute(info));
    }
    info.delay = param.delay;
    info.fadeIn = param.fadeIn;
    info.fadeOut = param.fadeOut;
    info.offset = param.offset;
    info.volume = param.volume;
    info.fade = 1.0f;
    ApplyVolume(info);
    // From here the entry is no longer free to AcquireSoundInfo, and OnSoundClipLoaded accepts the
    // clip only while this state holds.
    info.state = SoundState::Loading;
}

int32_t SoundManager::PlaySoundById(int32_t soundId, glm::vec3 position, engine::Transform* followTrans) {
    if (!PlaySoundInLua) {
        return 0;
    }
    int32_t instanceId = 0;
    // If the hook throws, instanceId keeps its 0, so the caller sees the same result as for a
    // sound that was not played.
    Guarded(sound_texts::kPlayHookFailed,
            [&] { instanceId = PlaySoundInLua(soundId, position, followTrans); });
    return instanceId;
}

void SoundManager::StopSound(int32_t instanceId, bool fadeOut) {
    for (size_t i = 0; i < pool.size(); ++i) {
        // Ended entries keep their last instance id, so the state has to be checked too. If
        // several live entries share the id, the first one in the pool is stopped.
        if (pool[i]->state != SoundState::Ended && pool[i]->instanceId == instanceId) {
            StopEntry(i, fadeOut);
            return;
        }
    }
}

void SoundManager::StopAllSound(bool isMusic, bool fadeOut) {
    // By entry rather than by instance id: entries may share an id the scripts chose.
    const size_t count = pool.size();
    for (size_t i = 0; i < count; ++i) {
        if (pool[i]->isMusic == isMusic && pool[i]->state != SoundState::Ended) {
            StopEntry(i, fadeOut);
        }
    }
}

void SoundManager::StopEntry(size_t index, bool fadeOut) {
    SoundInfo& info = *pool[index];
    // Cleared before either path, so neither an immediate stop nor the end of the fade reports
    // completion. A sound still loading has its callback only in the load's closure, which drops
    // it when the entry is found to be stopped.
    info.onMusicComplete = nullptr;
    // Only a playing entry with a fade length fades; in any other case, such as a clip still
    // loading, the entry stops at once.
    if (info.state == SoundState::Playing && fadeOut && info.fadeOut > 0.0f) {
        FadeOutSound(index);
    } else {
        StopSoundInfo(info);
    }
}

void SoundManager::SetSoundMute(int32_t instanceId, bool mute) {
    SoundInfo* info = FindPlaying(instanceId);
    if (info == nullptr || !info->audioSource) {
        return;
    }
    info->audioSource->SetMute(mute || SoundChannelMute(*info));
}

void SoundManager::SetMusicMute(bool value) {
    musicMute = value;
    // Entries do not store a mute set on a single sound, so applying the channel's mute replaces
    // it on the live entries.
    for (const auto& info : pool) {
        if (info->state != SoundState::Ended && info->isMusic && info->audioSource) {
            info->audioSource->SetMute(musicMute);
        }
    }
}

void SoundManager::SetSoundMute(bool value) {
    soundMute = value;
    for (const auto& info : pool) {
        if (info->state != SoundState::Ended && !info->isMusic && info->audioSource) {
            info->audioSource->SetMute(SoundChannelMute(*info));
        }
    }
}

void SoundManager::SetSound3DMute(bool value) {
    if (sound3DMute == value) {
        return;
    }
    sound3DMute = value;
    for (const auto& info : pool) {
        if (info->state != SoundState::Ended && !info->isMusic && info->is3D && info->audioSource) {
            info->audioSource->SetMute(SoundChannelMute(*info));
        }
    }
}

void SoundManager::SetMusicVolume(float value) {
    musicVolume = value;
    for (const auto& info : pool) {
        if (info->state != SoundState::Ended && info->isMusic && info->audioSource) {
            ApplyVolume(*info);
        }
    }
}

void SoundManager::SetSoundVolume(float value) {
    soundVolume = value;
    for (const auto& info : pool) {
        if (info->state != SoundState::Ended && !info->isMusic && info->audioSource) {
            ApplyVolume(*info);
        }
    }
}

void SoundManager::Update() {
    // Completion callbacks may append entries; they wait for the next frame.
    const size_t count = pool.size();
    // Indexing rather than iterators, because a callback that starts a sound can append to the
    // pool during this loop and invalidate them.
    for (size_t i = 0; i < count; ++i) {
        UpdateSoundInfo(i);
    }
}

size_t SoundManager::CreateSoundInfo() {
    auto info = std::make_unique<SoundInfo>();
    engine::SceneObject* object =
        engine::SceneObject::Create(std::string(sound_texts::kEntryObjectName), &GetSceneObject());
    info->transform = &object->GetTransform();
    info->audioSource = object->AddComponent<audio::AudioSource>();
    auto* constraint = object->AddComponent<audio::ParentConstraint>();
    constraint->SetEnabled(false);
    info->parentConstraint = constraint;
    // The pool holds pointers, so references to existing entries stay valid when it grows.
    pool.push_back(std::move(info));
    return pool.size() - 1;
}

std::optional<size_t> SoundManager::AcquireSoundInfo(bool unlimited) {
    const auto free = std::find_if(pool.begin(), pool.end(),
                                   [](const auto& info) { return info->state == SoundState::Ended; });
    size_t index = static_cast<size_t>(free - pool.begin());
    if (free == pool.end()) {
        if (!unlimited && pool.size() >= kMaxEffectEntries) {
            return std::nullopt;
        }
        index = CreateSoundInfo();
    }
    SoundInfo& info = *pool[index];
    // The counter advances even when the caller brings its own id, which PlaySound writes over
    // this one.
    info.instanceId = ++instanceCounter;
    ++info.generation;
    return index;
}

bool SoundManager::CanPlayMore(int32_t id, int32_t maxNum) const {
    if (maxNum == 0) {
        return true;
    }
    const auto found = playingCounts.find(id);
    // With maxNum 2, a third sound of the same id is refused because 2 < 2 is false. An id that
    // was never counted stands at 0.
    return (found == playingCounts.end() ? 0 : found->second) < maxNum;
}

void SoundManager::AddPlayingCount(int32_t id, int32_t delta) {
    int32_t& count = playingCounts[id];
    count = std::max(0, count + delta);
}

void SoundManager::LoadClip(size_t index, const PlaySoundParam& param) {
    const uint64_t generation = pool[index]->generation;
    std::shared_ptr<assets::AssetHandle> handle = LoadSoundClip(param.name, param.isSync);
    if (!handle) {
        // No handle means no completion will arrive, so the failure is reported directly; this
        // ends the entry and takes back its count.
        OnSoundClipLoaded(index, generation, nullptr, nullptr);
        return;
    }
    handle->Completed([self = engine::Ref<SoundManager>(this), index, generation,
                       weak = std::weak_ptr<assets::AssetHandle>(handle),
                       onComplete = param.onMusicComplete](assets::AssetHandle& loaded) {
        std::shared_ptr<assets::AssetHandle> kept = weak.lock();
        if (!self || !kept) {
            loaded.Release();
            return;
        }
        self->OnSoundClipLoaded(index, generation, kept, onComplete);
    });
}

void SoundManager::OnSoundClipLoaded(size_t index, uint64_t generation,
                                     const std::shared_ptr<assets::AssetHandle>& handle,
                                     std::function<void()> onComplete) {
    SoundInfo& info = *pool[index];
    // Stopped or handed to another request meanwhile: the clip is not this entry's any more.
    const bool current = info.generation == generation && info.state != SoundState::Ended;
    std::shared_ptr<audio::AudioClip> clip = handle ? MakePlayableClip(*handle) : nullptr;
    if (!clip || !current) {
        if (handle) {
            handle->Release();
        }
        // Only the request that still owns the entry may end it. For an outdated load, releasing
        // the handle is enough, as its count was taken back when it was stopped.
        if (current) {
            StopSoundInfo(info);
        }
        return;
    }
    // Kept until StopSoundInfo releases it, so the asset stays loaded for as long as its clip is
    // in use.
    info.handle = handle;
    info.clip = std::move(clip);
    info.onMusicComplete = std::move(onComplete);
    info.state = SoundState::Playing;
    audio::AudioSource* source = info.audioSource.Get();
    if (source == nullptr) {
        return;
    }
    source->SetClip(info.clip.get());
    if (info.delay != 0.0f) {
        source->PlayDelayed(info.delay);
    } else {
        source->Play();
    }
    if (info.offset > 0.0f) {
        source->SetTime(RandomStart(info.offset, info.clip->GetLength()));
    }
    if (info.fadeIn > 0.0f) {
        FadeInSound(index);
    }
}

void SoundManager::FadeInSound(size_t index) {
    SoundInfo& info = *pool[index];
    // Silenced at once rather than at the tween's first update, so the start of the clip is not
    // heard at full volume.
    info.fade = 0.0f;
    ApplyVolume(info);
    Fade(index, 1.0f, info.fadeIn);
}

void SoundManager::FadeOutSound(size_t index) {
    SoundInfo& info = *pool[index];
    // A fade-in still running would keep raising the volume against the fade-out.
    tween::TweenManager::Instance().Kill(TargetOf(info));
    info.state = SoundState::FadeOut;
    // The fade starts from the current value, so a sound stopped halfway through its fade-in goes
    // down from there without a jump.
    Fade(index, 0.0f, info.fadeOut)
        .OnComplete(
            [self = engine::Ref<SoundManager>(this), index, generation = info.generation](tween::Tween&) {
                if (!self) {
                    return;
                }
                SoundInfo& faded = *self->pool[index];
                // The entry may have been stopped and reused before the fade completes; without
                // this check the old fade would stop the new sound.
                if (faded.generation == generation && faded.state == SoundState::FadeOut) {
                    self->StopSoundInfo(faded);
                }
            });
}

tween::Tween& SoundManager::Fade(size_t index, float to, float duration) {
    SoundInfo& info = *pool[index];
    return tween::TweenManager::Instance()
        .To(info.fade, to, duration)
        ->SetEase(tween::Ease::QuartIn)
        .SetTarget(TargetOf(info))
        .OnUpdate([self = engine::Ref<SoundManager>(this), index,
                   generation = info.generation](tween::Tween& tween) {
            if (!self) {
                return;
            }
            SoundInfo& faded = *self->pool[index];
            if (faded.generation == generation) {
                faded.fade = tween.Value();
                self->ApplyVolume(faded);
            }
        });
}

void SoundManager::ApplyVolume(const SoundInfo& info) const {
    if (audio::AudioSource* source = info.audioSource.Get()) {
        // A channel volume of 0.5, a sound volume of 0.8 and a fade of 0.5 give 0.2.
        source->SetVolume((info.isMusic ? musicVolume : soundVolume) * info.volume * info.fade);
    }
}

void SoundManager::StopSoundInfo(SoundInfo& info) {
    // The callback below may start a sound on this very entry; the count goes to the old id.
    const int32_t id = info.id;
    // Set first, so that the entry is already free when the completion callback runs.
    info.state = SoundState::Ended;
    tween::TweenManager::Instance().Kill(TargetOf(info));
    audio::AudioSource* source = info.audioSource.Get();
    if (source && source->GetClip()) {
        source->Stop();
        source->SetClip(nullptr);
    }
    info.clip.reset();
    audio::ParentConstraint* constraint = info.parentConstraint.Get();
    if (constraint && constraint->IsEnabled()) {
        // The source has to go, or the next sound that follows a transform would add a second one
        // beside it.
        constraint->RemoveSource(0);
        constraint->SetEnabled(false);
    }
    if (info.handle) {
        info.handle->Release();
        info.handle.reset();
    }
    if (info.onMusicComplete) {
        // Moved out and cleared before the call, because the callback may start a sound on this
        // entry and store a new callback here, which must not be overwritten. It runs after the
        // clip and handle are gone for the same reason: a new sound's would be released instead.
        std::function<void()> onComplete = std::move(info.onMusicComplete);
        info.onMusicComplete = nullptr;
        Guarded(sound_texts::kCompleteCallbackFailed, onComplete);
    }
    AddPlayingCount(id, -1);
}

void SoundManager::UpdateSoundInfo(size_t index) {
    SoundInfo& info = *pool[index];
    audio::AudioSource* source = info.audioSource.Get();
    // Looping sounds have no natural end and run until stopped. Entries already fading out are
    // left to the tween's completion.
    if (info.state != SoundState::Playing || source == nullptr || source->GetLoop()) {
        return;
    }
    const float remaining = ClipLength(info) - source->GetTime();
    if (remaining <= 0.0f || !source->IsPlaying()) {
        StopSoundInfo(info);
    } else if (info.fadeOut > 0.0f && remaining <= info.fadeOut) {
        // For a 10 second clip with a 2 second fade-out, this starts once playback reaches 8
        // seconds. Unlike StopEntry, it keeps the completion callback, which then runs when the
        // fade finishes.
        FadeOutSound(index);
    }
}

SoundInfo* SoundManager::FindPlaying(int32_t instanceId) {
    for (const auto& info : pool) {
        if (info->state != SoundState::Ended && info->instanceId == instanceId) {
            return info.get();
        }
    }
    return nullptr;
}

bool SoundManager::SoundChannelMute(const SoundInfo& info) const {
    // A 3D sound is silenced by either switch, a 2D sound by the general one alone.
    return info.is3D ? (soundMute || sound3DMute) : soundMute;
}
