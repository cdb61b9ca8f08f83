/*
 * Exercises the package manager's reference counts against a fake loader that records requests by
 * name and counts the assets not yet given back. Adding Main also takes a reference on Common
 * through the mapping, and the removes have to undo both. Setting deferred on the loader holds
 * requests back until Flush or FlushOne, so a test can remove, add or dispose in the middle of a
 * load. Most load tests end by checking that the outstanding count is what the remaining holders
 * explain.
 */
#include "FakeUIAssetLoader.h"
#include "PackageFixtures.h"

#include "Platform/Engine/LogSink.h"
#include "Platform/UI/UIPackage.h"
#include "Platform/UI/UIPackageManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <span>

namespace {

class PackageManager : public testing::Test {
protected:
    void SetUp() override {
        loader().descriptions = {{"Main", MainPackage}, {"Common", CommonPackage}};
        manager.Initialize(&config);
        std::string error;
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(Mapping.data()),
                                             Mapping.size());
        manager.SetPackageHelper(*ui::UIPackageMapping::FromBytes(bytes, error));
    }
    // One test has already disposed the manager by the time this runs, so a second Dispose has to
    // be harmless.
    void TearDown() override { manager.Dispose(); }

    FakeUIAssetLoader& loader() { return *config.loader; }

    // Declared before the manager and so destroyed after it, because the manager was given its
    // address in Initialize. Changes made later, such as to the immediate flag, still take effect.
    FakeConfig config;
    ui::UIPackageManager manager;
};

} // namespace

TEST_F(PackageManager, TwoLoadsShareOneCopyAndTheSecondUnloadGivesEverythingBack) {
    int delivered = 0;
    ui::UIPackage* first = nullptr;
    manager.AddPackageAsync("Main", [&](ui::UIPackage* package) {
        first = package;
        ++delivered;
    });
    manager.AddPackageAsync("Main", [&](ui::UIPackage*) { ++delivered; });
    // The loader is not deferred here, so both callbacks have run before the adds return.
    EXPECT_EQ(delivered, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, ui::UIPackage::GetByName("Main"));
    EXPECT_EQ(manager.GetRefCount("Main"), 2);
    // The dependency is held once, by the package that needs it.
    EXPECT_EQ(manager.GetRefCount("Common"), 1);
    EXPECT_EQ(loader().Count("bytes Main"), 1);
    EXPECT_EQ(loader().Count("texture Main_atlas0.png"), 1);
    EXPECT_EQ(loader().Count("clip Main_click.wav"), 1);
    EXPECT_EQ(loader().Count("skeleton Main_hero json"), 1);
    // The four are Main's texture, clip and skeleton and Common's texture; the description bytes
    // do not count.
    EXPECT_EQ(loader().Outstanding(), 4u);

    // This lowers the count from 2 to 1, so nothing may be unloaded yet. The next remove reaches 0
    // and gives back Main together with the reference it holds on Common.
    manager.RemovePackage("Main");
    EXPECT_TRUE(manager.IsPackageLoaded("Main"));
    EXPECT_EQ(loader().Outstanding(), 4u);

    manager.RemovePackage("Main");
    EXPECT_EQ(ui::UIPackage::GetByName("Main"), nullptr);
    EXPECT_EQ(ui::UIPackage::GetByName("Common"), nullptr);
    EXPECT_EQ(loader().Outstanding(), 0u);
    EXPECT_EQ(loader().Count("unload-texture Main_atlas0"), 1);
    EXPECT_EQ(loader().Count("unload-clip Main_click"), 1);
    EXPECT_EQ(loader().Count("unload-skeleton Main_hero"), 1);
    EXPECT_EQ(loader().Count("unload-texture Common_atlas0"), 1);

    // A remove beyond the number of adds must leave the count at 0 and not push it below.
    manager.RemovePackage("Main");
    EXPECT_EQ(manager.GetRefCount("Main"), 0);
}

TEST_F(PackageManager, WithoutImmediateUnloadAnUnusedPackageStaysUntilAskedAndIsReused) {
    config.immediate = false;
    manager.AddPackage("Main");
    manager.RemovePackage("Main");
    EXPECT_EQ(manager.GetRefCount("Main"), 0);
    // A count of 0 only marks the package as unused here; it stays registered and keeps its
    // assets.
    EXPECT_TRUE(manager.IsPackageLoaded("Main"));
    EXPECT_EQ(loader().Outstanding(), 4u);

    manager.AddPackage("Main");
    // The description was read once in total, so the second add took up the package that was still
    // loaded. Common's count is 1 and not 2, so the reuse did not stack a second reference on the
    // dependency.
    EXPECT_EQ(loader().Count("bytes-sync Main"), 1);
    EXPECT_EQ(manager.GetRefCount("Common"), 1);
    manager.RemovePackage("Main");

    // One call has to free both Main and Common, which nothing but Main was using.
    manager.UnloadUnusedPackages();
    EXPECT_FALSE(manager.IsPackageLoaded("Main"));
    EXPECT_FALSE(manager.IsPackageLoaded("Common"));
    EXPECT_EQ(loader().Outstanding(), 0u);
    EXPECT_EQ(loader().Count("unload-unused"), 1);
}

TEST_F(PackageManager, ADependencyStaysWhileAnotherReferenceHoldsIt) {
    manager.AddPackage("Common");
    manager.AddPackage("Main");
    manager.RemovePackage("Main");
    EXPECT_FALSE(manager.IsPackageLoaded("Main"));
    EXPECT_TRUE(manager.IsPackageLoaded("Common"));
    // Common had two holders, the direct add and Main. Unloading Main takes back only its own
    // reference, which leaves count 1 and Common's single texture outstanding.
    EXPECT_EQ(manager.GetRefCount("Common"), 1);
    EXPECT_EQ(loader().Outstanding(), 1u);
}

TEST_F(PackageManager, AnAsyncAddWaitsForThePackageAndItsDependencies) {
    // Nothing is delivered before Flush, so a callback ahead of it would mean the add had not
    // waited.
    loader().deferred = true;
    ui::UIPackage* delivered = nullptr;
    int calls = 0;
    manager.AddPackageAsync("Main", [&](ui::UIPackage* package) {
        delivered = package;
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    loader().Flush();
    EXPECT_EQ(calls, 1);
    ASSERT_NE(delivered, nullptr);
    EXPECT_TRUE(manager.IsPackageLoaded("Common"));
    // The callback ran after the dependency's texture arrived, so objects see it.
    EXPECT_NE(ui::UIPackage::GetByName("Common")->GetItem("atlas0")->texture.Get(), nullptr);
}

TEST_F(PackageManager, AssetsArrivingAfterTheirPackageWasUnloadedAreGivenBack) {
    loader().deferred = true;
    int calls = 0;
    manager.AddPackageAsync("Main", [&](ui::UIPackage* package) {
        EXPECT_EQ(package, nullptr);
        ++calls;
    });
    // These two steps deliver the two descriptions, which leaves the four asset requests pending.
    // The remove below therefore meets packages that exist but whose assets are still on their
    // way.
    loader().FlushOne();
    loader().FlushOne();
    EXPECT_EQ(loader().Pending(), 4u);
    manager.RemovePackage("Main");
    // The remove answers the waiting callback at once, with null. The flush that follows must not
    // call it a second time.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ui::UIPackage::GetByName("Main"), nullptr);

    // The late assets arrive with no package left to return them, so they have to be handed back
    // on arrival.
    loader().Flush();
    EXPECT_EQ(loader().Outstanding(), 0u);
    EXPECT_EQ(loader().Count("unload-texture Main_atlas0"), 1);
    EXPECT_EQ(loader().Count("unload-texture Common_atlas0"), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(PackageManager, ADescriptionThatArrivesAfterTheLastRemoveIsDropped) {
    loader().deferred = true;
    manager.AddPackageAsync("Common", nullptr);
    // The count is back at 0 before the description arrives. On arrival the package must not be
    // registered, nor its atlas requested.
    manager.RemovePackage("Common");
    loader().Flush();
    EXPECT_EQ(loader().Count("texture Common_atlas0.png"), 0);
    EXPECT_EQ(ui::UIPackage::GetByName("Common"), nullptr);
}

TEST_F(PackageManager, AMissingDescriptionFailsTheAddAndIsTriedAgainNextTime) {
    engine::LogCapture log;
    int calls = 0;
    manager.AddPackageAsync("Nope", [&](ui::UIPackage* package) {
        EXPECT_EQ(package, nullptr);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Nope"));
    EXPECT_EQ(manager.GetRefCount("Nope"), 0);
    EXPECT_EQ(manager.AddPackage("Nope"), nullptr);
    // A failure is not remembered: the second add asks the loader again. It uses the synchronous
    // path, which is recorded under another name, so the two counters are added up.
    EXPECT_EQ(loader().Count("bytes Nope") + loader().Count("bytes-sync Nope"), 2);
    manager.RemovePackage("Nope");
}

TEST_F(PackageManager, ABrokenDependencyIsLoggedAndItsDependentStillLoads) {
    engine::LogCapture log;
    loader().descriptions["Common"] = "{broken";
    ui::UIPackage* delivered = nullptr;
    manager.AddPackageAsync("Main", [&](ui::UIPackage* package) { delivered = package; });
    EXPECT_NE(delivered, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Common"));
    // The failed dependency keeps no reference, and removing Main must still give back Main's own
    // assets without stumbling over it.
    EXPECT_EQ(manager.GetRefCount("Common"), 0);
    manager.RemovePackage("Main");
    EXPECT_EQ(loader().Outstanding(), 0u);
}

TEST_F(PackageManager, ADependencyThatFailedIsNotTakenFromItsNextHolder) {
    engine::LogCapture log;
    loader().descriptions["Common"] = "{broken";
    ASSERT_NE(manager.AddPackage("Main"), nullptr);
    // Main was added while Common was broken, so it holds no reference on it. Common now loads for
    // a direct caller with count 1. If removing Main released a reference it never got, that
    // caller would lose its package.
    loader().descriptions["Common"] = CommonPackage;
    ASSERT_NE(manager.AddPackage("Common"), nullptr);

    manager.RemovePackage("Main");
    EXPECT_FALSE(manager.IsPackageLoaded("Main"));
    EXPECT_TRUE(manager.IsPackageLoaded("Common"));
    EXPECT_EQ(manager.GetRefCount("Common"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
    manager.RemovePackage("Common");
    EXPECT_EQ(loader().Outstanding(), 0u);
}

TEST_F(PackageManager, ARemoveThatAnswersAFailedAddOrNoAddChangesNothing) {
    engine::LogCapture log;
    // Two adds fail here and a third succeeds, so the count is 1 with two failed adds still to be
    // answered. The first two removes are set against those failures, one warning apiece, and only
    // the third lowers the count to 0.
    loader().descriptions.erase("Common");
    EXPECT_EQ(manager.AddPackage("Common"), nullptr);
    manager.AddPackageAsync("Common", nullptr);
    loader().descriptions["Common"] = CommonPackage;
    ASSERT_NE(manager.AddPackage("Common"), nullptr);

    // The two failed callers balance their adds; the package stays with the caller whose add worked.
    manager.RemovePackage("Common");
    manager.RemovePackage("Common");
    EXPECT_TRUE(manager.IsPackageLoaded("Common"));
    EXPECT_EQ(manager.GetRefCount("Common"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "answers an add that failed"));

    manager.RemovePackage("Common");
    EXPECT_FALSE(manager.IsPackageLoaded("Common"));
    EXPECT_EQ(loader().Outstanding(), 0u);
    // Clearing the log restarts the count. Neither of the next two removes has an add left to
    // answer, whether the name was loaded earlier or not at all, so two new warnings are expected.
    log.Clear();
    manager.RemovePackage("Common");
    manager.RemovePackage("Unknown");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Unknown without an add"));
}

TEST_F(PackageManager, AMissingAssetIsAWarningAndThePackageStillLoads) {
    engine::LogCapture log;
    loader().missingAssets.insert("Common_atlas0");
    ASSERT_NE(manager.AddPackage("Common"), nullptr);
    EXPECT_TRUE(manager.IsPackageLoaded("Common"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Common_atlas0"));
    auto icon = ui::UIPackage::CreateObject("Common", "icon");
    ASSERT_NE(icon, nullptr);
    // The description gives the icon a 16 by 8 rect, but without a texture there is no native
    // size, so the object is still created, at 0 by 0.
    EXPECT_EQ(icon->GetSize(), glm::vec2(0, 0));
}

TEST_F(PackageManager, ASyncAddOvertakesAnAsyncOneWithoutLoadingTwice) {
    loader().deferred = true;
    ui::UIPackage* delivered = nullptr;
    manager.AddPackageAsync("Common", [&](ui::UIPackage* package) { delivered = package; });
    // This add completes the package while the asynchronous request is still queued. When the
    // flush gets to that request, it must deliver the same package and not build another. Both
    // adds count, so the result is 2 references and one texture load.
    ui::UIPackage* now = manager.AddPackage("Common");
    ASSERT_NE(now, nullptr);
    loader().Flush();
    EXPECT_EQ(delivered, now);
    EXPECT_EQ(loader().Count("texture Common_atlas0.png"), 1);
    EXPECT_EQ(manager.GetRefCount("Common"), 2);
}

TEST_F(PackageManager, ACallbackMayRemoveThePackageItWasGiven) {
    manager.AddPackageAsync("Main", [&](ui::UIPackage* package) {
        ASSERT_NE(package, nullptr);
        // This drops the last reference while the package is being delivered, so the manager
        // cannot count on the package still existing once the callback returns.
        manager.RemovePackage("Main");
    });
    EXPECT_EQ(ui::UIPackage::GetByName("Main"), nullptr);
    EXPECT_EQ(loader().Outstanding(), 0u);
}

TEST_F(PackageManager, DependencyCyclesAreReleasedCompletely) {
    loader().descriptions["A"] = R"({"items": [{"type": "atlas", "name": "t", "file": "t.png"}]})";
    loader().descriptions["B"] = R"({"items": []})";
    std::string error;
    auto mapping = ui::UIPackageMapping::FromJson(
        nlohmann::json::parse(
            R"({"packages": {"A": {"dependencies": ["B"]}, "B": {"dependencies": ["A"]}}})"),
        error);
    ASSERT_TRUE(mapping) << error;
    manager.SetPackageHelper(*mapping);
    manager.AddPackage("A");
    manager.AddPackage("B");
    // B's reference back to A would close the cycle, so A is held only by its caller.
    EXPECT_EQ(manager.GetRefCount("A"), 1);
    // B is held by its caller and by A. Removing A gives back A's reference, which leaves the
    // caller's own for the last remove.
    EXPECT_EQ(manager.GetRefCount("B"), 2);
    manager.RemovePackage("A");
    manager.RemovePackage("B");
    EXPECT_EQ(manager.GetRefCount("A"), 0);
    EXPECT_EQ(manager.GetRefCount("B"), 0);
    EXPECT_EQ(loader().Outstanding(), 0u);
}

TEST_F(PackageManager, DisposeGivesBackEverythingStillReferenced) {
    manager.AddPackage("Common");
    loader().deferred = true;
    // Common is complete and holds its texture, while Main is still queued, so Dispose has to deal
    // with a loaded package and an unfinished one at once.
    manager.AddPackageAsync("Main", [](ui::UIPackage*) { FAIL() << "dropped callbacks do not run"; });
    manager.Dispose();
    EXPECT_EQ(loader().Outstanding(), 0u);
    EXPECT_EQ(ui::UIPackage::GetByName("Common"), nullptr);
    EXPECT_FALSE(manager.IsInitialized());
    // Requests queued before Dispose still complete afterwards. A description arriving now must
    // not start the load of Main's texture.
    loader().Flush();
    EXPECT_EQ(loader().Count("texture Main_atlas0.png"), 0);
}

TEST(PackageManagerSetup, WithoutConfigurationAddsFailWithAnError) {
    engine::LogCapture log;
    ui::UIPackageManager manager;
    EXPECT_EQ(manager.AddPackage("Main"), nullptr);
    bool called = false;
    // The callback runs even though the add fails, so a caller waiting for it is not left hanging.
    manager.AddPackageAsync("Main", [&](ui::UIPackage* package) { called = package == nullptr; });
    EXPECT_TRUE(called);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST(PackageMapping, NamesTheHoldersOfItemsAndTheDependenciesOfPackages) {
    std::string error;
    auto mapping = ui::UIPackageMapping::FromJson(nlohmann::json::parse(Mapping), error);
    ASSERT_TRUE(mapping) << error;
    EXPECT_EQ(mapping->FindPackageOfItem("MainWindow"), "Main");
    // Unknown names are not errors: an item gives an empty string and a package an empty list.
    EXPECT_EQ(mapping->FindPackageOfItem("Nothing"), "");
    EXPECT_EQ(mapping->GetDependencies("Main"), std::vector<std::string>{"Common"});
    EXPECT_TRUE(mapping->GetDependencies("Common").empty());
    EXPECT_TRUE(mapping->GetDependencies("Unknown").empty());
}

TEST(PackageMapping, InvalidMappingsAreRejected) {
    // The cases go from the outside inwards: not an object, no packages entry, a package that is
    // no object, dependencies that are no list, and an item that is no string. In the last one two
    // packages claim the same item, which would leave FindPackageOfItem without a single answer.
    const char* cases[] = {
        "[]",
        R"({"windows": {}})",
        R"({"packages": {"A": []}})",
        R"({"packages": {"A": {"dependencies": "B"}}})",
        R"({"packages": {"A": {"items": [1]}}})",
        R"({"packages": {"A": {"items": ["W"]}, "B": {"items": ["W"]}}})",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(ui::UIPackageMapping::FromJson(nlohmann::json::parse(text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // FromBytes parses the text itself, so broken JSON has to come back as an empty result with no
    // exception reaching the caller.
    const std::string broken = "{";
    EXPECT_FALSE(ui::UIPackageMapping::FromBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(broken.data()), broken.size()), error));
}
