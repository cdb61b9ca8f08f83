/*
 * Exercises static device helpers for the splash screen, device id, locale, free space, settings,
 * store review and permissions. A test sets the source that a helper reads, such as the culture
 * name, a bridge result or a permission answer, and then checks the value returned or the bridge
 * call recorded. Most helpers answer or throw directly, but a permission answer needs a frame to
 * reach the scripts as an event. The last test goes through the Lua binding instead of calling the
 * C++ functions.
 */
#include "Scripts/Common/Platform/PlatformUtil.h"

#include "Platform/Engine/AppLaunch.h"
#include "Platform/Engine/SplashScreen.h"
#include "Platform/Engine/TaskPool.h"
#include "Platform/Engine/Time.h"
#include "Platform/Java/JavaException.h"
#include "Platform/Java/NativeBridgeNames.h"
#include "Scripts/Common/Platform/PlatformLua.h"
#include "tests/Scripts/Common/SDK/ServiceFixture.h"

#include <sys/statvfs.h>

namespace {

using servicetest::Received;
namespace bridge = java::bridge;
namespace permission_texts = native_texts::permission;

// Adds no members, since the helpers are static and need no object; it gives these tests a suite
// of their own.
class PlatformUtilTest : public servicetest::ServiceTest {};

// No code calls SkipSplashScreen: the app launch runs it, and a worker ends the splash screen at once,
// before any frame and without a fade.
TEST_F(PlatformUtilTest, TheAppLaunchSkipsTheSplashScreen) {
    // Launch and splash screen keep their state between tests, so both are reset before the
    // launch, to start from a known point, and again at the end for the tests that follow.
    engine::AppLaunch::Reset();
    engine::SplashScreen::Reset();
    const uint64_t frames = engine::Time::GetFrameCount();
    engine::AppLaunch::Launch();
    // The skip runs on a worker thread. Reading the splash state before the pool is idle would be
    // a race.
    engine::TaskPool::WaitIdle();
    EXPECT_EQ(engine::SplashScreen::GetState(), engine::SplashState::Finished);
    // An unchanged frame count proves that the splash screen did not need a frame to finish.
    EXPECT_EQ(engine::Time::GetFrameCount(), frames);
    engine::AppLaunch::Reset();
    engine::SplashScreen::Reset();
}

TEST_F(PlatformUtilTest, DeviceIdFallsBackToThePlatformIdentifier) {
    engine::DeviceInfo::Current().deviceUniqueIdentifier = "platform-id";
    // With no analytics id set, the platform's identifier is returned; once "analytics-id" is set,
    // it takes precedence.
    sdk::Analytics::SetDeviceId(std::nullopt);
    EXPECT_EQ(PlatformUtil::GetDeviceId(), "platform-id");
    sdk::Analytics::SetDeviceId("");
    EXPECT_EQ(PlatformUtil::GetDeviceId(), "platform-id");
    sdk::Analytics::SetDeviceId("analytics-id");
    EXPECT_EQ(PlatformUtil::GetDeviceId(), "analytics-id");
}

// The language is the part before the first separator and the country the part after the last:
// "zh-Hans-CN" gives zh and CN, skipping the middle. An underscore separates as well as a hyphen,
// and "de", having no separator, yields a language alone.
TEST_F(PlatformUtilTest, CountryAndLanguageComeFromTheCultureName) {
    struct Row {
        const char* culture;
        const char* country;
        const char* language;
    };
    for (const Row& row : {Row{"en-US", "US", "en"}, Row{"zh-Hans-CN", "CN", "zh"}, Row{"pt_BR", "BR", "pt"},
                           Row{"de", "", "de"}, Row{"", "", ""}}) {
        SCOPED_TRACE(row.culture);
        sdk::Locale::SetCultureName(row.culture);
        EXPECT_EQ(PlatformUtil::GetCountryCode(), row.country);
        EXPECT_EQ(PlatformUtil::GetSystemLanguageName(), row.language);
    }
    engine::AppInfo::Current().systemLanguage = "German";
    EXPECT_EQ(PlatformUtil::GetSystemLanguage(), 15);
    // A language name that the mapping does not know yields 43 instead of an error.
    engine::AppInfo::Current().systemLanguage = "Klingon";
    EXPECT_EQ(PlatformUtil::GetSystemLanguage(), 43);
}

// The size asked for must be below the free space: 4,999,999,999 of 5,000,000,000 bytes fits, the
// full amount does not. Both numbers exceed 32 bits, so narrowing them on the way would show up
// here.
TEST_F(PlatformUtilTest, EnoughSpaceMeansStrictlyLessThanTheFreeBytes) {
    bridge->SetResult(bridge::kGetFreeSpace, java::Result::Long(5'000'000'000LL));
    EXPECT_TRUE(PlatformUtil::HasEnoughSpace(4'999'999'999LL));
    EXPECT_FALSE(PlatformUtil::HasEnoughSpace(5'000'000'000LL));
    EXPECT_FALSE(PlatformUtil::HasEnoughSpace(5'000'000'001LL));
    // Three questions make three bridge calls: the free space is read anew each time and not kept.
    ASSERT_EQ(CallsOf(bridge::kGetFreeSpace).size(), 3u);
    EXPECT_TRUE(CallsOf(bridge::kGetFreeSpace)[0].args.empty());
}

TEST_F(PlatformUtilTest, TheDefaultFreeSpaceIsTheDataFoldersRealFreeSpace) {
    bridge->SetDataFolder(temp.Path());
    struct statvfs info {};
    ASSERT_EQ(statvfs(temp.Path().c_str(), &info), 0);
    // POSIX counts f_bavail in units of f_frsize and leaves out blocks reserved for privileged
    // users. Both are widened before the multiplication so that a large disk does not overflow a
    // narrower type.
    const int64_t free = static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
    ASSERT_GT(free, 2);
    // Half and double leave a wide margin, because other processes may use or free space between
    // this reading and the helper's own.
    EXPECT_TRUE(PlatformUtil::HasEnoughSpace(free / 2));
    EXPECT_FALSE(PlatformUtil::HasEnoughSpace(free * 2));
}

TEST_F(PlatformUtilTest, BridgeFailuresReachTheCaller) {
    for (std::string_view method :
         {bridge::kGetFreeSpace, bridge::kOpenNotificationSettings, bridge::kStoreReview})
        bridge->SetFailure(method, java::JavaException(java::FailureKind::Raised, "no service"));
    // A failed space query throws; it is not turned into false, which a caller would take for a
    // full disk.
    EXPECT_THROW(PlatformUtil::HasEnoughSpace(1), java::JavaException);
    EXPECT_THROW(PlatformUtil::OpenNotificationSettings(), java::JavaException);
    EXPECT_THROW(PlatformUtil::StoreReview(), java::JavaException);
    EXPECT_EQ(java::Runtime::LiveHandles(), 0);
}

TEST_F(PlatformUtilTest, StoreReviewLogsThenCallsTheBridge) {
    PlatformUtil::OpenNotificationSettings();
    PlatformUtil::StoreReview();
    EXPECT_EQ(CallsOf(bridge::kOpenNotificationSettings).size(), 1u);
    EXPECT_EQ(CallsOf(bridge::kStoreReview).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, native_texts::platform_util::kStoreReview));
    EXPECT_FALSE(PlatformUtil::IsHighFPSSupported());
    PlatformUtil::CheckiOSNotification();
    // The two calls are those for the settings and the review. The frame rate query and the iOS
    // check add none.
    EXPECT_EQ(java::Runtime::Calls().size(), 2u);
}

TEST_F(PlatformUtilTest, PermissionAnswersReachTheScriptsAsGrantedOrDenied) {
    auto environment = StartScripts();
    const std::string camera = "android.permission.CAMERA";
    sdk::Permissions::Grant("android.permission.RECORD_AUDIO");
    EXPECT_TRUE(PlatformUtil::HasPermission("android.permission.RECORD_AUDIO"));
    EXPECT_FALSE(PlatformUtil::HasPermission(camera));

    // A permission already held leaves no request pending and sends no event, even after three
    // frames.
    PlatformUtil::RequestPermission("android.permission.RECORD_AUDIO");
    EXPECT_TRUE(sdk::Permissions::Pending().empty());
    Frames(3);
    EXPECT_TRUE(Received(*environment).empty());

    struct Row {
        sdk::PermissionAnswer answer;
        const char* event;
        std::string_view suffix;
    };
    // Both kinds of denial send the same event and differ in the log suffix alone; a grant has its
    // own event and suffix.
    for (const Row& row :
         {Row{sdk::PermissionAnswer::Denied, "OnPermissionDenied", permission_texts::kDeniedSuffix},
          Row{sdk::PermissionAnswer::DeniedForGood, "OnPermissionDenied",
              permission_texts::kDeniedForGoodSuffix},
          Row{sdk::PermissionAnswer::Granted, "OnPermissionGranted", permission_texts::kGrantedSuffix}}) {
        SCOPED_TRACE(row.event);
        // Clears grants, recorded events and log lines, so that what is checked below comes from
        // this row's answer.
        sdk::Permissions::Reset();
        ASSERT_FALSE(environment->DoString("received = {}", "=clear"));
        log.Clear();
        PlatformUtil::RequestPermission(camera);
        ASSERT_EQ(sdk::Permissions::Pending(), std::vector<std::string>{camera});
        EXPECT_EQ(sdk::Permissions::Answer(camera, row.answer), 1u);
        // The answer is delivered to the scripts in the next frame, not inside Answer.
        Frames(1);
        EXPECT_EQ(Received(*environment), std::vector<std::string>{std::string(row.event) + "|" + camera});
        EXPECT_TRUE(log.Contains(engine::LogType::Info, camera + std::string(row.suffix)));
    }
}

TEST_F(PlatformUtilTest, ScriptsReachTheUtilities) {
    lua::Environment environment;
    BindPlatformUtil(environment);
    bridge->SetResult(bridge::kGetFreeSpace, java::Result::Long(100));
    sdk::Locale::SetCultureName("fr-CA");
    // The functions are called with a dot, as they take no instance. Of 100 free bytes, 99 fit and
    // 100 do not, so the strict comparison holds through the binding too.
    ASSERT_FALSE(environment.DoString("local P = Native.PlatformUtil\n"
                                      "country, space = P.GetCountryCode(), P.HasEnoughSpace(99)\n"
                                      "full, fps = P.HasEnoughSpace(100), P.IsHighFPSSupported()",
                                      "=script"));
    EXPECT_EQ(environment.Global().Get("country").AsString(), "CA");
    EXPECT_TRUE(environment.Global().Get("space").AsBool());
    EXPECT_FALSE(environment.Global().Get("full").AsBool());
    EXPECT_FALSE(environment.Global().Get("fps").AsBool());
}

} // namespace
