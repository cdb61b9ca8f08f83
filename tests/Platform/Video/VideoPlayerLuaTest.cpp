/*
 * Drives a VideoPlayer from Lua and compares what the script sees with the C++ component. The
 * fixture registers a one-second clip and creates a scene object named "screen" that carries the
 * player; scripts find it by that name and fetch the component by type.
 */
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Video/MediaCatalogue.h"
#include "Platform/Video/VideoLua.h"
#include "Platform/Video/VideoPlayer.h"
#include "tests/Platform/Engine/EngineFixture.h"

#include <string>

namespace {

constexpr const char* kClipUrl = "streaming/clip.mp4";

class VideoPlayerLuaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        video::MediaCatalogue::Register(kClipUrl, 1.0);
        lua::BindScene(environment);
        video::BindVideo(environment);
        player = engine::SceneObject::Create("screen")->AddComponent<video::VideoPlayer>();
    }
    void TearDown() override {
        video::MediaCatalogue::Clear();
        EngineTest::TearDown();
    }

    // A failed ASSERT leaves only this helper, so the calling test carries on with its next line.
    void Run(const std::string& code) {
        auto error = environment.DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }
    lua::Any Global(const std::string& name) { return environment.Global().Get(name); }

    // Not owned: the component goes away with its scene object, after which this pointer must not
    // be used.
    video::VideoPlayer* player = nullptr;
    lua::Environment environment;
};

TEST_F(VideoPlayerLuaTest, ScriptsSetUpPlayAndStopAPlayer) {
    Run(R"(
        local N = Native
        player = N.SceneObject.Find("screen"):GetComponent(N.typeof(N.VideoPlayer))
        player.url = "streaming/clip.mp4"
        player.isLooping = true
        player:Play()
    )");
    EXPECT_EQ(player->GetUrl(), kClipUrl);
    EXPECT_TRUE(player->GetIsLooping());
    // Half a second of frames gets the player going but stays short of the clip's end, so Stop is
    // what ends playback.
    for (int i = 0; i < 4; ++i) {
        engine::World::RunFrame(0.125f);
    }
    Run(R"(
        playing = player.isPlaying
        player:Stop()
        stopped = not player.isPlaying
    )");
    EXPECT_TRUE(Global("playing").AsBool());
    EXPECT_TRUE(Global("stopped").AsBool());
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerLuaTest, APlayerOfADestroyedObjectIsADeadHandle) {
    Run("player = Native.SceneObject.Find('screen'):GetComponent(Native.typeof(Native.VideoPlayer))");
    engine::Object::Destroy(&player->GetSceneObject());
    engine::World::RunFrame(0.125f);
    // DoString is called directly because Run would report the expected error as a failure.
    auto error = environment.DoString("player:Play()", "=test");
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find("destroyed"), std::string::npos);
}

} // namespace
