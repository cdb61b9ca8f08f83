/*
 * Covers the conversion of full paths to asset paths, the separator helpers, text replacement, and
 * the resource version lookup. The data folder source and the asset system are both reached
 * through static calls and outlive a single test, so the fixtures reset them in TearDown. Without
 * that, a test that expects no data folder or no version would depend on which test ran before it.
 */
#include "Scripts/Common/Utility/GameUtility/GameUtility.h"
#include "Scripts/Common/Utility/ReplaceAll.h"

#include "Platform/Assets/AssetSystem.h"
#include "Scripts/Config/GameDefine.h"

#include "tests/Scripts/Common/Utility/GameUtility/FileFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class PathTest : public ::testing::Test {
protected:
    // The installed source refers to local data of the test that set it, so it must be dropped
    // before another test can call it.
    void TearDown() override { GameUtility::SetDataFolderSource(nullptr); }
};

TEST_F(PathTest, AssetPathNeedsAFolderBoundaryAfterTheDataFolder) {
    struct Case {
        std::string dataFolder;
        std::string fullPath;
        std::optional<std::string> assetPath;
    };
    // A matching prefix is not enough: "/proj/AssetsOld" starts with "/proj/Assets" but has no
    // separator after it. The match must also begin at the start of the path, and a second
    // "/proj/Assets" further in is kept as ordinary text. A data folder of "/" or "" has no folder
    // name to start an asset path with, so it gives none.
    const Case cases[] = {
        {"/proj/Assets", "/proj/Assets/Art/a.png", "Assets/Art/a.png"},
        {"/proj/Assets/", "/proj/Assets/Art/a.png", "Assets/Art/a.png"},
        {"/proj/Assets", "/proj/Assets", "Assets"},
        {"/proj/Assets", "/proj/AssetsOld/a.png", std::nullopt},
        {"/proj/Assets", "/other/proj/Assets/a.png", std::nullopt},
        {"/proj/Assets", "/proj/Assets/x/proj/Assets/y", "Assets/x/proj/Assets/y"},
        {"/", "/anything", std::nullopt},
        {"", "/anything", std::nullopt},
    };
    for (const Case& c : cases) {
        GameUtility::SetDataFolderSource([&] { return c.dataFolder; });
        EXPECT_EQ(GameUtility::FullPathToAssetPath(c.fullPath), c.assetPath)
            << c.dataFolder << " " << c.fullPath;
    }
}

TEST_F(PathTest, WithoutADataFolderNoPathIsAnAssetPath) {
    EXPECT_EQ(GameUtility::FullPathToAssetPath("/proj/Assets/a.png"), std::nullopt);
}

TEST_F(PathTest, EngineAndSystemSeparatorsAgreeOnThisPlatform) {
    // The backslash comes back unchanged: on this platform it is an ordinary character in a file
    // name, not a separator.
    EXPECT_EQ(GameUtility::FormatToEnginePath("a/b\\c"), "a/b\\c");
    EXPECT_EQ(GameUtility::FormatToSysFilePath("a/b/c"), "a/b/c");
}

TEST(ReplaceAllTest, ReplacesEveryHitOnceFromLeftToRight) {
    struct Case {
        std::string text;
        std::string from;
        std::string to;
        std::string replaced;
    };
    // In "aaa" the search goes on behind the first hit, so "aa" becomes "b" and one "a" is left.
    // Replacing "b" by "bb" ends because inserted text is not searched again. An empty search text
    // leaves the input as it is.
    const Case cases[] = {
        {"a.b.c", ".", "/", "a/b/c"}, {"\r\nx\r\n", "\r\n", "", "x"}, {"aaa", "aa", "b", "ba"},
        {"ab", "b", "bb", "abb"},     {"\\/x\\/", "\\/", "/", "/x/"}, {"none", "x", "y", "none"},
        {"same", "s", "s", "same"},   {"empty", "", "z", "empty"},    {"", "a", "b", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.replaced) << c.text << " " << c.from;
}

class ResVersionTest : public FileFixture {
protected:
    void TearDown() override { assets::AssetSystem::Destroy(); }
};

TEST_F(ResVersionTest, IsTheMainPackagesActiveManifestVersion) {
    const std::string package(GameDefine::DefaultPackage);
    Write("src/" + package + "/package.json",
          R"({"package": ")" + package + R"(", "version": "1.2.3", "groups": []})");
    // Asking before the asset system is initialized must give an empty version instead of failing.
    EXPECT_EQ(GameUtility::GetResVersion(), "");
    assets::AssetSystem::Initialize();
    assets::AssetSystem::SetRoots({PathOf("builtin"), PathOf("sandbox"), PathOf("src")});
    std::string error;
    std::optional<std::string> manifest = assets::AssetSystem::SimulateBuild(package, error);
    ASSERT_TRUE(manifest.has_value()) << error;
    assets::ResourcePackage* main = assets::AssetSystem::CreatePackage(package);
    ASSERT_NE(main, nullptr);
    // The package exists by now but has not been initialized, so there is still no active manifest
    // to take a version from.
    EXPECT_EQ(GameUtility::GetResVersion(), "");

    assets::InitializeParameters parameters;
    parameters.simulatedManifestPath = *manifest;
    auto operation = main->InitializeAsync(std::move(parameters));
    // The operation advances through Update. The limit of 100 rounds keeps a stuck operation from
    // hanging the test, and the status check below then reports it.
    for (int i = 0; i < 100 && !operation->IsDone(); ++i)
        assets::AssetSystem::Update();
    ASSERT_EQ(operation->Status(), assets::OperationStatus::Succeed) << operation->Error();
    EXPECT_EQ(GameUtility::GetResVersion(), "1.2.3");
}

} // namespace
