/*
 * Builds a small audio package on disk and starts the asset system on it, so sound tests play real
 * clips through the real loading path. Setup writes the recipe and generated WAV files before the
 * package is started, and teardown takes the world down before the assets. The remaining helpers
 * advance time in fixed frames and reach into the sound manager's pooled child objects by index.
 */
#include "tests/Scripts/Framework/Sound/SoundFixture.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TweenManager.h"
#include "Scripts/Framework/Sound/SoundTexts.h"
#include "tests/support/AssetPump.h"

#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPackage = "SoundPackage";
constexpr const char* kRecipe = R"({
  "package": "SoundPackage",
  "version": "1.0.0",
  "groups": [{"name": "sfx", "folder": "Audio", "pack": "file", "type": "audio"}]
})";
// A very low rate keeps clips tiny: eight seconds take 800 bytes of samples.
constexpr uint32_t kRate = 100;

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 8-bit mono PCM at 100 Hz.
std::vector<uint8_t> Wav(float seconds) {
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::vector<uint8_t> out;
    auto put = [&](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header, then one byte per frame.
    u32(36 + frames);
    put("WAVE", 4);
    put("fmt ", 4);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate);
    u16(1);
    u16(8);
    put("data", 4);
    u32(frames);
    // Unsigned 8-bit samples are centred on 0x80, so this fill is silence.
    out.resize(out.size() + frames, 0x80);
    return out;
}

} // namespace

void SoundTest::SetUp() {
    EngineTest::SetUp();
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::InitState(7);
    const fs::path source = dir / "content" / kPackage;
    const std::string recipe = kRecipe;
    Write(source / "package.json", std::vector<uint8_t>(recipe.begin(), recipe.end()));
    Write(source / "Audio" / "music.wav", Wav(8.0f));
    Write(source / "Audio" / "effect.wav", Wav(1.0f));
    Write(source / "Audio" / "blip.wav", Wav(0.5f));
    // Just the opening tag with no size or chunks, giving a clip that cannot be decoded.
    Write(source / "Audio" / "broken.wav", {'R', 'I', 'F', 'F'});

    assets::AssetSystem::SetRoots(assets::AssetRoots{(dir / "builtin").string(), (dir / "sandbox").string(),
                                                     (dir / "content").string()});
    assets::AssetSystem::Initialize();
    std::string error;
    package = testsupport::StartSimulatedPackage(kPackage, error);
    ASSERT_NE(package, nullptr) << error;
    assets::AssetSystem::SetDefaultPackage(package);
}

void SoundTest::TearDown() {
    // Objects go first, while the tweens and assets they may use still exist.
    engine::World::Reset();
    tween::TweenManager::Instance().KillAll();
    assets::AssetSystem::Destroy();
    package = nullptr;
    EngineTest::TearDown();
}

void SoundTest::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::World::RunFrame(kFrame);
    }
}

void SoundTest::Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame; a quotient of 59.99 would otherwise lose one.
    Frames(static_cast<int>(seconds / kFrame + 0.5f));
}

PlaySoundParam SoundTest::Param(const std::string& clip, int32_t id) {
    PlaySoundParam param;
    param.id = id;
    param.name = clip;
    param.volume = 1.0f;
    param.pitch = 1.0f;
    param.isSync = true;
    return param;
}

// Needs a live manager, as the instance pointer is dereferenced unchecked.
SoundManager& SoundTest::Manager() {
    return *SoundManager::Instance();
}

size_t SoundTest::PoolSize() {
    return Manager().GetTransform().GetChildCount();
}

// The index must be below PoolSize().
audio::AudioSource& SoundTest::Source(size_t index) {
    engine::Transform* entry = Manager().GetTransform().GetChild(index);
    EXPECT_EQ(entry->GetSceneObject().GetName(), sound_texts::kEntryObjectName);
    return *entry->GetComponent<audio::AudioSource>();
}

audio::ParentConstraint& SoundTest::Constraint(size_t index) {
    return *Manager().GetTransform().GetChild(index)->GetComponent<audio::ParentConstraint>();
}
