/*
 * Runs Lua scripts against a small UI tree built in C++ and checks the outcome from both sides.
 * The fixture binds the scene, UI and video APIs into one environment and hangs a window with a
 * graph inside under the root. Scripts reach both by name through GRoot.Instance; the tests then
 * read script globals or the C++ objects themselves.
 */
#include "Platform/UI/UILua.h"
#include "Platform/Engine/AppInfo.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GGraph.h"
#include "Platform/UI/GRoot.h"
#include "Platform/Video/MediaCatalogue.h"
#include "Platform/Video/VideoLua.h"
#include "Scripts/Framework/Video/VideoLua.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/Platform/Lua/LuaFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A window under the root with a video holder inside, reached by the scripts through the root.
class UILuaTest : public lua::test::LuaTestOn<EngineTest> {
protected:
    void SetUp() override {
        LuaTestOn::SetUp();
        lua::BindScene(env);
        ui::BindUI(env);
        video::BindVideo(env);
        BindVideoImage(env);
        window->SetName("window");
        holder->SetName("holder");
        holder->SetSize(64.0f, 32.0f);
        window->AddChild(holder);
        ui::GRoot::Instance().AddChild(window);
    }
    // The root and the media catalogue are shared between tests, so whatever this test added is
    // taken out again.
    void TearDown() override {
        ui::GRoot::Instance().RemoveChildren(true);
        video::MediaCatalogue::Clear();
        LuaTestOn::TearDown();
    }

    // The fixture co-owns both objects with the tree, so removing one from its parent does not
    // free it while these pointers are held.
    std::shared_ptr<ui::GComponent> window = std::make_shared<ui::GComponent>();
    std::shared_ptr<ui::GGraph> holder = std::make_shared<ui::GGraph>();
};

TEST_F(UILuaTest, ScriptsFindUIObjectsAndMoveThemWithOneHandleEach) {
    // The holder is looked up twice to compare the handles, and its text must name GGraph, the
    // concrete type. The old width is read before the size is overwritten, so it still shows the
    // 64 from SetUp.
    Run(R"(
        local N = Native
        window = N.GRoot.Instance:GetChild("window")
        holder = window:GetChild("holder")
        same = holder == N.GRoot.Instance:GetChild("window"):GetChild("holder")
        isGraph = getmetatable(holder) ~= nil and tostring(holder):find("GGraph") ~= nil
        missing = window:GetChild("nothing") == nil
        oldWidth = holder.size.x
        holder.position = N.Vector2(5, 6)
        holder.size = N.Vector2(100, 50)
        holder.visible = false
        holder.name = "video"
    )");
    EXPECT_TRUE(Global("same").AsBool());
    EXPECT_TRUE(Global("isGraph").AsBool());
    EXPECT_TRUE(Global("missing").AsBool());
    EXPECT_DOUBLE_EQ(Global("oldWidth").AsNumber(), 64.0);
    EXPECT_EQ(holder->GetPosition(), glm::vec2(5.0f, 6.0f));
    EXPECT_EQ(holder->GetSize(), glm::vec2(100.0f, 50.0f));
    EXPECT_FALSE(holder->IsVisible());
    EXPECT_EQ(holder->GetName(), "video");
}

TEST_F(UILuaTest, AGraphFoundByAScriptHostsAVideoImage) {
    // The script passes only the file name, so the clip is registered under its full path in the
    // streaming assets folder.
    video::MediaCatalogue::Register(
        (std::filesystem::path(engine::AppInfo::Current().streamingAssetsPath) / "intro.mp4").string(), 1.0);
    Run(R"(
        local holder = Native.GRoot.Instance:GetChild("window"):GetChild("holder")
        image = Native.VideoImage.CreateImage(holder, "intro.mp4")
        player = image.videoPlayer
        playerOnImage = player.sceneObject == image.sceneObject
        -- A window is no graph.
        refused = not pcall(Native.VideoImage.CreateImage, Native.GRoot.Instance:GetChild("window"), "intro.mp4")
    )");
    EXPECT_NE(holder->GetNativeObject(), nullptr);
    EXPECT_TRUE(Global("playerOnImage").AsBool());
    EXPECT_TRUE(Global("refused").AsBool());
    // These frames add up to 0.5 s of a 1 s clip, so the player cannot have reached the end. No
    // script calls Play.
    for (int i = 0; i < 4; ++i) {
        engine::World::RunFrame(0.125f);
    }
    Run("playing = player.isPlaying");
    EXPECT_TRUE(Global("playing").AsBool());
}

TEST_F(UILuaTest, ADisposedOrFreedUIObjectLeavesADeadHandle) {
    Run(R"(
        window = Native.GRoot.Instance:GetChild("window")
        holder = window:GetChild("holder")
    )");
    // The fixture still owns the holder here, so it is the dispose alone that kills the handle,
    // not the freeing of memory.
    holder->Dispose();
    EXPECT_NE(Fails("return holder.visible").find("destroyed"), std::string::npos);
    EXPECT_NE(Fails("Native.VideoImage.CreateImage(holder, 'intro.mp4')").find("destroyed"),
              std::string::npos);

    // Freed without a dispose: the root let go of the last owner.
    ui::GRoot::Instance().RemoveChild(window.get());
    window.reset();
    EXPECT_NE(Fails("return window:GetChild('holder')").find("destroyed"), std::string::npos);
    // Unlike a method call, tostring on a dead handle still returns a text.
    Run("text = tostring(window)");
    EXPECT_NE(Global("text").AsString().find("destroyed"), std::string::npos);
}

} // namespace
