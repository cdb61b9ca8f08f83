/*
 * Checks how a timeline clip picks, loads, places and removes a model, using a real asset package
 * written for each test. Starting the clip only makes a request; the model appears when the
 * dispatcher and the asset system are run and the completion reaches the behaviour. Some tests
 * drive the whole timeline through world frames, others call the behaviour directly to control the
 * order of request, completion and release. A script host, created on first use, can override the
 * clip's location. Released requests must leave neither a model under the stage nor an open handle
 * in the package.
 */
#include "Scripts/Timeline/CustomTracks/LoadModelTrack.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/Handles.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/World.h"
#include "Platform/Timeline/TimelineComponents.h"
#include "Scripts/LuaHost/LuaManager.h"
#include "tests/Scripts/LuaHost/ScriptPackage.h"
#include "tests/Scripts/Timeline/CustomTracks/CustomTrackFixture.h"

#include <chrono>
#include <thread>

namespace {

// Assets are addressed by file name without folder or extension: Models/Hero.json is loaded as
// "Hero".
constexpr const char* kRecipe = R"({"package": "DefaultPackage", "version": "1.0.0", "groups": [
    {"name": "models", "folder": "Models", "address": "file", "type": "template"},
    {"name": "timelines", "folder": "Timelines", "address": "file", "type": "timeline"}]})";

class LoadModelTest : public CustomTrackTest {
protected:
    void SetUp() override {
        CustomTrackTest::SetUp();
        package.Write("Models/Hero.json", R"({"name": "Hero", "position": [0, 1, 0], "scale": [2, 2, 2]})");
        package.Write("Models/Warden.json", R"({"name": "Warden"})");
        package.Write("Timelines/Cut.json", R"({"tracks": [{"type": "LoadModelTrack", "clips": [
            {"start": 0.25, "duration": 0.5, "fields": {"Location": "Hero", "Parent": "stage"}}]}]})");
        std::string error;
        // Started only after the files are written, so that the package can include them.
        ASSERT_TRUE(package.Start(error)) << error;
        stage = engine::SceneObject::Create("Stage", root);
        // Moved off the origin so that a model's local and world positions differ and a mix-up
        // would show.
        stage->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        director->SetReferencePath("stage", "Stage");
    }
    // The script host is a single shared instance; it is closed here so that its scripts don't
    // reach the next test.
    void TearDown() override {
        if (LuaManager::HasInstance())
            LuaManager::Instance()->DestroySelf();
        CustomTrackTest::TearDown();
    }

    // Asking for the instance creates the host if there is none, so a test has a script host from
    // its first call of this on.
    static void Scripts(const std::string& code) {
        auto error = LuaManager::Instance()->GetLuaEnv()->DoString(code, "=test");
        ASSERT_FALSE(error) << error->Message();
    }
    // Runs the dispatcher and the asset system until the handle is done.
    static bool Pump(const assets::AssetHandle& handle) {
        // The time limit turns a load that never finishes into a failed test instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!handle.IsDone() && std::chrono::steady_clock::now() < deadline) {
            engine::Dispatcher::Drain();
            assets::AssetSystem::Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Runs even if the handle was done on entry, so a call always includes at least one
        // update.
        assets::AssetSystem::Update();
        return handle.IsDone();
    }

    // As a fixture member it outlives TearDown, so the host is closed while the package object
    // still exists.
    luahosttest::ScriptPackage package{kRecipe};
    engine::SceneObject* stage = nullptr;
};

TEST_F(LoadModelTest, TheLocationComesFromTheScriptsWhileTheHostExistsElseFromTheClip) {
    using Type = LoadModelBehaviour::ModelType;
    // One combination of host, model type and script result. The field warden is a Lua expression
    // pasted after "return", so it can be a value or a call that fails; loaded is the location
    // that must be requested, empty when no request is expected.
    struct Case {
        bool host;
        Type type;
        const char* warden;
        const char* loaded;
    };
    // Without a host the clip's location counts. With one, the type selects the script function,
    // and None takes the default model without regard to the clip. A result that is not text, such
    // as nil or 5, requests nothing.
    const Case cases[] = {
        {false, Type::Warden, "'Warden'", "Hero"},
        {true, Type::Warden, "'Warden'", "Warden"},
        {true, Type::Armor, "'Warden'", "Armor"},
        {true, Type::None, "'Warden'", "Plot/DefaultModel"},
        {true, Type::Warden, "nil", ""},
        {true, Type::Warden, "5", ""},
        // A failing script falls back to the clip's location.
        {true, Type::Warden, "error('broken')", "Hero"},
    };
    for (const Case& c : cases) {
        if (c.host)
            Scripts(fmt::format("PlotHelper = {{GetWardenModel = function() return {} end,"
                                " GetArmorModel = function() return 'Armor' end}}",
                                c.warden));
        else if (LuaManager::HasInstance())
            LuaManager::Instance()->DestroySelf();
        LoadModelBehaviour behaviour;
        behaviour.modelType = c.type;
        behaviour.Location = "Hero";
        // Called directly, without a graph. Only the requested location is compared; the load is
        // not pumped to its end.
        behaviour.OnBehaviourPlay({*director, 0.0, 0.0f});
        EXPECT_EQ(behaviour.handle ? behaviour.handle->GetLocation() : "", c.loaded) << c.warden;
        behaviour.ReleaseModel();
    }
    // The fallback to the clip's location is not silent: the script's error is in the log.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "broken"));
}

TEST_F(LoadModelTest, ATemplateNamesItsTimelineByLocation) {
    // The template refers to the director by type name, so the type has to be registered before it
    // is instantiated.
    timeline::RegisterTimelineComponents();
    engine::SceneObject* cut = engine::Instantiate(nlohmann::json::parse(R"({"name": "Cut", "components": [
        {"type": "PlayableDirector", "fields": {"playableAsset": {"asset": "Cut"}}}]})"));
    ASSERT_TRUE(cut);
    // The timeline is there right after instantiation, with no pumping in between.
    const auto& asset = cut->GetComponent<timeline::PlayableDirector>()->GetPlayableAsset();
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->GetTracks()[0]->GetTypeName(), "LoadModelTrack");
}

TEST_F(LoadModelTest, AModelStandsUnderItsParentFromClipStartToClipEnd) {
    auto timeline =
        assets::AssetSystem::GetDefaultPackage()->LoadAssetSync("Cut", assets::AssetType::Timeline);
    ASSERT_TRUE(Pump(*timeline));
    // The handle gives out a general asset pointer; the cast yields null if the load failed or
    // produced another kind of asset.
    auto asset = std::dynamic_pointer_cast<timeline::TimelineAsset>(timeline->SharedAsset());
    ASSERT_TRUE(asset) << timeline->LastError();
    director->SetPlayableAsset(asset);
    director->Play();
    // The first frame evaluates time 0, the second reaches 0.25, where the clip starts and asks
    // for its model.
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    ASSERT_EQ(stage->GetTransform().GetChildCount(), 0u);
    // No world frame runs here, so the timeline stays at 0.25 however long the load takes. The
    // round limit ends the wait if no model comes.
    for (int i = 0; i < 1000 && stage->GetTransform().GetChildCount() == 0; ++i) {
        engine::Dispatcher::Drain();
        assets::AssetSystem::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(stage->GetTransform().GetChildCount(), 1u);
    engine::Transform* model = stage->GetTransform().GetChild(0);
    // The template's position is kept as local to the parent: (0, 1, 0) under a stage at (5, 0, 0)
    // gives the world position (5, 1, 0).
    EXPECT_EQ(model->GetLocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(model->GetLocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(model->GetPosition(), glm::vec3(5.0f, 1.0f, 0.0f));
    // Two more frames bring the time to 0.5 and then 0.75, the end of the clip.
    engine::World::RunFrame(0.25f);
    engine::World::RunFrame(0.25f);
    EXPECT_EQ(stage->GetTransform().GetChildCount(), 0u);
}

// The asset system completes loads from its update, never inside Completed; what counts is the
// request a completion answers.
TEST_F(LoadModelTest, OnlyTheCompletionOfTheCurrentRequestPlacesTheModel) {
    // A finished handle for another model, ready to be passed to the behaviour as a completion at
    // any moment.
    auto done = assets::AssetSystem::GetDefaultPackage()->LoadAssetSync("Hero", assets::AssetType::Template);
    ASSERT_TRUE(Pump(*done));
    LoadModelBehaviour behaviour;
    behaviour.Location = "Warden";
    behaviour.Parent = &stage->GetTransform();
    behaviour.OnBehaviourPlay({*director, 0.0, 0.0f});
    ASSERT_TRUE(behaviour.handle);
    // A completion of another request is stale.
    behaviour.OnModelLoaded(*done);
    EXPECT_FALSE(behaviour.instance);

    // A completion after the clip ended finds its request released.
    std::shared_ptr<assets::AssetHandle> request = behaviour.handle;
    behaviour.ReleaseModel();
    Pump(*request);
    engine::World::RunFrame(0.1f);
    EXPECT_FALSE(behaviour.instance);
    EXPECT_EQ(stage->GetTransform().GetChildCount(), 0u);

    // The current request's completion places the model once.
    behaviour.handle = done;
    behaviour.OnModelLoaded(*done);
    behaviour.OnModelLoaded(*done);
    EXPECT_EQ(stage->GetTransform().GetChildCount(), 1u);
    behaviour.ReleaseModel();
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(stage->GetTransform().GetChildCount(), 0u);
}

// A restart while a clip's load is pending: the environment that named the model closes and the package
// that loads it is destroyed and made again. The pending load places nothing and no handle stays out; the
// cut-scene played again from the new environment loads from the new package.
TEST_F(LoadModelTest, ARestartWithALoadPendingLeavesNoHandleAndTheNextPlayLoadsAgain) {
    // The clip itself says Warden while the script answers Hero, so the name of the loaded model
    // shows which of them was asked.
    Load(R"({"tracks": [{"type": "LoadModelTrack", "clips": [
        {"start": 0.0, "duration": 1.0, "fields": {"modelType": 1, "Location": "Warden", "Parent": "stage"}}]}]})");
    const char* script = "PlotHelper = {GetWardenModel = function() return 'Hero' end}";
    Scripts(script);
    director->Play();
    // The clip starts at 0, so one frame is enough to make the request. Nothing is pumped before
    // the restart, which keeps the load pending.
    engine::World::RunFrame(0.1f);
    // Valid only until the package is destroyed below; from then on the default package is asked
    // for again each time.
    assets::ResourcePackage* old = assets::AssetSystem::GetDefaultPackage();
    ASSERT_EQ(old->HandleCount(), 1u);

    LuaManager::Instance()->Restart();
    ASSERT_TRUE(assets::AssetSystem::DestroyPackage(luahosttest::ScriptPackage::kPackage));
    std::string error;
    ASSERT_TRUE(package.Start(error)) << error;
    // Cleared after the restart, so the count below covers just the frames in which the old load
    // could still cause trouble.
    log.Clear();
    // Twelve frames of 0.1 s make 1.2 s, longer than the clip's 1.0, so the old clip also gets
    // past its end.
    for (int i = 0; i < 12; ++i) {
        engine::Dispatcher::Drain();
        assets::AssetSystem::Update();
        engine::World::RunFrame(0.1f);
    }
    EXPECT_EQ(stage->GetTransform().GetChildCount(), 0u);
    EXPECT_EQ(assets::AssetSystem::GetDefaultPackage()->HandleCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0u);

    // The restart gave the host a new environment, so the helper has to be defined again before
    // the clip asks for it.
    Scripts(script);
    // Stop drops the old graph; Play then builds a new one, whose clip makes a fresh request.
    director->Stop();
    director->Play();
    engine::World::RunFrame(0.1f);
    for (int i = 0; i < 1000 && stage->GetTransform().GetChildCount() == 0; ++i) {
        engine::Dispatcher::Drain();
        assets::AssetSystem::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(stage->GetTransform().GetChildCount(), 1u);
    EXPECT_EQ(stage->GetTransform().GetChild(0)->GetSceneObject().GetName(), "Hero(Clone)");
    // Stopping in the middle of the clip must give back both the model and its handle, just as
    // reaching the end does.
    director->Stop();
    engine::World::RunFrame(0.1f);
    EXPECT_EQ(stage->GetTransform().GetChildCount(), 0u);
    EXPECT_EQ(assets::AssetSystem::GetDefaultPackage()->HandleCount(), 0u);
}

} // namespace
