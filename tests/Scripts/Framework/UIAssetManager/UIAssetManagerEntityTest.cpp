/*
 * Checks the UI asset manager entity against a real package built by UIContentFixture. Each test
 * starts with a launcher object and a child that carries the entity. Most tests run the mapping
 * routine through engine frames, then add Main and pump the asset system until its callback fires.
 * The number of open handles on the default package is the measure of leaks: it must return to
 * zero once packages are removed or the component is destroyed. The last tests drive the same
 * entity from Lua.
 */
#include "Scripts/Framework/UIAssetManager/UIAssetManagerEntity.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/UI/GComponent.h"
#include "Platform/UI/GImage.h"
#include "Platform/UI/UIPackage.h"
#include "Scripts/Framework/UIAssetManager/BundleUIAssetLoader.h"
#include "Scripts/Framework/UIAssetManager/UIAssetManagerLua.h"
#include "tests/Scripts/Framework/UIAssetManager/UIContentFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

class Entity : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content.Ready());
        launcher = engine::SceneObject::Create("Launcher");
        entity = engine::SceneObject::Create("UIAssets", launcher)->AddComponent<UIAssetManagerEntity>();
    }
    // Runs before the members are destroyed, so the entity goes while the content's asset system
    // still exists.
    void TearDown() override { engine::World::Reset(); }

    // Runs frames until the mapping routine ends.
    void LoadMapping() {
        // The bound of 100 frames, two simulated seconds, turns a routine that never ends into a
        // failed assertion instead of a hang.
        const auto id = entity->StartRoutine(entity->LoadUIPackageHelper());
        for (int frame = 0; frame < 100 && entity->IsRoutineRunning(id); ++frame)
            engine::World::RunFrame(0.02f);
        ASSERT_FALSE(entity->IsRoutineRunning(id));
    }

    // Returns null if the load failed or the callback did not come in time. The callback writes to
    // locals by reference, so the pump has to finish before this returns.
    ui::UIPackage* AddMain() {
        ui::UIPackage* delivered = nullptr;
        bool called = false;
        entity->GetPackageManager()->AddPackageAsync("Main", [&](ui::UIPackage* package) {
            delivered = package;
            called = true;
        });
        EXPECT_TRUE(PumpAssets([&] { return called; }));
        return delivered;
    }

    size_t Handles() const { return content.Package()->HandleCount(); }

    UIContentFixture content;
    engine::SceneObject* launcher = nullptr;
    UIAssetManagerEntity* entity = nullptr;
};

// An environment of scripts that reach the entity as the global `entity`.
std::unique_ptr<lua::Environment> ScriptsWithEntity() {
    auto environment = std::make_unique<lua::Environment>();
    lua::BindScene(*environment);
    BindUIAssetManagerEntity(*environment);
    // DoString gives back an error or nothing, so false means the script ran. Find needs the
    // UIAssets object that SetUp created.
    EXPECT_FALSE(environment->DoString(
        R"(entity = Native.SceneObject.Find("UIAssets"):GetComponent(Native.typeof(Native.UIAssetManagerEntity)))",
        "=script"));
    return environment;
}

} // namespace

TEST_F(Entity, AWindowsPackageLoadsWithItsDependencyAndGivesEverythingBackAtZero) {
    ASSERT_NE(dynamic_cast<BundleUIAssetLoader*>(entity->AssetLoader().get()), nullptr);
    LoadMapping();
    EXPECT_EQ(entity->GetPackageManager()->GetPackageHelper().FindPackageOfItem("MainWindow"), "Main");
    // Reading the mapping must leave no handle open, or the later counts would be off by one.
    EXPECT_EQ(Handles(), 0u);

    ASSERT_NE(AddMain(), nullptr);
    EXPECT_TRUE(entity->GetPackageManager()->IsPackageLoaded("Common"));
    auto window =
        std::dynamic_pointer_cast<ui::GComponent>(ui::UIPackage::CreateObject("Main", "MainWindow"));
    ASSERT_NE(window, nullptr);
    auto* bg = dynamic_cast<ui::GImage*>(window->GetChild("bg"));
    ASSERT_NE(bg, nullptr);
    // The image bg has no rect, so it takes the whole 32 by 16 atlas; Common's icon is cut to its
    // 4 by 2 rect.
    EXPECT_EQ(bg->GetSize(), glm::vec2(32, 16));
    auto* ok = dynamic_cast<ui::GComponent*>(window->GetChild("ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetChild("bg")->GetSize(), glm::vec2(4, 2));
    // Main's atlas, click and hero, and Common's atlas.
    EXPECT_EQ(Handles(), 4u);

    // Common was loaded only as Main's dependency, so it has to go along with Main.
    entity->GetPackageManager()->RemovePackage("Main");
    EXPECT_EQ(Handles(), 0u);
    EXPECT_EQ(ui::UIPackage::GetByName("Common"), nullptr);
    // The window still owns bg here, so the image outlives its package and must have dropped the
    // texture.
    EXPECT_EQ(bg->GetTexture(), nullptr);
}

TEST_F(Entity, TheSerializedFlagKeepsUnusedPackagesUntilAsked) {
    EXPECT_TRUE(entity->UnloadUnusedUIPackageImmediately());
    entity->Deserialize({{"unloadUnusedUIPackageImmediately", false}});
    nlohmann::json fields;
    entity->Serialize(fields);
    EXPECT_EQ(fields["unloadUnusedUIPackageImmediately"], false);
    LoadMapping();
    ASSERT_NE(AddMain(), nullptr);
    entity->GetPackageManager()->RemovePackage("Main");
    // With the flag off, removal alone releases nothing: all four handles stay until
    // UnloadUnusedPackages.
    EXPECT_EQ(Handles(), 4u);
    entity->GetPackageManager()->UnloadUnusedPackages();
    EXPECT_EQ(Handles(), 0u);
}

TEST_F(Entity, DestroyingTheComponentDisposesItsManager) {
    LoadMapping();
    ASSERT_NE(AddMain(), nullptr);
    engine::Object::DestroyImmediate(entity);
    EXPECT_EQ(Handles(), 0u);
    EXPECT_EQ(ui::UIPackage::GetByName("Main"), nullptr);
}

TEST_F(Entity, ScriptsAddAPackageHearWhetherItLoadedAndRemoveIt) {
    LoadMapping();
    const auto scripts = ScriptsWithEntity();
    lua::Environment& environment = *scripts;
    // Common is added in its own right besides being Main's dependency, so the script later
    // removes both. Its callback raises an error, which must not keep the other two from being
    // heard.
    ASSERT_FALSE(environment.DoString(R"(
        heard = {}
        entity:AddPackageAsync("Main", function(loaded) heard.Main = loaded end)
        entity:AddPackageAsync("Missing", function(loaded) heard.Missing = loaded end)
        entity:AddPackageAsync("Common", function(loaded) error("the script broke") end)
    )",
                                      "=script"));
    EXPECT_TRUE(PumpAssets([&] {
        // A failed load stores false, not nil, so comparing with nil tells an answer from no
        // answer yet.
        EXPECT_FALSE(environment.DoString("done = heard.Main ~= nil and heard.Missing ~= nil", "=script"));
        return environment.Global().Get("done").AsBool();
    }));
    ASSERT_FALSE(environment.DoString("main = heard.Main missing = heard.Missing", "=script"));
    EXPECT_TRUE(environment.Global().Get("main").AsBool());
    EXPECT_FALSE(environment.Global().Get("missing").AsBool());
    EXPECT_TRUE(entity->GetPackageManager()->IsPackageLoaded("Main"));
    ASSERT_FALSE(environment.DoString(R"(
        entity:RemovePackage("Main")
        entity:RemovePackage("Common")
        loadedAfter = entity:IsPackageLoaded("Main")
    )",
                                      "=script"));
    EXPECT_FALSE(environment.Global().Get("loadedAfter").AsBool());
    EXPECT_EQ(Handles(), 0u);
}

// A restart closes the scripts' environment while their package is still on its way: the package still
// loads, and the callback of the closed environment is dropped rather than reported as a failing script.
TEST_F(Entity, AScriptAddLeftByARestartLoadsWithoutCallingTheClosedScripts) {
    LoadMapping();
    // The environment is a temporary that dies at the end of this statement, so it is closed
    // before any pumping starts.
    ASSERT_FALSE(
        ScriptsWithEntity()->DoString(R"(entity:AddPackageAsync("Main", function(loaded) end))", "=script"));
    engine::LogCapture log;
    EXPECT_TRUE(PumpAssets([&] { return entity->GetPackageManager()->IsPackageLoaded("Main"); }));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Lines().front().message;
}
