#pragma once

#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Common/Singleton/ComponentSingleton.h"
#include "Scripts/Framework/Sound/PlaySoundParam.h"
#include "Scripts/Framework/Sound/SoundInfo.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// Plays music, 2D effects and 3D sounds from a pool of audio sources that grows on demand, with two
// channel volumes, three mutes, per-id limits and fades. Clips come from the asset system. The
// scripts drive it and install PlaySoundInLua, which turns a game sound id into a played sound.
// Main thread only.
class SoundManager : public ComponentSingleton<SoundManager> {
public:
    // (sound id, position, follow transform or null) -> instance id; 0 or less when nothing played.
    using PlaySoundHook = std::function<int32_t(int32_t, glm::vec3, engine::Transform*)>;

    // Non-music, non-looping sounds are refused a new entry once the pool holds this many.
    static constexpr size_t kMaxEffectEntries = 30;

    // Set by the scripts.
    PlaySoundHook PlaySoundInLua;

    // The instance id, or 0 when nothing is played.
    int32_t PlaySound(const PlaySoundParam& param);
    int32_t PlaySoundById(int32_t soundId, glm::vec3 position, engine::Transform* followTrans);
    void StopSound(int32_t instanceId, bool fadeOut);
    void StopAllSound(bool isMusic, bool fadeOut);
    void SetSoundMute(int32_t instanceId, bool mute);

    bool GetMusicMute() const { return musicMute; }
    void SetMusicMute(bool value);
    bool GetSoundMute() const { return soundMute; }
    void SetSoundMute(bool value);
    bool GetSound3DMute() const { return sound3DMute; }
    void SetSound3DMute(bool value);
    float GetMusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);
    float GetSoundVolume() const { return soundVolume; }
    void SetSoundVolume(float value);

protected:
    void Update() override;

private:
    // Entries are addressed by index: the pool only grows and never moves an entry.
    size_t CreateSoundInfo();
    std::optional<size_t> AcquireSoundInfo(bool unlimited);
    // Source, placement, mute and the entry's fields for a new request.
    void ApplyRequest(SoundInfo& info, const PlaySoundParam& param);
    bool CanPlayMore(int32_t id, int32_t maxNum) const;
    void AddPlayingCount(int32_t id, int32_t delta);
    void LoadClip(size_t index, const PlaySoundParam& param);
    void OnSoundClipLoaded(size_t index, uint64_t generation,
                           const std::shared_ptr<assets::AssetHandle>& handle,
                           std::function<void()> onComplete);
    void FadeInSound(size_t index);
    void FadeOutSound(size_t index);
    // Animates the entry's fade factor from where it is to `to`; each step sets the volume.
    tween::Tween& Fade(size_t index, float to, float duration);
    void ApplyVolume(const SoundInfo& info) const;
    void StopSoundInfo(SoundInfo& info);
    void UpdateSoundInfo(size_t index);
    // StopSound's work on one entry that is not Ended.
    void StopEntry(size_t index, bool fadeOut);
    SoundInfo* FindPlaying(int32_t instanceId);
    bool SoundChannelMute(const SoundInfo& info) const;

    std::vector<std::unique_ptr<SoundInfo>> pool;
    int32_t instanceCounter = 0;
    bool musicMute = false;
    bool soundMute = false;
    bool sound3DMute = false;
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    std::unordered_map<int32_t, int32_t> playingCounts;
};
