/*
 * Spawns copies of audio and particle prefabs from the fixture's pool and checks that the pool
 * takes an item back once its component has finished. Each test adds a component to the shared
 * crate, spawns through it, then runs frames to just before and just past the expected end, asking
 * IsSpawned at each stop.
 */
#include "tests/Scripts/Common/PoolManager/PoolFixture.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioComponents.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/RenderComponents.h"

namespace {

using engine::LogType;

// Instances are copies through templates, so the watched components must be registered.
class WatchTest : public PoolTest {
protected:
    void SetUp() override {
        audio::RegisterAudioComponents();
        render::RegisterRenderComponents();
        // The base SetUp runs last, so the component types are already registered during whatever
        // it builds.
        PoolTest::SetUp();
    }
};

TEST_F(WatchTest, ASoundItemIsDespawnedWhenItsClipEnds) {
    audio::AudioClip clip("horn", 1.0f);
    auto* prefab = crate->AddComponent<audio::AudioSource>();
    prefab->SetClip(&clip);
    audio::AudioSource* source =
        pool->Spawn(prefab, glm::vec3(1.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source, prefab);
    EXPECT_TRUE(source->IsPlaying());
    // The clip lasts 1 second, so the item must survive 9 frames and be gone after 12.
    Frames(9);
    EXPECT_TRUE(pool->IsSpawned(&source->GetTransform()));
    Frames(3);
    EXPECT_FALSE(pool->IsSpawned(&source->GetTransform()));
    EXPECT_FALSE(source->GetSceneObject().IsActiveSelf());
}

TEST_F(WatchTest, AParticleItemIsDespawnedWhenItsSystemDies) {
    auto* prefab = crate->AddComponent<render::ParticleSystem>();
    prefab->SetLoop(false);
    prefab->SetDuration(1.0f);
    prefab->SetStartLifetime(0.5f);
    render::ParticleSystem* emitter = pool->Spawn(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(emitter, nullptr);
    emitter->Play();
    // Emission lasts 1 second and a particle up to 0.5, so the system may live for about 1.5
    // seconds: 10 frames fall inside that span, 20 beyond it.
    Frames(10);
    EXPECT_TRUE(pool->IsSpawned(&emitter->GetTransform())) << "still emitting";
    Frames(10);
    EXPECT_FALSE(pool->IsSpawned(&emitter->GetTransform()));
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(WatchTest, ALongLivedParticleItemIsReportedPastTheThreshold) {
    pool->maxParticleDespawnTime = 1.0f;
    auto* prefab = crate->AddComponent<render::ParticleSystem>();
    render::ParticleSystem* emitter = pool->Spawn(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    emitter->Play();
    Frames(10);
    EXPECT_FALSE(log.Contains(LogType::Warning, "still alive after"));
    Frames(5);
    EXPECT_TRUE(log.Contains(LogType::Warning, "still alive after 1 seconds"));
    // Passing the threshold produces a warning, while the item itself stays spawned.
    EXPECT_TRUE(pool->IsSpawned(&emitter->GetTransform()));
}

} // namespace
