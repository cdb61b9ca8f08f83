/*
 * Checks when a particle system counts as alive or playing, by stepping the world in fixed frames
 * and asking at moments just before and after an expected change. The fixture gives each system
 * the same timing, so the expected times are sums of delay, duration and lifetime. Stop ends the
 * emission and Clear removes existing particles; the tests combine both, with looping and with a
 * child system.
 */
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Time.h"
#include "tests/Platform/Engine/EngineFixture.h"

namespace render {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // With these settings emission runs from 1 s to 3 s after Play, and the last particle, born at
    // 3 s, dies at 6 s. Changing a value here shifts the times in the tests below.
    ParticleSystem* NewSystem(engine::SceneObject* parent = nullptr) {
        auto* system = engine::SceneObject::Create("effect", parent)->AddComponent<ParticleSystem>();
        system->SetStartDelay(1.0f);
        system->SetDuration(2.0f);
        system->SetLoop(false);
        system->SetStartLifetime(3.0f);
        return system;
    }
    // Frames of 0.1 s until the game time reaches t.
    static void RunUntil(float t) {
        // The small tolerance absorbs float rounding of summed frames; without it a time a hair
        // below t would cost one extra frame of 0.1 s.
        while (engine::Time::GetTime() < t - 1e-4f) {
            engine::World::RunFrame(0.1f);
        }
    }
};

TEST_F(ParticleSystemTest, ANonLoopingSystemDiesAfterDelayDurationAndLifetime) {
    ParticleSystem* system = NewSystem();
    EXPECT_FALSE(system->IsAlive());
    const float start = engine::Time::GetTime();
    system->Play();
    EXPECT_TRUE(system->IsAlive());
    EXPECT_TRUE(system->IsPlaying());
    RunUntil(start + 5.9f);
    EXPECT_TRUE(system->IsAlive());
    RunUntil(start + 6.1f);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, GameTimeScaleStretchesTheLife) {
    ParticleSystem* system = NewSystem();
    // The scale halves game time per frame: 100 frames give 5 s, short of the 6 s life, and 30
    // more give 6.5 s, past it.
    engine::Time::SetTimeScale(0.5f);
    system->Play();
    for (int i = 0; i < 100; ++i) {
        engine::World::RunFrame(0.1f);
    }
    EXPECT_TRUE(system->IsAlive());
    for (int i = 0; i < 30; ++i) {
        engine::World::RunFrame(0.1f);
    }
    EXPECT_FALSE(system->IsAlive());
    // The scale is static state, so it is put back before the next test.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieAndClearRemovesThem) {
    struct Case {
        const char* what;
        float stopAt;  // negative: never
        float clearAt; // negative: never
        float aliveAt;
        float deadAt;
    };
    // Stopped at 2 s, the last particle dies at 2 + 3 = 5 s. Stopped during the delay, nothing was
    // emitted, so the system is dead at once. A clear at 3.5 s finds the emission over and ends
    // the life, but a clear at 2 s leaves the emission running until 3 s, so the life still ends
    // at 6 s.
    const Case cases[] = {
        {"stopped while emitting", 2.0f, -1.0f, 4.9f, 5.1f},
        {"stopped during the delay", 0.5f, -1.0f, -1.0f, 0.6f},
        {"cleared after the emission", -1.0f, 3.5f, 3.4f, 3.6f},
        {"cleared while emitting", -1.0f, 2.0f, 5.9f, 6.1f},
        {"stopped and cleared", 2.0f, 2.5f, 2.4f, 2.6f},
    };
    for (const Case& c : cases) {
        engine::World::Reset();
        ParticleSystem* system = NewSystem();
        const float start = engine::Time::GetTime();
        system->Play();
        struct Step {
            float at;
            int action; // 0 stop, 1 clear, 2 expect alive, 3 expect dead
        };
        std::vector<Step> steps;
        if (c.stopAt >= 0)
            steps.push_back({c.stopAt, 0});
        if (c.clearAt >= 0)
            steps.push_back({c.clearAt, 1});
        if (c.aliveAt >= 0)
            steps.push_back({c.aliveAt, 2});
        steps.push_back({c.deadAt, 3});
        // The checks and actions of a case interleave differently, and RunUntil can only move
        // forward, so the steps must run in order of time. For the last case that gives stop 2.0,
        // alive 2.4, clear 2.5, dead 2.6.
        std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
        for (const Step& step : steps) {
            RunUntil(start + step.at);
            switch (step.action) {
            case 0:
                system->Stop();
                break;
            case 1:
                system->Clear();
                break;
            case 2:
                EXPECT_TRUE(system->IsAlive()) << c.what << " at " << step.at;
                break;
            default:
                EXPECT_FALSE(system->IsAlive()) << c.what << " at " << step.at;
            }
        }
    }
}

TEST_F(ParticleSystemTest, ALoopingSystemLivesUntilStoppedAndItsParticlesDie) {
    ParticleSystem* system = NewSystem();
    system->SetLoop(true);
    const float start = engine::Time::GetTime();
    system->Play();
    RunUntil(start + 100.0f);
    EXPECT_TRUE(system->IsAlive());
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    // Stopped at 100 s, the newest particles last 3 s more, so the life ends at 103 s.
    RunUntil(start + 102.9f);
    EXPECT_TRUE(system->IsAlive());
    RunUntil(start + 103.1f);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, TheChildrenFlagReachesTheSystemsBelow) {
    ParticleSystem* parent = NewSystem();
    ParticleSystem* child = NewSystem(&parent->GetSceneObject());
    child->SetLoop(true);

    // With false the call starts the parent alone; the default also reaches the child.
    parent->Play(false);
    EXPECT_FALSE(child->IsAlive());
    parent->Play();
    EXPECT_TRUE(child->IsAlive());

    const float start = engine::Time::GetTime();
    RunUntil(start + 10.0f);
    // After 10 s the parent's own 6 s are over, but the looping child keeps the default query
    // true.
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());

    parent->Stop(false);
    parent->Clear(false);
    EXPECT_TRUE(child->IsPlaying());
    // Stop is needed as well as Clear, because clearing alone would leave the looping child
    // emitting.
    parent->Stop();
    parent->Clear();
    EXPECT_FALSE(parent->IsAlive());
}

} // namespace
} // namespace render
