#pragma once

#include "Platform/Engine/Component.h"

#include <cstdint>
#include <vector>

// Plays a game sound id through the scripts' PlaySoundInLua hook while its object is enabled, and
// stops what it started when disabled or muted.
class SoundPlayer : public engine::Component {
public:
    int32_t SoundId = 0;
    bool IsFollow = false;

    // Nothing for an id below 1, when muted, or without the scripts' hook.
    void PlaySound(int32_t soundId);
    // Stops the kept sounds with fade-out; without a sound manager they stay kept.
    void StopAllSound();

    bool GetMute() const { return mute; }
    // Muting also stops what plays.
    void SetMute(bool value);

    void Deserialize(const nlohmann::json& fields) override;
    void Serialize(nlohmann::json& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<int32_t> instanceIds;
    bool mute = false;
};
