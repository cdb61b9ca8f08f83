/*
 * Drives a baked skinning figure from files on disk to a playing clip, once through C++ and once
 * through Lua scripts. The base fixture writes a package into a temporary directory, starts it in
 * simulation and makes it the default, so that plain locations such as "knight" resolve. The tests
 * then instantiate figures and advance the world by fixed frame times, since the player and its
 * clip are checked after a frame has run. The Lua fixture adds script bindings on top of the same
 * package. Tests end by expecting no logged errors.
 */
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

// Used as the directory name under content, as the name inside package.json and as the package to
// start; the three have to agree.
constexpr const char* kPackage = "FigurePackage";
// Registered in the shader registry and written into skin.json, so the material finds its shader
// by this name.
constexpr const char* kShader = "Test/Skinned";

// The knight: its baked asset and the asset's material named by location.
json KnightFigure() {
    // Asset fields hold locations, which here are file names without folder or extension: "knight"
    // is Figures/knight.skin and "skin" is Materials/skin.json. The connection names two clips of
    // the baked description, so renaming a clip there means renaming it here too.
    return {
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
}

// An editor-simulation package of a material, a baked figure naming it and the figure's template, as the
// default package.
class GPUSkinningTemplateTest : public SkinningTest {
protected:
    // The order matters: component types and the shader are registered before anything refers to
    // them by name, the package's files are written before it is started, and the roots are set
    // before the asset system is initialized.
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
                   {{"name", "figures"}, {"folder", "Figures"}, {"pack", "file"}, {"type", "gpuskinning"}},
                   {{"name", "templates"}, {"folder", "Templates"}, {"pack", "file"}, {"type", "template"}}}}}
                .dump());
        testsupport::WriteFile(source / "Materials" / "skin.json", json{{"shader", kShader}}.dump());
        testsupport::WriteFile(source / "Templates" / "knightFigure.json", KnightFigure().dump());
        // The description has to match what the tests expect: "attack" comes first because the
        // figure starts with clip 0, and "skin" is the same material location the template's mesh
        // names.
        const json description = {{"guid", "knight"},
                                  {"textureWidth", 2},
                                  {"textureHeight", 1},
                                  {"mtrls", {"skin"}},
                                  {"clips",
                                   {{{"name", "attack"}, {"length", 0.5}, {"fps", 4}, {"wrapMode", 0}},
                                    {{"name", "idle"}, {"length", 1}, {"fps", 4}, {"wrapMode", 1}}}}};
        // The texture data is all zeros, 16 bytes for the 2 x 1 texture, which makes 8 bytes a
        // pixel. Changing textureWidth or textureHeight means changing this size as well.
        const auto file = assets::EncodeGPUSkinningAnimation(description, std::vector<uint8_t>(2 * 8));
        testsupport::WriteFile(source / "Figures" / "knight.skin", std::string(file.begin(), file.end()));
        assets::AssetSystem::SetRoots(assets::AssetRoots{
            (dir / "builtin").string(), (dir / "sandbox").string(), (dir / "content").string()});
        assets::AssetSystem::Initialize();
        std::string error;
        package = testsupport::StartSimulatedPackage(kPackage, error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a
        // started package.
        ASSERT_NE(package, nullptr) << error;
        assets::AssetSystem::SetDefaultPackage(package);
    }
    // Undoes the set-up in reverse: the world with its figures goes before the asset system they
    // took their assets from, then the shader registry, and the base fixture last.
    void TearDown() override {
        engine::World::Reset();
        assets::AssetSystem::Destroy();
        render::Shader::ClearRegistry();
        SkinningTest::TearDown();
    }

    // As a member, the directory outlives TearDown, so the package's files still exist while the
    // asset system shuts down.
    testsupport::TempDir dir;
    assets::ResourcePackage* package = nullptr;
};

// Two copies of one template show what is shared (the baked asset and the material copies) and
// then how the first copy's clips follow each other.
TEST_F(GPUSkinningTemplateTest, AFigureTemplatePlaysItsBakedAssetWithTheAssetsMaterial) {
    const json figure = KnightFigure();
    engine::SceneObject* first = engine::Instantiate(figure);
    engine::SceneObject* second = engine::Instantiate(figure);
    ASSERT_TRUE(first && second);
    auto* component = first->GetComponent<GPUSkinningPlayerComponent>();
    ASSERT_NE(component->anim, nullptr);
    // Compares pointers, not contents: both copies must hold the same loaded asset.
    EXPECT_EQ(component->anim, second->GetComponent<GPUSkinningPlayerComponent>()->anim);
    EXPECT_EQ(component->speed, 0.5f);
    ASSERT_EQ(first->GetComponent<GPUSkinningAnimationConnection>()->AnimationConnections.size(), 1u);

    // One short frame gives the figure its player and leaves it inside the first clip: 0.25 s have
    // passed and the attack is 0.5 s long.
    engine::World::RunFrame(0.25f);
    GPUSkinningPlayer* player = component->GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetPlayingClipName(), "attack") << "clip 0 plays first";
    auto* mesh = first->GetComponentInChildren<GPUSkinningMesh>();
    ASSERT_NE(mesh->GetGPUSkinningMaterial(), nullptr) << "the mesh's material is the asset's";
    // With neither root motion nor a cross-fade in play, the renderer is expected to show the
    // RootOff_BlendOff copy of the material.
    EXPECT_EQ(mesh->GetMeshRenderer()->GetSharedMaterial(),
              mesh->GetGPUSkinningMaterial()->GetMaterial(MaterialState::RootOff_BlendOff).get());
    EXPECT_EQ(second->GetComponentInChildren<GPUSkinningMesh>()->GetGPUSkinningMaterial(),
              mesh->GetGPUSkinningMaterial())
        << "one set of copies per asset material";
    // With the frame above this makes 5 x 0.25 = 1.25 s, enough for the 0.5 s attack even at speed
    // 0.5, where it takes 1 s.
    for (int i = 0; i < 4; ++i)
        engine::World::RunFrame(0.25f);
    EXPECT_EQ(player->GetPlayingClipName(), "idle") << "the connection followed the attack";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

// Adds a Lua environment to the package fixture. Scripts and C++ exchange values through Lua
// globals: a script assigns one, and the test reads it back from the environment.
class GPUSkinningTemplateLuaTest : public GPUSkinningTemplateTest {
protected:
    // The base set-up comes first because the scripts work on the package it starts.
    void SetUp() override {
        GPUSkinningTemplateTest::SetUp();
        lua::BindScene(environment);
        assets::BindAssetSystem(environment);
        BindGPUSkinningPlayer(environment);
        BindGPUSkinningPlayerComponent(environment);
    }

    // The "=" in the chunk name makes Lua show "test" in messages instead of quoting the source.
    // An error is recorded as a failure without ending the test.
    void Run(const char* code) {
        auto error = environment.DoString(code, "=test");
        EXPECT_FALSE(error) << error->Message();
    }

    // Starts loading the location into the global `handle` and waits until it is done.
    bool Load(const std::string& location) {
        // The location is pasted between single quotes, so it must not contain a quote or a
        // backslash.
        Run(("handle = Native.AssetSystem.LoadAssetAsync('" + location + "')").c_str());
        return testsupport::PumpAssets(
            [&] {
                // IsDone is a Lua property, so each check copies it into a global that C++ can
                // read.
                Run("done = handle.IsDone");
                return environment.Global().Get("done").AsBool();
            },
            std::chrono::seconds(5));
    }

    lua::Environment environment;
};

// Clearing the handle and collecting garbage drops the script's own hold on the asset before the
// first frame, so the clip can play only if the component keeps the asset itself.
TEST_F(GPUSkinningTemplateLuaTest, ScriptsHandTheAssetTheyLoadedToAComponentThatKeepsIt) {
    ASSERT_TRUE(Load("knight"));
    Run(R"(
        local object = Native.SceneObject.Create("Scripted")
        component = object:AddComponent(Native.typeof(Native.GPUSkinningPlayerComponent))
        component:Init(handle.AssetObject)
        handle = nil
        collectgarbage()
    )");
    engine::World::RunFrame(0.25f);
    Run("playing = component.Player.PlayingClipName");
    EXPECT_EQ(environment.Global().Get("playing").AsString(), "attack");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

// Both copies are made before the handle is released, and the frame runs after it, so the figures
// must go on working without the script's handle.
TEST_F(GPUSkinningTemplateLuaTest, ScriptsInstantiateATemplateTheyLoadedAtTheRootOrUnderAParent) {
    ASSERT_TRUE(Load("knightFigure"));
    engine::Transform& parent = engine::SceneObject::Create("Parent")->GetTransform();
    parent.SetPosition({5.0f, 0.0f, 0.0f});
    Run(R"(
        local parent = Native.SceneObject.Find("Parent")
        free = handle.AssetObject:Instantiate()
        child = handle.AssetObject:Instantiate(parent.transform)
        handle:Release()
        childParent = child.transform.parent == parent.transform
        freeParent = free.transform.parent
    )");
    // The comparison was made inside the script, so C++ receives a plain boolean rather than two
    // transforms.
    EXPECT_TRUE(environment.Global().Get("childParent").AsBool());
    EXPECT_TRUE(environment.Global().Get("freeParent").IsNil());
    engine::World::RunFrame(0.25f);
    // The two literals join into one Lua statement. It runs after the frame, as the player is read
    // from the component.
    Run("playing = "
        "child:GetComponent(Native.typeof(Native.GPUSkinningPlayerComponent)).Player.PlayingClipName");
    EXPECT_EQ(environment.Global().Get("playing").AsString(), "attack") << "the copy's asset fields resolved";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

} // namespace
