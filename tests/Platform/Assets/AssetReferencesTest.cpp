/*
 * Checks how asset references in a template's fields turn into objects when the template is
 * instantiated. A location is loaded through the default package, and the components of all copies
 * share what came back. SetUp registers the component types and the shader, writes a small content
 * folder and starts the asset system on it in simulation; TearDown takes down the scene first,
 * then the asset system, then the shaders. Tests also end and restart the package or the whole
 * system, to see that old objects are unloaded and later copies get new ones.
 */
#include "Platform/Engine/AssetReferences.h"
#include "Platform/Animation/AnimationComponents.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Assets/AssetSystem.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/RenderComponents.h"
#include "Platform/Render/Shader.h"
#include "Platform/Skeletal/SkeletalComponents.h"
#include "Platform/Skeletal/SkeletonAnimation.h"
#include "tests/Platform/Assets/ContentFixture.h"
#include "tests/Platform/Engine/EngineFixture.h"
#include "tests/support/AssetPump.h"
#include "tests/support/TempDir.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr const char* kPackage = "FigurePackage";
// Each group gives the files of one folder their asset type. The tests name an asset by its file
// name without the extension, so stone is a material and figure a controller.
constexpr const char* kRecipe = R"({
  "package": "FigurePackage",
  "version": "1.0.0",
  "groups": [
    {"name": "materials", "folder": "Materials", "pack": "file", "type": "material"},
    {"name": "controllers", "folder": "Controllers", "pack": "file",
     "type": "animatorcontroller"},
    {"name": "skeletons", "folder": "Skeletons", "pack": "file", "type": "skeleton"}
  ]
})";
constexpr const char* kShader = "Test/Figure";

// A figure template naming a material and an animator controller of the package.
json Figure(const std::string& material, const std::string& controller) {
    // A reference is an object with the key "asset". The materials are a list of them, hence one
    // more brace pair than for the controller. The speed is a plain field that shows whether the
    // rest of a component is still applied when a reference fails.
    return {{"name", "figure"},
            {"components",
             {{{"type", "MeshRenderer"}, {"fields", {{"sharedMaterials", {{{"asset", material}}}}}}},
              {{"type", "Animator"}, {"fields", {{"controller", {{"asset", controller}}}, {"speed", 2}}}}}}};
}

// An editor-simulation package of a material and a controller, as the default package of the asset system.
class AssetReferencesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Templates name components by type, so the types have to be registered before the first
        // one is instantiated.
        render::RegisterRenderComponents();
        animation::RegisterAnimationComponents();
        skeletal::RegisterSkeletalComponents();
        // The material file below names this shader, and a test reads the name back through the
        // loaded material.
        render::Shader::Register(kShader, 1);
        const auto source = dir / "content" / kPackage;
        ContentFixture::Write(source / "package.json", ContentFixture::Bytes(kRecipe));
        ContentFixture::Write(source / "Materials" / "stone.json",
                              ContentFixture::Bytes(std::string(R"({"shader": ")") + kShader + "\"}"));
        ContentFixture::Write(source / "Controllers" / "figure.json", ContentFixture::Bytes(R"({
            "clips": [{"name": "idle", "length": 1, "loop": true}],
            "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "idle"}]}]})"));
        ContentFixture::Write(source / "Skeletons" / "hero.json", ContentFixture::Bytes(R"({
            "animations": [{"name": "Walk", "duration": 2}]})"));
        // A negative duration makes this skeleton malformed. The package still starts with it in
        // the folder; the error shows when something loads it.
        ContentFixture::Write(source / "Skeletons" / "broken.json",
                              ContentFixture::Bytes(R"({"animations": [{"name": "Walk", "duration": -1}]})"));
        // The folders are set once, so that StartAssetSystem can be run again on the same content.
        assets::AssetSystem::SetRoots(assets::AssetRoots{
            (dir / "builtin").string(), (dir / "sandbox").string(), (dir / "content").string()});
        StartAssetSystem();
    }
    void TearDown() override {
        // The scene objects go first, while the assets they point to are still loaded.
        engine::World::Reset();
        assets::AssetSystem::Destroy();
        render::Shader::ClearRegistry();
        EngineTest::TearDown();
    }

    // Kept apart from SetUp because a test calls it again after destroying the system; the package
    // pointer is then replaced.
    void StartAssetSystem() {
        assets::AssetSystem::Initialize();
        std::string error;
        package = testsupport::StartSimulatedPackage(kPackage, error);
        ASSERT_NE(package, nullptr) << error;
        // References name a location but no package, so without a default package none of them can
        // be resolved.
        assets::AssetSystem::SetDefaultPackage(package);
    }

    // Gives null for an empty list as well as for an empty slot. The object must have a
    // MeshRenderer.
    static std::shared_ptr<render::Material> MaterialOf(engine::SceneObject* object) {
        const auto materials = object->GetComponent<render::MeshRenderer>()->GetSharedMaterials();
        return materials.empty() ? nullptr : materials[0];
    }
    static animation::Animator& AnimatorOf(engine::SceneObject* object) {
        return *object->GetComponent<animation::Animator>();
    }

    // Removed with the fixture, which is after TearDown has ended the asset system that reads from
    // it.
    testsupport::TempDir dir;
    // Belongs to the asset system, so it is good until the package or the system is destroyed and
    // has to be set again after that.
    assets::ResourcePackage* package = nullptr;
};

TEST_F(AssetReferencesTest, CopiesOfATemplateShareTheObjectsThePackageLoaded) {
    const json figure = Figure("stone", "figure");
    engine::SceneObject* first = engine::Instantiate(figure);
    engine::SceneObject* second = engine::Instantiate(figure);
    ASSERT_TRUE(first && second);
    const std::shared_ptr<render::Material> material = MaterialOf(first);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(MaterialOf(second), material);
    EXPECT_EQ(material->GetShader()->GetName(), kShader);
    ASSERT_NE(AnimatorOf(first).GetController(), nullptr);
    EXPECT_EQ(AnimatorOf(second).GetController(), AnimatorOf(first).GetController());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    // One handle per location, however many copies name it.
    EXPECT_EQ(package->HandleCount(), 2u);

    // The very object the package hands out; another holder's release does not unload it.
    auto handle = package->LoadAssetSync("stone");
    EXPECT_EQ(handle->AssetObject(), material.get());
    // This gives up the handle taken just above; the one that serves the templates still keeps the
    // asset loaded.
    handle->Release();
    EXPECT_FALSE(material->IsDestroyed());

    // Nor does the last copy going away: a later copy gets the same object.
    engine::Object::DestroyImmediate(first);
    engine::Object::DestroyImmediate(second);
    EXPECT_FALSE(material->IsDestroyed());
    // The share held in this test keeps the old address in use, so an equal pointer proves it is
    // the same object and not a new one in its place.
    EXPECT_EQ(MaterialOf(engine::Instantiate(figure)), material);
}

TEST_F(AssetReferencesTest, SkeletonAnimationsPlayTheSkeletonDataTheirTemplateNames) {
    // nlohmann::json keeps its keys sorted, so a walk over these fields meets AnimationName before
    // skeletonData, whatever the order written here. The animation has to start all the same.
    const auto hero = [](const std::string& location) {
        return json{{"name", "hero"},
                    {"components",
                     {{{"type", "SkeletonAnimation"},
                       {"fields",
                        {{"skeletonData", {{"asset", location}}},
                         {"loop", false},
                         {"timeScale", 0.5},
                         {"AnimationName", "Walk"}}}}}}};
    };
    engine::SceneObject* first = engine::Instantiate(hero("hero"));
    engine::SceneObject* second = engine::Instantiate(hero("hero"));
    ASSERT_TRUE(first && second);
    const auto& animation = *first->GetComponent<skeletal::SkeletonAnimation>();
    ASSERT_NE(animation.GetSkeletonData(), nullptr);
    EXPECT_EQ(second->GetComponent<skeletal::SkeletonAnimation>()->GetSkeletonData(),
              animation.GetSkeletonData());
    EXPECT_FLOAT_EQ(animation.GetTimeScale(), 0.5f);
    // No frame has run: making the object is enough to put the named animation on track 0.
    const skeletal::TrackEntryPtr playing = animation.GetAnimationState().GetCurrent(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->GetAnimationName(), "Walk");
    EXPECT_FALSE(playing->GetLoop());
    // This is the length in the skeleton file; the time scale of 0.5 does not stretch it to 4.
    EXPECT_FLOAT_EQ(playing->GetDuration(), 2.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

    // A malformed document is no asset: the field stays empty and nothing plays.
    engine::SceneObject* broken = engine::Instantiate(hero("broken"));
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetComponent<skeletal::SkeletonAnimation>()->GetSkeletonData(), nullptr);
    // The logged error names the field that was refused, here the duration of -1.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "duration"));
}

TEST_F(AssetReferencesTest, AReferenceThatCannotBeResolvedIsLoggedAndLeavesTheFieldEmpty) {
    // Each case fails at a different point: the location is unknown, it is known but holds a
    // material where a controller is wanted, or there is no package to ask.
    struct Case {
        const char* controller;
        bool defaultPackage;
        const char* message;
    };
    const Case cases[] = {
        {"missing", true, "Unknown asset location missing"},
        {"stone", true, "is not a"},
        {"figure", false, "There is no default package"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // References resolved by the case before must not answer for this one, as every case names
        // the same material.
        engine::AssetReferences::Forget();
        assets::AssetSystem::SetDefaultPackage(c.defaultPackage ? package : nullptr);
        engine::SceneObject* made = engine::Instantiate(Figure("stone", c.controller));
        ASSERT_NE(made, nullptr) << c.controller;
        EXPECT_EQ(AnimatorOf(made).GetController(), nullptr) << c.controller;
        // A failed reference costs its own field and no more: the object is made and the speed
        // from the same component is applied.
        EXPECT_FLOAT_EQ(AnimatorOf(made).GetSpeed(), 2.0f) << c.controller;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.message)) << c.controller;
    }
}

TEST_F(AssetReferencesTest, DestroyingTheAssetSystemUnloadsWhatTemplatesNamedAndANewOneLoadsAfresh) {
    const json figure = Figure("stone", "figure");
    engine::SceneObject* before = engine::Instantiate(figure);
    const std::shared_ptr<render::Material> old = MaterialOf(before);
    ASSERT_NE(old, nullptr);

    // The scene object stays alive across this, so its components are left holding assets that
    // have been unloaded.
    assets::AssetSystem::Destroy();
    EXPECT_FALSE(engine::AssetReferences::HasResolver());
    // Unloaded: the renderer treats it as missing, and shares keep its memory.
    EXPECT_TRUE(old->IsDestroyed());
    // The share held here keeps the unloaded object readable, down to its name.
    EXPECT_EQ(old->GetName(), "stone");
    EXPECT_EQ(MaterialOf(before), nullptr);
    // Unlike the renderer, which now reports no material, the animator still returns its
    // controller, so a caller has to ask whether it is destroyed.
    EXPECT_TRUE(AnimatorOf(before).GetController()->IsDestroyed());

    log.Clear();
    // Instantiating without an asset system still makes the object and its components; their
    // reference fields are empty and the error is logged.
    engine::SceneObject* orphan = engine::Instantiate(figure);
    EXPECT_EQ(MaterialOf(orphan), nullptr);
    EXPECT_EQ(AnimatorOf(orphan).GetController(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no asset resolver"));

    StartAssetSystem();
    engine::SceneObject* after = engine::Instantiate(figure);
    const std::shared_ptr<render::Material> fresh = MaterialOf(after);
    ASSERT_NE(fresh, nullptr);
    // The old material is still held, so its address cannot have been reused and a different
    // pointer does mean a new object.
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(fresh->IsDestroyed());
    ASSERT_NE(AnimatorOf(after).GetController(), nullptr);
    EXPECT_FALSE(AnimatorOf(after).GetController()->IsDestroyed());
}

TEST_F(AssetReferencesTest, APackageMadeAgainUnderTheSameNameServesTheNextCopies) {
    const json figure = Figure("stone", "figure");
    const std::shared_ptr<render::Material> old = MaterialOf(engine::Instantiate(figure));
    ASSERT_NE(old, nullptr);

    // The launcher's restart: the default package goes and comes back while the system runs.
    ASSERT_TRUE(assets::AssetSystem::DestroyPackage(kPackage));
    // Destroying the package unloads its assets even though the scene object and this test still
    // hold shares.
    EXPECT_TRUE(old->IsDestroyed());
    std::string error;
    package = testsupport::StartSimulatedPackage(kPackage, error);
    ASSERT_NE(package, nullptr) << error;
    // The new package is another object under the old name, so it has to be made the default again
    // before references can use it.
    assets::AssetSystem::SetDefaultPackage(package);

    const std::shared_ptr<render::Material> fresh = MaterialOf(engine::Instantiate(figure));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // Both assets were loaded again through the new package; had a reference been answered from
    // the old one, the count would be lower.
    EXPECT_EQ(package->HandleCount(), 2u);
}

} // namespace
