/*
 * Checks the start-up routine of the asset package in play modes 0, 1 and 2, in its synchronous
 * and frame-by-frame forms. The tests run it through the fixture's launcher and then look at the
 * package, at a text loaded from it and at the captured error log. They also start it twice,
 * overlap two runs, provoke failures and place it in a scene as a component. Because a failed run
 * ends its routine like a good one, success is read from IsInitialized, not from the routine.
 */
#include "tests/Scripts/Framework/AssetSystemInit/StartupFixture.h"

#include "Platform/Engine/ComponentRegistry.h"
#include "Platform/Engine/ObjectTemplate.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Scripts/Framework/AssetSystem/AssetSystemInitialization.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <ostream>

namespace {

// As the failure tests below show, mode 0 builds from the editor content folder and mode 1 reads
// the built-in manifest. Mode 2 is the one that can download from a host.
struct StartupCase {
    int playMode;
    bool async;
};

// Gives GoogleTest readable text for a failing row, such as "play mode 1, async".
void PrintTo(const StartupCase& c, std::ostream* out) {
    *out << "play mode " << c.playMode << (c.async ? ", async" : ", sync");
}

class EveryPlayMode : public StartupTest, public testing::WithParamInterface<StartupCase> {};

TEST_P(EveryPlayMode, StartsTheDefaultPackageAndLoadsFromIt) {
    const StartupCase c = GetParam();
    ASSERT_TRUE(RunStartup(c.playMode, c.async));

    assets::ResourcePackage* package = Package();
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(assets::AssetSystem::GetDefaultPackage(), package);
    EXPECT_TRUE(package->IsInitialized());
    // This is the version written in the fixture's recipe, so the package has read the manifest
    // built for this test.
    EXPECT_EQ(package->GetPackageVersion(), "2.0.1");
    EXPECT_EQ(LoadText("Game/main"), "return 'main'");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(SyncAndAsync, EveryPlayMode,
                         testing::Values(StartupCase{0, false}, StartupCase{0, true}, StartupCase{1, false},
                                         StartupCase{1, true}, StartupCase{2, false}, StartupCase{2, true}),
                         [](const testing::TestParamInfo<StartupCase>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, hence forms such as Mode0Async.
                             return "Mode" + std::to_string(info.param.playMode) +
                                    (info.param.async ? "Async" : "Sync");
                         });

TEST_F(StartupTest, TheAsyncFormWaitsForFramesAndTheSyncFormDoesNot) {
    // StartRoutine runs the first step at once: the package already exists on return, although it
    // is not ready yet.
    const engine::RoutineId id = launcher->StartRoutine(AssetSystemInitialization::InitPackage(1, true));
    EXPECT_TRUE(launcher->IsRoutineRunning(id));
    ASSERT_NE(Package(), nullptr);
    EXPECT_FALSE(Package()->IsInitialized());
    // The first frame completes the initialization, and the second lets the waiting routine notice
    // and end.
    engine::World::RunFrame(1.0f / 30.0f);
    EXPECT_TRUE(Package()->IsInitialized());
    engine::World::RunFrame(1.0f / 30.0f);
    EXPECT_FALSE(launcher->IsRoutineRunning(id));

    // A restart: the package is destroyed and started again, ready when the routine's first step returns.
    ASSERT_TRUE(assets::AssetSystem::DestroyPackage(PackageName));
    ASSERT_TRUE(RunStartup(1, false));
    ASSERT_NE(Package(), nullptr);
    EXPECT_TRUE(Package()->IsInitialized());
    EXPECT_EQ(LoadText("Game/main"), "return 'main'");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(StartupTest, ASecondStartUpKeepsThePackageAndLogsNoError) {
    ASSERT_TRUE(RunStartup(1, false));
    assets::ResourcePackage* first = Package();
    ASSERT_TRUE(RunStartup(1, false));
    // Comparing pointers shows that the second run reused the package object rather than replacing
    // it.
    EXPECT_EQ(Package(), first);
    EXPECT_EQ(assets::AssetSystem::GetDefaultPackage(), first);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_EQ(LoadText("Game/main"), "return 'main'");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(StartupTest, ASecondStartUpWhileTheFirstRunsWaitsForIt) {
    const engine::RoutineId first = launcher->StartRoutine(AssetSystemInitialization::InitPackage(1, true));
    ASSERT_TRUE(launcher->IsRoutineRunning(first));
    // The synchronous run ends without a frame, so it must itself bring the pending initialization
    // to completion. The first routine is still waiting and needs the next frame to end.
    ASSERT_TRUE(RunStartup(1, false));
    EXPECT_TRUE(Package()->IsInitialized());
    engine::World::RunFrame(1.0f / 30.0f);
    EXPECT_FALSE(launcher->IsRoutineRunning(first));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(StartupTest, AnUnsupportedPlayModeFailsWithAnErrorAndCanBeFollowedByAGoodOne) {
    // The second pass starts with the package left behind by the first failure, so it also covers
    // a failed start on an existing package. Clearing the log ties the error check to the current
    // pass.
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async);
        log.Clear();
        // True says no more than that the routine ended; the failure shows in IsInitialized and in
        // the log.
        ASSERT_TRUE(RunStartup(3, async));
        ASSERT_NE(Package(), nullptr);
        EXPECT_FALSE(Package()->IsInitialized());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Play mode 3 is not supported"));
    }
    log.Clear();
    ASSERT_TRUE(RunStartup(1, false));
    EXPECT_TRUE(Package()->IsInitialized());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(StartupTest, AFailedStartUpIsLoggedAndTheRoutineEnds) {
    // Without its manifest in the built-in folder, mode 1 has nothing to read.
    std::filesystem::remove(BuiltinFolder() / PackageName / assets::Manifest::FileName(PackageName));
    ASSERT_TRUE(RunStartup(1, true));
    EXPECT_FALSE(Package()->IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cannot read the manifest"));

    // Mode 0 builds from the content folder, so removing that folder makes the build itself fail.
    // The run reuses the uninitialized package from the first half.
    std::filesystem::remove_all(dir / "content");
    log.Clear();
    ASSERT_TRUE(RunStartup(0, false));
    EXPECT_FALSE(Package()->IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "editor simulation build of DefaultPackage failed"));
}

TEST_F(StartupTest, TheComponentPlacedInASceneStartsThePackageOnCreation) {
    // The template refers to the component by this string, so it is registered before Instantiate.
    engine::ComponentRegistry::Register<AssetSystemInitialization>("AssetSystemInitialization");
    const nlohmann::json scene = {
        {"name", "bootstrap"},
        {"components", {{{"type", "AssetSystemInitialization"}, {"fields", {{"PlayMode", 1}}}}}}};
    engine::SceneObject* object = engine::Instantiate(scene);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<AssetSystemInitialization>()->PlayMode, 1);
    ASSERT_NE(Package(), nullptr);
    // No frame has run since Instantiate, so the component finished its start-up while being
    // created, with PlayMode already taken from the template.
    EXPECT_TRUE(Package()->IsInitialized());
    EXPECT_EQ(LoadText("Game/main"), "return 'main'");
}

} // namespace
