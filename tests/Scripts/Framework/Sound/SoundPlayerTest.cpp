/*
 * Checks the component that plays a sound when its scene object becomes enabled and stops it when
 * disabled or muted. The fixture sets the manager's hook to a recorder that notes each request and
 * then plays the music clip, so a test can compare what the player asked for with what the pool
 * does. The player is added to an inactive object, which leaves room to set its fields before
 * activation starts the sound.
 */
#include "tests/Scripts/Framework/Sound/SoundFixture.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Scripts/Framework/Sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

struct HookCall {
    int32_t soundId;
    glm::vec3 position;
    engine::Transform* follow;
};

class SoundPlayerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Manager().PlaySoundInLua = [this](int32_t soundId, glm::vec3 position, engine::Transform* follow) {
            calls.push_back({soundId, position, follow});
            PlaySoundParam param = Param("music", soundId);
            // The fade-out tells a faded stop from a cut: the source still plays right after the
            // stop and has ended 0.75 s later.
            param.fadeOut = 0.5f;
            return Manager().PlaySound(param);
        };
        object = engine::SceneObject::Create("Speaker");
        object->GetTransform().SetPosition({4.0f, 0.0f, 2.0f});
        object->SetActive(false);
        player = object->AddComponent<SoundPlayer>();
    }

    std::vector<HookCall> calls;
    engine::SceneObject* object = nullptr;
    SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, PlaysItsSoundWhenEnabledAndFadesItOutWhenDisabled) {
    player->Deserialize(nlohmann::json{{"SoundId", 4}, {"IsFollow", true}});
    object->SetActive(true);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].soundId, 4);
    EXPECT_EQ(calls[0].position, glm::vec3(4.0f, 0.0f, 2.0f));
    EXPECT_EQ(calls[0].follow, &object->GetTransform());
    EXPECT_TRUE(Source(0).IsPlaying());

    player->SetEnabled(false);
    EXPECT_TRUE(Source(0).IsPlaying()) << "stopped with its fade-out";
    Seconds(0.75f);
    EXPECT_FALSE(Source(0).IsPlaying());

    player->IsFollow = false;
    player->SetEnabled(true);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].follow, nullptr);
}

TEST_F(SoundPlayerTest, PlaysNothingWithoutAnIdUnmutedOrAHook) {
    struct Case {
        const char* name;
        int32_t soundId;
        bool mute;
        bool hook;
    };
    const Case cases[] = {{"id 0", 0, false, true}, {"muted", 4, true, true}, {"no hook", 4, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Deactivated first so that the activation below counts as a fresh enabling in each case.
        object->SetActive(false);
        player->SoundId = c.soundId;
        player->SetMute(c.mute);
        SoundManager::PlaySoundHook kept = Manager().PlaySoundInLua;
        if (!c.hook) {
            Manager().PlaySoundInLua = nullptr;
        }
        object->SetActive(true);
        EXPECT_TRUE(calls.empty());
        // Without a hook nothing could be recorded anyway, so for that case the empty pool is the
        // real proof.
        EXPECT_EQ(PoolSize(), 0u);
        Manager().PlaySoundInLua = kept;
    }
}

TEST_F(SoundPlayerTest, MutingStopsWhatPlays) {
    player->SoundId = 4;
    object->SetActive(true);
    // A second sound next to the one started by activation, since muting has to stop both.
    player->PlaySound(5);
    ASSERT_EQ(PoolSize(), 2u);
    player->SetMute(true);
    Seconds(0.75f);
    EXPECT_FALSE(Source(0).IsPlaying());
    EXPECT_FALSE(Source(1).IsPlaying());
    EXPECT_EQ(player->GetMute(), true);
    player->PlaySound(5);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SoundPlayerTest, SerializesItsFields) {
    player->SoundId = 12;
    player->IsFollow = true;
    nlohmann::json fields;
    player->Serialize(fields);
    // Comparing whole objects also fails on any extra field, such as the mute.
    EXPECT_EQ(fields, (nlohmann::json{{"SoundId", 12}, {"IsFollow", true}}));
}

} // namespace
