#pragma once

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/ParentConstraint.h"
#include "Scripts/Framework/Sound/PlaySoundParam.h"
#include "Scripts/Framework/Sound/SoundManager.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <string>

// A clean world with an editor-simulation package of loose WAV files as the default package:
// "music" (8 s), "effect" (1 s), "blip" (0.5 s), and "broken" (an audio asset that does not decode).
// Frames run with dt = 1/8 s, which floats hold exactly.
class SoundTest : public EngineTest {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override;
    void TearDown() override;

    // Runs n frames.
    void Frames(int n);
    // Runs frames until `seconds` of frame time have passed.
    void Seconds(float seconds);

    static PlaySoundParam Param(const std::string& clip, int32_t id = 1);
    SoundManager& Manager();
    // The pooled entry at index, in pool order.
    audio::AudioSource& Source(size_t index);
    audio::ParentConstraint& Constraint(size_t index);
    size_t PoolSize();
    size_t HandleCount() const { return package ? package->HandleCount() : 0; }

    testsupport::TempDir dir;
    assets::ResourcePackage* package = nullptr;
};
