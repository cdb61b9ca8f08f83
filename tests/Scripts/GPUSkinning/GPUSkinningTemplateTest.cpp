#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/GPUSkinningAnimationFile.h"
#include "Platform/Assets/Lua/AssetsLua.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/World.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Scene/SceneLua.h"
#include "Platform/Render/RenderComponents.h"
#include "Platform/Render/Shader.h"
#include "Scripts/GPUSkinning/GPUSkinningAnimationConnection.h"
#include "Scripts/GPUSkinning/GPUSkinningComponents.h"
#include "Scripts/GPUSkinning/GPUSkinningLua.h"
#include "Scripts/GPUSkinning/GPUSkinningMesh.h"
#include "Scripts/GPUSkinning/GPUSkinningPlayerResources.h"
#include "tests/Scripts/GPUSkinning/SkinningFixture.h"
#include "tests/support/AssetPump.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr const char* kPackage = "FigurePackage";
constexpr const char* kShader = "Test/Skinned";

// An editor-simulation package of a material and a baked figure naming it, as the default package.
class GPUSkinningTemplateTest : public SkinningTest {
protected:
    void SetUp() override {
        SkinningTest::SetUp();
        render::RegisterRenderComponents();
        RegisterGPUSkinningComponents();
        render::Shader::Register(kShader, 1);
        const auto source = dir / "content" / kPackage;
        testsupport::WriteFile(
            source / "package.json",
            json{{"package", kPackage},
                 {"version", "1.0.0"},
                 {"groups",
                  {{{"name", "materials"}, {"folder", "Materials"}, {"pack", "file"}, {"type", "material"}},
                   {{"name", "figures"}, {"folder", "Figures"}, {"pack", "file"}, {"type", "gpuskinning"}}}}}
                .dump());
        testsupport::WriteFile(source / "Materials" / "skin.json", json{{"shader", kShader}}.dump());
        const json description = {{"guid", "knight"},
                                  {"textureWidth", 2},
                                  {"textureHeight", 1},
                                  {"mtrls", {"skin"}},
                                  {"clips",
                                   {{{"name", "attack"}, {"length", 0.5}, {"fps", 4}, {"wrapMode", 0}},
                                    {{"name", "idle"}, {"length", 1}, {"fps", 4}, {"wrapMode", 1}}}}};
        const auto file = assets::EncodeGPUSkinningAnimation(description, std::vector<uint8_t>(2 * 8));
        testsupport::WriteFile(source / "Figures" / "knight.skin", std::string(file.begin(), file.end()));
        assets::AssetSystem::SetRoots(assets::AssetRoots{
            (dir / "builtin").string(), (dir / "sandbox").string(), (dir / "content").string()});
        assets::AssetSystem::Initialize();
        std::string error;
        package = testsupport::StartSimulatedPackage(kPackage, error);
        ASSERT_NE(package, nullptr) << error;
        assets::AssetSystem::SetDefaultPackage(package);
    }
    void TearDown() override {
        engine::World::Reset();
        assets::AssetSystem::Destroy();
        render::Shader::ClearRegistry();
        SkinningTest::TearDown();
    }

    testsupport::TempDir dir;
    assets::ResourcePackage* package = nullptr;
};

TEST_F(GPUSkinningTemplateTest, AFigureTemplatePlaysItsBakedAssetWithTheAssetsMaterial) {
    const json figure = {
        {"name", "knight"},
        {"components",
         {{{"type", "GPUSkinningPlayerComponent"},
           {"fields", {{"anim", {{"asset", "knight"}}}, {"speed", 0.5}}}},
          {{"type", "GPUSkinningAnimationConnection"},
           {"fields", {{"AnimationConnections", {{{"FromAnimName", "attack"}, {"ToAnimName", "idle"}}}}}}}}},
        {"children",
         {{{"name", "Body"},
           {"components",
            {{{"type", "MeshFilter"}},
             {{"type", "MeshRenderer"}},
             {{"type", "GPUSkinningMesh"}, {"fields", {{"material", {{"asset", "skin"}}}}}}}}}}}};
    engine::SceneObject* first = engine::Instantiate(figure);
    engine::SceneObject* second = engine::Instantiate(figure);
    ASSERT_TRUE(first && second);
    auto* component = first->GetComponent<GPUSkinningPlayerComponent>();
    ASSERT_NE(component->anim, nullptr);
    EXPECT_EQ(component->anim, second->GetComponent<GPUSkinningPlayerComponent>()->anim);
    EXPECT_EQ(component->speed, 0.5f);
    ASSERT_EQ(first->GetComponent<GPUSkinningAnimationConnection>()->AnimationConnections.size(), 1u);

    engine::World::RunFrame(0.25f);
    GPUSkinningPlayer* player = component->GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetPlayingClipName(), "attack") << "clip 0 plays first";
    auto* mesh = first->GetComponentInChildren<GPUSkinningMesh>();
    ASSERT_NE(mesh->GetGPUSkinningMaterial(), nullptr) << "the mesh's material is the asset's";
    EXPECT_EQ(mesh->GetMeshRenderer()->GetSharedMaterial(),
              mesh->GetGPUSkinningMaterial()->GetMaterial(MaterialState::RootOff_BlendOff).get());
    EXPECT_EQ(second->GetComponentInChildren<GPUSkinningMesh>()->GetGPUSkinningMaterial(),
              mesh->GetGPUSkinningMaterial())
        << "one set of copies per asset material";
    for (int i = 0; i < 4; ++i)
        engine::World::RunFrame(0.25f);
    EXPECT_EQ(player->GetPlayingClipName(), "idle") << "the connection followed the attack";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(GPUSkinningTemplateTest, ScriptsHandTheAssetTheyLoadedToAComponentThatKeepsIt) {
    lua::Environment environment;
    lua::BindScene(environment);
    assets::BindAssetSystem(environment);
    BindGPUSkinningPlayer(environment);
    BindGPUSkinningPlayerComponent(environment);
    const auto run = [&](const char* code) {
        auto error = environment.DoString(code, "=test");
        EXPECT_FALSE(error) << error->Message();
    };
    run("handle = Native.AssetSystem.LoadAssetAsync('knight')");
    ASSERT_TRUE(testsupport::PumpAssets(
        [&] {
            run("done = handle.IsDone");
            return environment.Global().Get("done").AsBool();
        },
        std::chrono::seconds(5)));
    run(R"(
        local object = Native.SceneObject.Create("Scripted")
        component = object:AddComponent(Native.typeof(Native.GPUSkinningPlayerComponent))
        component:Init(handle.AssetObject)
        handle = nil
        collectgarbage()
    )");
    engine::World::RunFrame(0.25f);
    run("playing = component.Player.PlayingClipName");
    EXPECT_EQ(environment.Global().Get("playing").AsString(), "attack");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

} // namespace
