/*
 * Checks how download addresses are formed and how play mode 2 uses them. The first tests compare
 * the main and fallback host strings for different URL lists, stored preferences and platforms.
 * The later ones start the package against the fixture's local web server and count the requests
 * it received. Both halves work through the fixture's config, which start-up reads by pointer, so
 * a test changes it before calling HostUrl or RunStartup.
 */
#include "tests/Scripts/Framework/AssetSystemInit/StartupFixture.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Engine/Preferences.h"
#include "Scripts/Framework/AssetSystem/AssetSystemInitialization.h"
#include "Scripts/Framework/AssetSystem/RemoteServices.h"
#include "Scripts/GameLaunch/AppConfigTexts.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// One row of the address table. The stored preference counts from 1 and the fallback is the next
// entry, wrapping at the end: with a, b, c and a stored 3, the main host is c and the fallback a.
// With a single URL both hosts are the same.
struct HostUrlCase {
    const char* name;
    std::vector<std::string> resourceUrls;
    int preferred; // 0: none stored
    engine::PlatformKind platform;
    const char* mainHost;
    const char* fallbackHost;
};

// GoogleTest finds this overload by argument type and prints the row's name in failure messages
// instead of a dump of its bytes.
void PrintTo(const HostUrlCase& c, std::ostream* out) {
    *out << c.name;
}

class HostUrls : public StartupTest, public testing::WithParamInterface<HostUrlCase> {};

TEST_P(HostUrls, FollowTheResourceUrlListAndThePlatform) {
    const HostUrlCase& c = GetParam();
    // The source registered in SetUp returns a pointer to this config, so the new list takes
    // effect without registering again.
    config.ResURL = c.resourceUrls;
    if (c.preferred > 0) {
        engine::Preferences::SetInt(std::string(app_config_texts::kPriorityUrlIndexKey), c.preferred);
    }
    // The platform picks the folder in the address: iOS for IPhone, and Android for the Android
    // and Linux rows. The change is global and is undone by the fixture's reset of AppInfo.
    engine::AppInfo::Current().platform = c.platform;
    EXPECT_EQ(AssetSystemInitialization::HostUrl(0), c.mainHost);
    EXPECT_EQ(AssetSystemInitialization::HostUrl(1), c.fallbackHost);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostUrls,
    testing::Values(
        HostUrlCase{"TwoUrls",
                    {"http://a", "http://b"},
                    0,
                    engine::PlatformKind::Android,
                    "http://a/Android/Bundles",
                    "http://b/Android/Bundles"},
        HostUrlCase{"OneUrlServesBoth",
                    {"http://a"},
                    0,
                    engine::PlatformKind::Linux,
                    "http://a/Android/Bundles",
                    "http://a/Android/Bundles"},
        HostUrlCase{"NoUrl", {}, 0, engine::PlatformKind::Android, "/Android/Bundles", "/Android/Bundles"},
        HostUrlCase{"PreferredLastWraps",
                    {"a", "b", "c"},
                    3,
                    engine::PlatformKind::Android,
                    "c/Android/Bundles",
                    "a/Android/Bundles"},
        HostUrlCase{"StoredNumberBelowOne",
                    {"a", "b"},
                    -5,
                    engine::PlatformKind::Android,
                    "a/Android/Bundles",
                    "b/Android/Bundles"},
        HostUrlCase{"IPhone", {"a", "b"}, 0, engine::PlatformKind::IPhone, "a/iOS/Bundles", "b/iOS/Bundles"}),
    [](const testing::TestParamInfo<HostUrlCase>& info) { return std::string(info.param.name); });

TEST_F(StartupTest, WithoutAnAppConfigurationTheHostsAreThePlatformFolderAlone) {
    // An empty source and, further down, a source returning null are separate cases. Both leave
    // the URL part blank, and neither may be dereferenced.
    AssetSystemInitialization::SetAppConfigSource({});
    EXPECT_EQ(AssetSystemInitialization::HostUrl(0), "/Android/Bundles");
    AssetSystemInitialization::SetAppConfigSource([] { return nullptr; });
    EXPECT_EQ(AssetSystemInitialization::HostUrl(1), "/Android/Bundles");
}

TEST(RemoteServicesTest, JoinsEachHostAndTheFileName) {
    RemoteServices services("http://main/x", "http://fallback/y");
    // The hosts carry no trailing slash; the join supplies it.
    EXPECT_EQ(services.MainUrl("ab.bundle"), "http://main/x/ab.bundle");
    EXPECT_EQ(services.FallbackUrl("ab.bundle"), "http://fallback/y/ab.bundle");
}

TEST_F(StartupTest, HostModeFetchesFromTheFallbackWhenTheMainHostFails) {
    // The same files are served under a second base. Nothing is served under /missing, so requests
    // to the main host fail and the fallback has to deliver.
    server.ServeDirectory(RemoteFolder(), HostPath("/backup"));
    config.ResURL = {server.Url("/missing"), server.Url("/backup")};
    ASSERT_TRUE(RunStartup(2, false));
    ASSERT_TRUE(Package()->IsInitialized());

    EXPECT_EQ(LoadText("Game/main"), "return 'main'");
    EXPECT_EQ(server.RequestCount(), 0u) << "built-in bundles are not fetched";
    // "late" belongs to the recipe's group marked as not built in, so it must be downloaded at
    // first. After one successful load the package no longer reports it as remote.
    ASSERT_TRUE(Package()->IsNeedDownloadFromRemote("late"));
    EXPECT_EQ(LoadText("late"), "downloaded later");
    EXPECT_FALSE(Package()->IsNeedDownloadFromRemote("late"));

    const std::string file = FileNameOf("late");
    const auto requests = server.Requests();
    // Exactly two requests show that the main host was tried once, first, and that the second
    // attempt went to the fallback.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, HostPath("/missing") + file);
    EXPECT_EQ(requests[1].path, HostPath("/backup") + file);
}

TEST_F(StartupTest, HostModeTriesAFailingDownloadFourMoreTimes) {
    // Neither base is served, so no attempt can succeed.
    config.ResURL = {server.Url("/missing"), server.Url("/gone")};
    ASSERT_TRUE(RunStartup(2, false));
    const std::string text = LoadText("late");
    // LoadText returns the handle's error between angle brackets when a load fails, so the message
    // can be searched here.
    EXPECT_NE(text.find("Download of"), std::string::npos) << text;
    const std::string file = FileNameOf("late");
    // One first attempt and four more make 5. The sum covers both hosts because the split between
    // them is left open; the next check asks for the fallback at least once.
    EXPECT_EQ(
        server.RequestCount(HostPath("/missing") + file) + server.RequestCount(HostPath("/gone") + file), 5u);
    EXPECT_GE(server.RequestCount(HostPath("/gone") + file), 1u);
}

TEST_F(StartupTest, HostModeWithoutABuiltInListFetchesEveryBundle) {
    // The list goes before start-up, so the package has no record of built-in bundles and must
    // fetch even one that lies in the built-in folder.
    std::filesystem::remove(BuiltinFolder() / "BuildinFiles.txt");
    ASSERT_TRUE(RunStartup(2, true));
    EXPECT_EQ(LoadText("Game/main"), "return 'main'");
    // The request arrives under /main, the base that SetUp put into the config.
    EXPECT_EQ(server.RequestCount(HostPath("/main") + FileNameOf("Game/main")), 1u);
}

} // namespace
