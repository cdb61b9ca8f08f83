/*
 * Ties sounds to the component's enabled state: enabling plays SoundId, and the returned instance
 * ids are collected so that disabling or muting can stop them. Requests go through the shared
 * SoundManager.
 */
#include "Scripts/Framework/Sound/SoundPlayer.h"

#include "Platform/Engine/Transform.h"
#include "Scripts/Framework/Sound/SoundManager.h"
#include "Scripts/Framework/Sound/SoundTexts.h"

#include <nlohmann/json.hpp>

#include <string>

void SoundPlayer::PlaySound(int32_t soundId) {
    if (soundId < 1 || mute) {
        return;
    }
    SoundManager* manager = SoundManager::Instance();
    if (manager == nullptr || !manager->PlaySoundInLua) {
        return;
    }
    engine::Transform& own = GetTransform();
    // With IsFollow the sound gets this transform to follow; otherwise it gets just the position
    // at this moment.
    const int32_t instanceId = manager->PlaySoundById(soundId, own.GetPosition(), IsFollow ? &own : nullptr);
    // Zero or a negative id means nothing played, so there is nothing to stop later.
    if (instanceId >= 1) {
        instanceIds.push_back(instanceId);
    }
}

void SoundPlayer::StopAllSound() {
    if (!SoundManager::HasInstance()) {
        return;
    }
    SoundManager* manager = SoundManager::Instance();
    for (int32_t instanceId : instanceIds) {
        manager->StopSound(instanceId, true);
    }
    instanceIds.clear();
}

// Unmuting restarts nothing; the next PlaySound or enable does.
void SoundPlayer::SetMute(bool value) {
    mute = value;
    if (mute) {
        StopAllSound();
    }
}

void SoundPlayer::OnEnable() {
    PlaySound(SoundId);
}

void SoundPlayer::OnDisable() {
    StopAllSound();
}

void SoundPlayer::Deserialize(const nlohmann::json& fields) {
    // A missing field leaves the current value in place.
    SoundId = fields.value(std::string(sound_texts::kFieldSoundId), SoundId);
    IsFollow = fields.value(std::string(sound_texts::kFieldIsFollow), IsFollow);
}

void SoundPlayer::Serialize(nlohmann::json& fields) const {
    fields[std::string(sound_texts::kFieldSoundId)] = SoundId;
    fields[std::string(sound_texts::kFieldIsFollow)] = IsFollow;
}
