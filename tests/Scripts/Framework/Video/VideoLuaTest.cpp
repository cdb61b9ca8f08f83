/*
 * Checks that Lua scripts can create video images on a holder and receive their callbacks. SetUp
 * registers a one-second video, binds the classes and publishes the holder as a global; the test
 * then runs a script, advances frames and reads the script's globals back.
 */
#include "tests/Platform/Engine/EngineFixture.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/UI/GGraph.h"
#include "Platform/Video/MediaCatalogue.h"
#include "Scripts/Framework/Video/VideoImage.h"
#include "Scripts/Framework/Video/VideoLua.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class VideoLuaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to follow the base SetUp, and uses the path under which a bare file name is looked
        // up.
        video::MediaCatalogue::Register(
            (std::filesystem::path(engine::AppInfo::Current().streamingAssetsPath) / "intro.mp4").string(),
            1.0);
        // The UI and video classes as the scripts see them; their own registrations are elsewhere.
        lua::Class<ui::GGraph>(environment.State(), "GGraph");
        lua::Class<video::VideoPlayer>(environment.State(), "VideoPlayer");
        BindVideoImage(environment);
        holder->SetSize(64.0f, 32.0f);
        // Lua gets a raw pointer; the shared pointer in the fixture keeps the object alive.
        lua::Value<ui::GGraph*>::Push(environment.State(), holder.get());
        lua_setglobal(environment.State(), "holder");
    }
    void TearDown() override {
        video::MediaCatalogue::Clear();
        EngineTest::TearDown();
    }

    void Run(const std::string& code) {
        auto error = environment.DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }

    std::shared_ptr<ui::GGraph> holder = std::make_shared<ui::GGraph>();
    // Declared after holder, so it is destroyed first and no script outlives the object it refers
    // to.
    lua::Environment environment;
};

TEST_F(VideoLuaTest, ScriptsCreateAnImageAndHearItsEnd) {
    Run(R"(
        ended = 0
        prepared = false
        image = Native.VideoImage.CreateImage(holder, "intro.mp4",
            function(player) ended = ended + 1 end,
            function(player) prepared = player ~= nil end)
        looping = Native.VideoImage.CreateImage(holder, "intro.mp4")
        hasPlayer = image.videoPlayer ~= nil
    )");
    // Sixteen frames of 0.125 are two seconds, twice the video's length, so a video that wrongly
    // looped could be heard ending more than once.
    for (int i = 0; i < 16; ++i) {
        engine::World::RunFrame(0.125f);
    }
    EXPECT_EQ(environment.Global().Get("ended").AsInteger(), 1);
    EXPECT_TRUE(environment.Global().Get("prepared").AsBool());
    EXPECT_TRUE(environment.Global().Get("hasPlayer").AsBool());
}

} // namespace
